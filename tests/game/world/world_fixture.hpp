#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/portraits/scenario_table.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/test_screen.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/scenes.hpp"
#include "game/shell/sound_names.hpp"
#include "game/shell/story.hpp"
#include "game/world/hero.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"
#include "platform/storage/preferences.hpp"
#include "support/harness.hpp"

namespace world_test {

// The whole game headless, from launch values, with every sound and stream loaded so that what
// the world plays shows in the audio log. Scenarios are asked for against an empty table: each
// request is then a log line naming it, and nothing pauses the world unless a test loads the
// real table (`useRealScenarios`). One run at a time.
class WorldRun {
  public:
    WorldRun() {
        game::resetAppState();
        game::audioManager().reset();
        game::audioManager().preloadSounds();
        game::audioManager().preloadMusic();
        game::story::useScenarioTable(game::ScenarioTable{});
        game::setTestScreenContent({});
        game::registerGameScenes();
    }
    ~WorldRun() {
        game::story::useScenarioTable(game::ScenarioTable::load());
        game::setTestScreenContent({});
        game::audioManager().reset();
    }

    void useRealScenarios() { game::story::useScenarioTable(game::ScenarioTable::load()); }

    // Writes the slot's save file from a whole record.
    void writeSave(int slot, const game::GameData& record) {
        ASSERT_TRUE(game::saveGameData(slot, record));
    }
    // A new game's record with some values changed ("hero.level" = 10 ...).
    static game::GameData record(
        std::initializer_list<std::tuple<const char*, const char*, nlohmann::json>> changes = {}) {
        game::GameData r = game::makeDefaultGameData();
        for (const auto& [sub, key, value] : changes) r.set(sub, key, value);
        return r;
    }
    std::optional<nlohmann::json> savedRecord(int slot = 1) {
        auto text = h.readDataFile(game::saveFileName(slot));
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text);
    }

    // Opens the world scene for a slot, as the title does, and runs its first frame.
    void enterWorld(int slot = 1) {
        platform::GotoOptions go;
        go.params.set("mode", slot);
        ASSERT_TRUE(platform::scenes().gotoScene("map", go));
        h.step();
        ASSERT_NE(game::world(), nullptr);
    }

    game::WorldState& w() { return *game::world(); }
    game::Hero& hero() { return *game::worldHero(); }
    game::Robot& robot() { return *game::worldRobot(); }
    game::CameraGroup& camera() { return *game::worldCamera(); }

    // How often a sound or music name has been played since the last clearCalls().
    int played(const std::string& name) {
        std::string path;
        for (const auto& list : {game::soundEffects(), game::musicStreams()}) {
            for (const auto& e : list) {
                if (e.name == name) path = game::soundFilePath(e);
            }
        }
        int n = 0;
        for (const auto& c : h.audio().callsOf("play")) n += c.path == path && c.channel != 0;
        return n;
    }
    // How often a scenario was asked for (against the empty table).
    int scenarioRequests(const std::string& name) {
        return h.log().count("no scenario \"" + name + "\"");
    }

    std::shared_ptr<game::EnemyUnit> spawn(game::EnemyDef def, double x, double y,
                                           bool aggressive = true,
                                           std::optional<int> level = std::nullopt) {
        if (def.sheet.empty()) def.sheet = "Test/enemy.png";
        return game::spawnEnemy(def, x, y, aggressive, level);
    }

    testing_support::Harness h;
};

class WorldTest : public ::testing::Test, public WorldRun {};

}  // namespace world_test
