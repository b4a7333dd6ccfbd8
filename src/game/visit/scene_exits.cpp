/*
 * Leaves the world scene, either to rebuild it from the save or to return to the title. Both exits
 * set `leavingStage`, which makes exitGame ignore a quit that follows.
 */
#include "game/visit/scene_exits.hpp"

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {

void reloadCurrentStage(World& w) {
    if (platform::scenes().isChanging()) {
        platform::log("Reload of the screen ignored: a scene change is under way");
        return;
    }
    // Saved before the scene change is asked for, so the record is written by the time loading
    // starts.
    saveWorld(w);
    w.ctx.app.leavingStage = true;
    w.story.startReadingPosition = false;
    platform::scenes().gotoScene("loading",
                                 {.effect = "fade", .time = 100, .params = {{"mode", w.saveSlot}}});
}

void exitGame(World& w) {
    if (w.ctx.app.leavingStage || platform::scenes().isChanging()) {
        platform::log("Quit ignored: the scene is being left");
        return;
    }
    w.ctx.app.leavingStage = true;
    platform::scenes().gotoScene("opening", {.effect = "fade", .time = 200});
}

}  // namespace game
