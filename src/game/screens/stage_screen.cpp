#include "game/screens/stage_screen.hpp"

#include <string>

#include "game/screens/screen_table.hpp"
#include "game/screens/test_screen.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/world/progress.hpp"
#include "game/world/world_state.hpp"

namespace game {

void buildStageScreen() {
    WorldState* w = world();
    if (!w) return;
    auto info = screenInfo(w->whatStage);
    if (!info) return;
    w->underGround = info->number >= 21;
    buildTestScreen(*info);
    w->mapName = std::string(info->mapName);
    w->whatMusic = "lurking";
    audioManager().playMusic(w->whatMusic);
    const std::string visited = "map" + std::string(info->word);
    if (!w->gameData.flag("whatStage", visited)) {
        w->gameData.set("whatStage", visited, true);
        saveWorld();
    }
}

}  // namespace game
