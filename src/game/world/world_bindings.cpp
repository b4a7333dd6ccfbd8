/*
 * Ties a visit's World to the functions that act in it: bindWorldHooks fills its hook slots, and a
 * fixed table pairs HUD buttons with handlers for buildHud.
 */
#include "game/world/world_bindings.hpp"

#include <array>

#include "game/bosses/story_bosses.hpp"
#include "game/combat/action_hooks.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/laser.hpp"
#include "game/combat/loot.hpp"
#include "game/records/world.hpp"
#include "game/screens/story_fires.hpp"
#include "game/services/talk.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/story/scene_follow_ups.hpp"
#include "game/world/game_frame.hpp"

namespace game {
namespace {

// Entries point to HudState members, not to button objects, so one constant table serves each
// visit's new World. A count above the entries given would leave null pairs at the end.
constexpr std::array<HudBinding, 9> kHudBindings = {{
    {&HudState::attackButton, onAttackButton},
    {&HudState::dodgeButton, onDodgeButton},
    {&HudState::shootButton, onLaserButton},
    {&HudState::freezeButton, onFreezeButton},
    {&HudState::scorpionButton, onHookButton},
    {&HudState::potionButton, onPotionButton},
    {&HudState::scanButton, onScanButton},
    {&HudState::bombButton, onBombButton},
    {&HudState::talkButton, onTalkButtonTap},
}};

}  // namespace

// The hooks are stored in the World itself, so each new one needs this call.
void bindWorldHooks(World& w) {
    w.hooks.gameFrame = onGameFrame;
    w.hooks.afterSceneWithNobody = runSceneFollowUps;
    w.hooks.afterSceneBesideSomeone = runStoryBossFinalBlows;
    w.hooks.takeAlongDropsLeftBehind = takeAlongDropsLeftBehind;
    w.hooks.showCampfireButtons = callRestOrTeleport;
    w.hooks.hideCampfireButtons = hideRestOrTeleport;
    w.hooks.addFireEveryWhere = addFireEveryWhere;
}

// The table has static storage, so the span stays valid after the return.
std::span<const HudBinding> hudBindings() {
    return kHudBindings;
}

}  // namespace game
