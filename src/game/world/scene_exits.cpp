/*
 * Leaves the stage by a scene change, setting `leavingStage` first so that steps which test it
 * stop acting; only a reload saves the game data beforehand.
 */
#include "game/world/scene_exits.hpp"

#include "game/shell/app_state.hpp"
#include "game/world/progress.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {

void reloadCurrentStage() {
    WorldState* w = world();
    if (!w) return;
    saveWorld();
    appState().leavingStage = true;
    w->startReadingPosition = false;
    platform::scenes().gotoScene(
        "loading", {.effect = "fade", .time = 100, .params = {{"mode", w->saveSlot}}});
}

void exitGame() {
    appState().leavingStage = true;
    platform::scenes().gotoScene("opening", {.effect = "fade", .time = 200});
}

}  // namespace game
