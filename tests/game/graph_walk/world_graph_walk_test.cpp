// The whole world graph walked through the game itself: every exit of every screen taken once,
// by the hero's feet on its exit and through the loading scene, into the screen it leads to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens/built_walk.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/stage_run.hpp"
#include "game/screens/world_graph.hpp"
#include "game/shell/save_load.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/time/frame_listeners.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/transitions.hpp"

namespace screens_test {
namespace {

using game::MapPoint;

// Frames a visit runs from its first one before it is counted: past the fade into it and the
// moment its way in settles.
constexpr int kSettleFrames = 90;
// The solver keeps positions in single precision: a coordinate the hero kept comes back within it.
constexpr double kFloat = 0.01;

// Every draw of the game's generator takes the middle of its range, so that what a build draws
// (how many tufts of grass a bundle spreads, where a unit wanders) is the same however many draws
// came before it: a screen reached by an exit and the same screen built afresh then match.
void drawMiddles() {
    platform::rng().script([](int lo, int hi) { return lo + (hi - lo) / 2; });
}

// Exits whose arrival lies on a unit's spot of the screen they lead to, so that the unit's body
// pushes the hero off his entry point as the screen fades in (and under a blood moon a dagger
// beside it strikes him at once). Faults of the screen's rows, each expected here until its rows
// are mended.
struct ExitOf {
    int stage;
    std::size_t row;
};
constexpr ExitOf kUnitOnArrival[] = {
    {11, 1},  // onto stage 10 at (1052.5, 1020): the ball tank of (1050, 1010)
};
bool unitOnArrival(int stage, std::size_t row) {
    for (const ExitOf& e : kUnitOnArrival) {
        if (e.stage == stage && e.row == row) return true;
    }
    return false;
}

// Late in the story: every boss beaten and every gate open, so that no fight or post stands
// between the hero and any exit and both screens of an exit are built as a player finds them.
game::GameData lateRecord() {
    game::GameData r = WorldRun::record({{"hero", "level", 30}});
    for (auto& [key, value] : r.boss().items()) value = false;
    for (auto& [key, value] : r.blockers().items()) value = false;
    return r;
}

// What a visit holds, by name: its units, map objects, platform listeners, timers, transitions and
// bodies, and every object on the stage by its debug name.
using Census = std::map<std::string, long>;

void tallyNames(const platform::DisplayObject& obj, Census& out) {
    if (obj.isRemoved()) return;
    if (!obj.debugName.empty()) ++out["named " + obj.debugName];
    if (obj.kind() != platform::ObjectKind::Group) return;
    for (const auto& child : static_cast<const platform::Group&>(obj).children()) {
        tallyNames(*child, out);
    }
}

Census censusOf(StageRun& run) {
    Census c;
    const game::ScreenState& s = run.w().screen;
    for (const auto& ref : s.enemyList) {
        auto u = ref.lock();
        c["enemy list"] += u && !u->isRemoved();
    }
    for (const auto& ref : s.mapObjectList) {
        auto p = ref.lock();
        c["map objects"] += p && !p->isRemoved();
        auto prop = std::dynamic_pointer_cast<game::MapProp>(p);
        c["lava"] += prop && !prop->isRemoved() && prop->isLava;
    }
    for (const auto& [type, n] : run.censusWithBosses()) c["unit " + type] = n;
    c["frame listeners"] = static_cast<long>(platform::frameListeners().size());
    c["timers"] = static_cast<long>(platform::timers().pending());
    c["transitions"] = static_cast<long>(platform::transitions().running());
    long bodies = 0;
    platform::physics().forEachSolverBody(
        [&](const platform::DisplayObject&, const b2Body&) { ++bodies; });
    c["bodies"] = bodies;
    tallyNames(run.h.stage().root(), c);
    return c;
}

// The entries in which two censuses differ, as "name got/wanted".
std::string differences(const Census& got, const Census& want) {
    std::ostringstream out;
    auto both = got;
    for (const auto& [k, v] : want) both.try_emplace(k, 0);
    for (const auto& [k, unused] : both) {
        const long g = got.contains(k) ? got.at(k) : 0;
        const long w = want.contains(k) ? want.at(k) : 0;
        if (g != w) out << " [" << k << " " << g << "/" << w << "]";
    }
    return out.str();
}

// Steps until a visit other than `before` stands, then `frames` more from its first frame, with
// no scene change under way; `shown` runs once, as the fade into it ends. How many frames the
// fade took.
int settleNewVisit(StageRun& run, const std::weak_ptr<game::World>& before, int frames,
                   const std::function<void()>& shown = {}) {
    int since = -1, fade = 0;
    bool wasShown = false;
    for (int i = 0; i < 1200; ++i) {
        const bool changing = platform::scenes().isChanging();
        if (since < 0 && before.expired() && run.ctx().visit.lock()) since = 0;
        if (since >= 0 && changing) fade = since + 1;
        const bool back = since >= 0 && platform::scenes().currentName() == "map" && !changing;
        if (back && !wasShown && shown) shown();
        wasShown = wasShown || back;
        if (back && since >= frames) return fade;
        run.h.step();
        if (since >= 0) ++since;
    }
    ADD_FAILURE() << "no new visit settled";
    return fade;
}

// The units standing within a body's width of `at`, by type and place.
std::string unitsAround(StageRun& run, const MapPoint& at) {
    constexpr double kNear = 24;
    std::ostringstream out;
    for (const auto& child : run.w().layer(&game::Layers::worldLayer)->children()) {
        auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
        if (!u || u->isRemoved() || u->isDead) continue;
        if (std::hypot(u->x - at.x, u->y - at.y) > kNear) continue;
        out << " (" << game::unitTypeName(u->type) << " at " << u->x << "," << u->y << ")";
    }
    return out.str().empty() ? "" : "; units there:" + out.str();
}

// Every display object of the current scene, weakly.
void collectObjects(const std::shared_ptr<platform::DisplayObject>& obj,
                    std::vector<std::weak_ptr<platform::DisplayObject>>& out) {
    out.push_back(obj);
    if (obj->kind() != platform::ObjectKind::Group) return;
    for (const auto& child : static_cast<const platform::Group&>(*obj).children()) {
        collectObjects(child, out);
    }
}

struct Walked {
    int exits = 0;
    std::uint64_t frames = 0;
};

// One exit of `from`, the `index`th of its rows, taken on a visit from `record`: where it leads,
// where the hero stands, the save it wrote, and what of the screen left is still alive; then the
// screen it leads to built afresh from the save the exit wrote, to which the arrival must come to
// the same census.
void walkExit(const game::ScreenDef& from, std::size_t index, const game::GameData& record,
              Walked& walked) {
    const game::ExitRow& row = from.exits[index];
    const MapPoint entry = game::entryPoint(row);
    Census arrived;
    std::optional<game::GameData> departure;
    int fadeFrames = 0;
    game::AppState leaving;  // the app's flags as the exit left them
    {
        StageRun run;
        drawMiddles();
        run.enter(from.stage, record);
        std::shared_ptr<game::MapExit> exit;
        for (const auto& e : exitsOf(run)) {
            if (e->row.area.x == row.area.x && e->row.area.y == row.area.y &&
                e->row.toStage == row.toStage) {
                exit = e;
            }
        }
        ASSERT_NE(exit, nullptr) << "no exit object for the row";
        // He touches the exit in its middle: a coordinate the exit keeps is that middle's.
        run.standAt({row.area.x + row.area.width / 2, row.area.y + row.area.height / 2});
        run.robot().x = run.hero().x - 10;  // following him
        run.robot().y = run.hero().y - 10;
        std::vector<std::weak_ptr<platform::DisplayObject>> left;
        collectObjects(platform::scenes().current()->viewPtr(), left);
        const std::weak_ptr<game::World> leftVisit = run.ctx().visit;
        run.app().isUnderGround = false;

        feetOn(run, *exit);
        run.h.step();
        exit.reset();
        EXPECT_EQ(run.w().whatStage, row.toStage);
        EXPECT_EQ(run.app().isUnderGround, row.setsUnderGround) << "isUnderGround";
        // The save of the departure, read as the next visit reads it.
        game::LoadedSave saved = game::loadGameData(1);
        EXPECT_EQ(saved.verdict, game::SaveVerdict::loaded);
        EXPECT_EQ(saved.record.integer("mapStage", "no"), row.toStage) << "saved stage";
        EXPECT_NEAR(saved.record.num("hero", "x"), entry.x, kFloat) << "saved hero x";
        EXPECT_NEAR(saved.record.num("hero", "y"), entry.y, kFloat) << "saved hero y";
        if (row.robotX) {
            EXPECT_DOUBLE_EQ(saved.record.num("robot", "x"), *row.robotX);
        }
        if (row.robotY) {
            EXPECT_DOUBLE_EQ(saved.record.num("robot", "y"), *row.robotY);
        }
        departure = saved.record;
        leaving = run.app();

        // He stands at the entry point as the fade ends.
        MapPoint shownAt{};
        std::string crowd;
        fadeFrames = settleNewVisit(run, leftVisit, kSettleFrames, [&] {
            shownAt = {run.hero().x, run.hero().y};
            crowd = unitsAround(run, entry);
        });
        ASSERT_EQ(run.w().whatStage, row.toStage);
        ASSERT_EQ(run.w().screen.def, game::gameScreenDef(row.toStage));
        EXPECT_TRUE(leftVisit.expired()) << "the visit left is still alive";
        std::ostringstream survivors;
        for (const auto& ref : left) {
            if (auto obj = ref.lock()) {
                survivors << " " << (obj->debugName.empty() ? "(unnamed)" : obj->debugName);
            }
        }
        EXPECT_EQ(survivors.str(), "") << "objects of the screen left still alive";

        // Where he stands: the entry point, free of every wall, and the way back within reach.
        const bool onAUnit = unitOnArrival(from.stage, index);
        EXPECT_EQ(std::hypot(shownAt.x - entry.x, shownAt.y - entry.y) > 2, onAUnit)
            << "arrives at " << shownAt.x << "," << shownAt.y << " for " << entry.x << ","
            << entry.y << crowd
            << (onAUnit ? " (mended? then take the exit out of kUnitOnArrival)" : "");
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree(entry)) << "arrives in a wall at " << entry.x << "," << entry.y;
        bool wayBack = false, wayBackReached = false;
        for (const auto& back : exitsOf(run)) {
            if (back->row.toStage != from.stage) continue;
            wayBack = true;
            wayBackReached = wayBackReached || walk.reachesRect(entry, back->row.area);
        }
        EXPECT_TRUE(wayBack) << "no exit back to " << from.stage;
        EXPECT_TRUE(wayBackReached) << "the way back to " << from.stage << " is out of reach";
        EXPECT_EQ(game::loadGameData(1).record.integer("mapStage", "no"), row.toStage)
            << "the save after arrival";
        arrived = censusOf(run);
        walked.frames += run.h.engine().frameCount();
    }
    // The same screen from the same save, opened with a fade as long as the loading scene's and
    // the app's flags as the exit left them.
    StageRun fresh;
    drawMiddles();
    fresh.useGameScreens();
    fresh.writeSave(1, *departure);
    // As on the way in by the exit: the hero untouchable until the way in settles.
    fresh.app().leavingStage = leaving.leavingStage;
    fresh.app().isUnderGround = leaving.isUnderGround;
    fresh.app().resting = leaving.resting;
    platform::GotoOptions go{.effect = "fade", .time = fadeFrames * platform::Engine::kFrameMs};
    go.params.set("mode", 1);
    ASSERT_TRUE(platform::scenes().gotoScene("map", go));
    settleNewVisit(fresh, {}, kSettleFrames);
    EXPECT_EQ(differences(arrived, censusOf(fresh)), "")
        << "the arrival's census differs from a fresh build's (arrived/fresh)";
    walked.frames += fresh.h.engine().frameCount();
    ++walked.exits;
}

TEST(WorldGraphWalk, EveryExitArrivesWhereItLeadsWithTheWayBackAndNothingOfTheScreenLeft) {
    const auto start = std::chrono::steady_clock::now();
    Walked walked;
    const game::GameData record = lateRecord();
    for (const game::ScreenDef* from : game::screenDefs()) {
        for (std::size_t i = 0; i < from->exits.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(from->stage) + " exit row " + std::to_string(i) +
                         " to " + std::to_string(from->exits[i].toStage));
            walkExit(*from, i, record, walked);
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::cout << "world graph walk: " << walked.exits << " exits, " << walked.frames << " frames, "
              << ms << " ms\n";
}

}  // namespace
}  // namespace screens_test
