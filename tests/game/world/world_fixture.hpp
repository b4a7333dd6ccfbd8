#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/sound_names.hpp"
#include "game/shell/story.hpp"
#include "game/visit/world_layers.hpp"
#include "game/world/world_scene.hpp"
#include "platform/storage/preferences.hpp"
#include "support/game_names.hpp"
#include "support/harness.hpp"

namespace world_test {

// The first display object under `root` of that debug name that is still on screen.
inline platform::DisplayObject* findNamed(platform::DisplayObject& root, const std::string& name) {
    if (root.debugName == name && !root.isRemoved()) return &root;
    if (auto* group = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : group->children()) {
            if (auto* found = findNamed(*child, name)) return found;
        }
    }
    return nullptr;
}

// The whole game headless, from launch values, with every sound and stream loaded so that what
// the world plays shows in the audio log. Scenarios are asked for against an empty table: each
// request is then a log line naming it, and nothing pauses the world unless a test loads the
// real table (`useRealScenarios`). Every stage is built as a plain test field (one exit down the
// right edge to the next stage, test_field.hpp) unless a test asks for the game's own screens
// (`useGameScreens`). One run at a time.
class WorldRun {
  public:
    WorldRun() {
        h.app().keep(ctx_);  // let go with the scenes, as in the game
        ctx().sounds.preloadSounds();
        ctx().sounds.preloadMusic();
        ctx().story.useScenarioTable(game::ScenarioTable{});
        ctx().screenDefs = game::testFieldDef;
        game::registerGameScenes(ctx());
    }

    void useRealScenarios() { ctx().story.useScenarioTable(game::ScenarioTable::load()); }
    void useGameScreens() { ctx().screenDefs = nullptr; }
    // What lives as long as the app: a fresh one for every test.
    game::GameContext& ctx() { return *ctx_; }
    game::AppState& app() { return ctx_->app; }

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
        ASSERT_NE(game::currentWorld(ctx()), nullptr);
    }

    game::World& w() { return *game::currentWorld(ctx()); }
    game::Hero& hero() { return *w().hero(); }
    game::Robot& robot() { return *w().robot(); }
    game::CameraGroup& camera() { return *w().camera(); }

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

    // A unit of a row of the test's own. The unit points to its row for its whole life, so the
    // run keeps the row.
    std::shared_ptr<game::EnemyUnit> spawn(game::EnemyRow def, double x, double y,
                                           bool aggressive = true,
                                           std::optional<int> level = std::nullopt) {
        if (def.sheet.empty()) def.sheet = "Test/enemy.png";
        const game::EnemyRow& kept = rows_.emplace_back(std::move(def));
        return game::spawnEnemy(w(), kept, x, y, {.aggressive = aggressive, .level = level});
    }
    // True while `mapObjectList` still has an entry for `obj` (removed or not).
    bool isListed(const platform::DisplayObject& obj) {
        for (const auto& ref : w().screen.mapObjectList) {
            if (ref.lock().get() == &obj) return true;
        }
        return false;
    }
    // A prop's type by its name; a name no prop of the game has ("statue") is a prop of no kind.
    static game::PropType propKind(std::string_view name) {
        return game::propTypeNamed(name).value_or(game::PropType::none);
    }
    static game::EnemyRow kindOf(const std::string& type, game::EnemyRow row = {}) {
        return kindOf(type.c_str(), std::move(row));
    }
    // A test's own row (the template's body and statistics unless it says otherwise) that acts
    // as the kind `type` does: the conduct, techniques, sounds, rewards, bar and boss row of the
    // roster's first row of that type.
    static game::EnemyRow kindOf(const char* type, game::EnemyRow row = {}) {
        const auto t = game::unitTypeNamed(type);
        EXPECT_TRUE(t) << type;
        return kindOf(t.value_or(game::UnitType::none), std::move(row));
    }
    static game::EnemyRow kindOf(game::UnitType type, game::EnemyRow row = {}) {
        const game::EnemyRow* kind = game::rosterRowOf(type);
        EXPECT_NE(kind, nullptr) << game::unitTypeName(type);
        row.type = type;
        if (!kind) return row;
        row.conduct = kind->conduct;
        row.attacks = kind->attacks;
        row.shot = kind->shot;
        row.laser = kind->laser;
        row.radial = kind->radial;
        row.hitBox = kind->hitBox;
        row.charge = kind->charge;
        row.wander = kind->wander;
        row.hitSound = kind->hitSound;
        row.knockedBackByRobot = kind->knockedBackByRobot;
        row.pushedByLaser = kind->pushedByLaser;
        row.reward = kind->reward;
        row.material = kind->material;
        row.noticeSound = kind->noticeSound;
        row.barHeight = kind->barHeight;
        row.barHidden = kind->barHidden;
        row.bossTitle = kind->bossTitle;
        row.bossRow = kind->bossRow;
        return row;
    }

    testing_support::Harness h;

  private:
    std::shared_ptr<game::GameContext> ctx_ = std::make_shared<game::GameContext>();
    std::deque<game::EnemyRow> rows_;
};

class WorldTest : public ::testing::Test, public WorldRun {};

}  // namespace world_test
