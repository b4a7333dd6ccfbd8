/*
 * Finds a screen's definition by stage number in one constant table of pointers. screenDefFor lets
 * the context's own lookup replace that table entirely when one is set, so a null from it is not
 * retried here.
 */
#include "game/screens/screen_registry.hpp"

#include <array>

#include "game/screens/stages/stages.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

// The position gives the stage: stage 1 is entry 0 and stage 26 entry 25, so reordering entries
// would build the wrong screens.
constexpr std::array<const ScreenDef*, kLastScreen> kScreens = {
    &kMapLeftCenter,      &kMapCenterCenter,      &kMapCenterDown,
    &kMapRightCenter,     &kMapCenterUp,          &kMapLeftUp,
    &kMapLeftDown,        &kMapRightUp,           &kMapRightDown,
    &kMapFarRightCenter,  &kMapFarRightDown,      &kMapFarRightUp,
    &kMapLeftUpAbove,     &kMapCenterUpAbove,     &kMapRightUpAbove,
    &kMapFarRightUpAbove, &kMapLeftLeftDown,      &kMapLeftLeftUp,
    &kMapLeftLeftUpAbove, &kMapLeftLeftCenter,    &kMapUnderGroundUp,
    &kMapUnderGroundDown, &kMapUnderGroundMiddle, &kMapUnderGroundRight,
    &kMapUnderGroundLeft, &kMapUnderGroundUpLeft,
};

}  // namespace

std::span<const ScreenDef* const> screenDefs() {
    return kScreens;
}

const ScreenDef* gameScreenDef(int stage) {
    if (stage < kFirstScreen || stage > kLastScreen) return nullptr;
    return kScreens[static_cast<std::size_t>(stage - kFirstScreen)];
}

const ScreenDef* screenDefFor(const GameContext& ctx, int stage) {
    return ctx.screenDefs ? ctx.screenDefs(stage) : gameScreenDef(stage);
}

}  // namespace game
