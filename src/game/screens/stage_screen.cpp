#include "game/screens/stage_screen.hpp"

#include <string>

#include "game/records/world.hpp"
#include "game/screens/screen_table.hpp"
#include "game/screens/test_screen.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"

namespace game {

void buildStageScreen(World& w) {
    // Nothing of an earlier screen's lists, numbers or hooks survives into this one.
    w.screen = ScreenState{};
    auto info = screenInfo(w.whatStage);
    if (!info) return;
    w.screen.underGround = info->number >= 21;
    buildTestScreen(w, *info);
    w.screen.mapName = std::string(info->mapName);
    w.screen.whatMusic = "lurking";
    w.ctx.sounds.playMusic(w.screen.whatMusic);
    const std::string visited = "map" + std::string(info->word);
    if (!w.gameData.flag("whatStage", visited)) {
        w.gameData.set("whatStage", visited, true);
        saveWorld(w);
    }
}

}  // namespace game
