// The green Medium's field (stage 14) and the Blood King's screen (stage 15) as the save record
// builds them: what stands while the bosses live and once they are beaten, the block gate and its
// pole tank, the lavas worked with the freeze, both bosses fought down by the hero's sword, and
// the Blood King's story fire, which lasts no longer than the visit that lit it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/freeze.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/constructors.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hud_button.hpp"
#include "game/screens/story_fires.hpp"
#include "game/screens/world_graph.hpp"
#include "game/services/talk.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

// A run on one of the two screens, with what their exits and the story fire ask of it.
class StoryFireRun : public StageRun {
  public:
    using StageRun::StageRun;

    std::size_t fires() { return count("createBgBurningLavaStory"); }
    // Rows the build could not place: no constructor, or no room left for them.
    int unplacedOrNoRoom() {
        return unplaced() + h.log().count("no constructor named") + h.log().count("room for only");
    }
    const game::ExitRow& exit(std::size_t i) { return w().screen.def->exits[i]; }
    std::shared_ptr<game::MapExit> exitObject(std::size_t i) {
        const game::ExitRow& want = exit(i);
        for (const auto& e : exitsOf(*this)) {
            const game::MapRect& a = e->row.area;
            if (e->row.toStage == want.toStage && a.x == want.area.x && a.y == want.area.y) {
                return e;
            }
        }
        ADD_FAILURE() << "no exit " << i;
        return nullptr;
    }
    game::GameData savedGame() {
        auto r = savedRecord();
        EXPECT_TRUE(r.has_value());
        return game::GameData(r.value_or(nlohmann::json::object()));
    }
    bool talkOffered() {
        auto button = w().hud.talkButton.lock();
        return button && button->isVisible;
    }
    // The hero's feet on exit `i`, and on through the loading scene to where it leads.
    void takeExit(std::size_t i, double alongY) {
        auto e = exitObject(i);
        ASSERT_NE(e, nullptr);
        hero().y = alongY;
        feetOn(*this, *e);
        e.reset();
        untilBack(*this);
        h.advanceMs(600);
    }
};

constexpr MapPoint kWestArrival{60, 900}, kNorthWestArrival{60, 110};

// ---- Stage 14

TEST(Stages1415, TheMediumsFieldStandsWithItsGatesWhileTheirKeysHold) {
    struct Case {
        bool mediumGreen, blockGate, lavas, chests;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{false, false, false, false},
                          Case{true, false, true, false}}) {
        SCOPED_TRACE(std::string("medium ") + (c.mediumGreen ? "alive" : "beaten") +
                     ", block gate " + (c.blockGate ? "closed" : "open"));
        StoryFireRun run(14, WorldRun::record({{"boss", "mediumGreen", c.mediumGreen},
                                               {"blockers", "centerUpAboveUpRight", c.blockGate},
                                               {"blockers", "centerUpAboveUp", c.lavas},
                                               {"treasure", "fourteen", c.chests},
                                               {"treasure", "secondfourteen", c.chests}}));
        auto& w = run.w();
        EXPECT_EQ(w.screen.mapName, "mapCenterUpAbove");
        EXPECT_FALSE(w.screen.bloodMoonOn);
        EXPECT_EQ(exitsOf(run).size(), 4u);
        auto medium = run.boss();
        ASSERT_EQ(medium != nullptr, c.mediumGreen);
        if (medium) {
            EXPECT_EQ(game::unitTypeName(medium->type), "mediumGreen");
            EXPECT_EQ(medium->level, 12);
            EXPECT_NEAR(medium->x, 880, 1);
            EXPECT_NEAR(medium->y, 900, 1);
        }
        EXPECT_EQ(run.markerPulses(), c.mediumGreen);
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.mediumGreen);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);  // raised only by the fight

        EXPECT_EQ(run.lockDefined(AreaLock::blockArea), c.blockGate);
        EXPECT_EQ(run.posts(AreaLock::blockArea), c.blockGate ? 4u : 0u);
        EXPECT_EQ(run.count("createBgPoleTank"), c.blockGate ? 1u : 0u);
        auto tanks = run.unitsOfType("ballTankActivator");
        ASSERT_EQ(tanks.size(), c.blockGate ? 1u : 0u);
        if (!tanks.empty()) {
            EXPECT_EQ(tanks.front()->number, 4);
            EXPECT_NEAR(tanks.front()->x, 1180, 1);
            EXPECT_NEAR(tanks.front()->y, 355, 1);
        }
        auto lavas = run.propsNamed("createBgBurningLava");
        ASSERT_EQ(lavas.size(), c.lavas ? 2u : 0u);
        for (const auto& l : lavas) EXPECT_EQ(l->number, 1);
        if (c.lavas) {
            EXPECT_EQ(w.screen.lavaNumber, 1);
        }

        auto n = run.census();
        EXPECT_EQ(n["toad"], 6);  // the hiding kind
        EXPECT_EQ(n["trashDark"], 3 + (c.chests ? 3 : 0));
        EXPECT_EQ(n["ghoul"], 3);
        EXPECT_EQ(n["wasp"], 9);
        EXPECT_EQ(n["deer"], 1);
        EXPECT_EQ(n["fox"], 2);
        EXPECT_EQ(n["rat"], 1);
        for (const auto& ref : w.screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isBoss || !u->hasHealthBar || u->kind == game::UnitKind::animal) continue;
            if (game::unitTypeName(u->type) == "ballTankActivator") continue;
            EXPECT_GE(u->level, 11) << game::unitTypeName(u->type);
            EXPECT_LE(u->level, 12) << game::unitTypeName(u->type);
            EXPECT_TRUE(u->aggressive) << game::unitTypeName(u->type);
        }
        EXPECT_EQ(run.count("createCampEnemyTent3") + run.count("createCampEnemyTent1Dark"), 2u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"),
                  c.chests ? 2u : 0u);
        EXPECT_EQ(run.count("createBgTreeDry"), 5u);
        EXPECT_EQ(run.count("createBgCampSkullHead"), 4u);
        EXPECT_EQ(run.unplacedOrNoRoom(), 0);
        auto fire = w.screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 540);
        EXPECT_DOUBLE_EQ(fire->y, 1020);
    }
}

// The invisible wall stands on every build, solid and flagged for the patrols but not as a wall
// that stops shots.
TEST(Stages1415, TheInvisibleWallBarsTheWayFromTheCampfireIntoThePocket) {
    StoryFireRun run(14, WorldRun::record({{"boss", "mediumGreen", false}}));
    std::shared_ptr<game::MapProp> wall;
    for (const auto& child : run.w().layer(&game::Layers::groundLayer)->children()) {
        auto p = std::dynamic_pointer_cast<game::MapProp>(child);
        if (p && p->debugName == "wallBox") wall = p;
    }
    ASSERT_NE(wall, nullptr);
    EXPECT_DOUBLE_EQ(wall->x, 603);
    EXPECT_DOUBLE_EQ(wall->y, 902);
    EXPECT_DOUBLE_EQ(wall->alpha, 1);  // drawn by no image: invisible all the same
    EXPECT_FALSE(wall->isVisible);
    EXPECT_TRUE(wall->isMapObject);
    EXPECT_FALSE(wall->wall);
    // Along the wall from the campfire, the hero stays west of it.
    run.hero().x = 585;
    run.hero().y = 900;
    for (int i = 0; i < 120; ++i) {
        platform::physics().setLinearVelocity(run.hero(), 80, 0);
        run.h.step();
    }
    EXPECT_LT(run.hero().x, 600);
}

// Every exit from every way in, with the gates open; the lower way east only once the block gate
// has opened. The scenery the build scatters closes no way.
TEST(Stages1415, EveryExitOfBothScreensCanBeWalkedToFromEveryWayIn) {
    for (int stage : {14, 15}) {
        SCOPED_TRACE(stage);
        StoryFireRun run(stage, WorldRun::record({{"blockers", "centerUpAboveUpRight", false},
                                                  {"blockers", "rightUpAboveDown", false},
                                                  {"blockers", "rightUpAboveMiddle", false}}));
        const BuiltWalk walk(run.w());
        const auto arrivals = game::arrivalsOn(*run.w().screen.def, game::screenDefs());
        ASSERT_FALSE(arrivals.empty());
        for (const game::Arrival& a : arrivals) {
            EXPECT_TRUE(walk.standsFree(a.at)) << a.at.x << ", " << a.at.y;
            for (const game::ExitRow& e : run.w().screen.def->exits) {
                EXPECT_TRUE(walk.reachesRect(a.at, e.area))
                    << "to " << e.toStage << " at y " << e.area.y << " from " << a.at.x << ", "
                    << a.at.y;
            }
            const game::MapPoint campfire = *run.w().screen.def->campfire;
            EXPECT_TRUE(walk.reaches(a.at, campfire, 30)) << a.at.x << ", " << a.at.y;
            EXPECT_TRUE(walk.reaches(a.at, run.w().screen.def->boss->at, 40))
                << a.at.x << ", " << a.at.y;
        }
    }
}

// Pole tank 4's enemy dies by the sword; its gate opens at once and stays open.
TEST(Stages1415, StrikingDownPoleTankFoursEnemyOpensTheLowerWayEastForGood) {
    StoryFireRun run(14, WorldRun::record({{"boss", "mediumGreen", false}}));
    const game::MapRect lowerEast = run.exit(3).area;
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(kWestArrival, lowerEast));
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(kNorthWestArrival, lowerEast));
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(kWestArrival, run.exit(2).area));

    auto tanks = run.unitsOfType("ballTankActivator");
    ASSERT_EQ(tanks.size(), 1u);
    auto tank = tanks.front();
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kWestArrival, {tank->x - 22, tank->y + 6}, 10));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "centerUpAboveUpRight"));
    EXPECT_EQ(run.saved("blockers", "centerUpAboveUpRight"), false);
    run.h.advanceMs(1000);
    EXPECT_EQ(run.posts(AreaLock::blockArea), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(kWestArrival, lowerEast));

    tank.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::blockArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::blockArea));
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(kWestArrival, lowerEast));
}

// The big rocks of the Scavenger's screen are numbered 6, the number whose breaking clears this
// screen's block gate: breaking one there opens the lower way east here on the next build.
TEST(Stages1415, ABigRockNumberedSixBrokenOnAnotherScreenOpensTheBlockGateHere) {
    StoryFireRun run(
        17, WorldRun::record(
                {{"ability", "bomb", true}, {"ability", "bombLv2", true}, {"hero", "level", 30}}));
    auto& hero = run.hero();
    game::createBgBigRock(run.w(), 830, 510, 6);
    run.h.step();
    hero.x = 800;
    hero.y = 500;
    hero.stamina = hero.maxStamina;
    run.bombHere(true);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "centerUpAboveUpRight"));
    ASSERT_EQ(run.saved("blockers", "centerUpAboveUpRight"), false);

    StoryFireRun next(14, run.savedGame());
    EXPECT_EQ(next.posts(AreaLock::blockArea), 0u);
    EXPECT_EQ(next.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(BuiltWalk(next.w()).reachesRect(kWestArrival, next.exit(3).area));
}

// Coming back from the Blood King's screen by its lower way west while the block gate stands:
// the hero is put down west of the posts, free to walk, not inside them.
TEST(Stages1415, ComingInByTheLowerWayEastWhileTheBlockGateStandsLeavesTheHeroFree) {
    for (double alongY : {775.0, 850.0, 915.0}) {
        SCOPED_TRACE(alongY);
        StoryFireRun run(15);
        run.hero().x = 40;
        run.takeExit(2, alongY);
        ASSERT_EQ(run.w().whatStage, 14);
        ASSERT_EQ(run.posts(AreaLock::blockArea), 4u);
        // Where the way in put him, as the exit stored it for the new visit.
        const game::GameData arrived = run.savedGame();
        const MapPoint at{arrived.num("hero", "x"), arrived.num("hero", "y")};
        EXPECT_DOUBLE_EQ(at.y, alongY);
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree(at)) << at.x << ", " << at.y;
        EXPECT_TRUE(walk.reaches(at, {540, 1020}, 30));
        // And he walks away from where he stands.
        const double x0 = run.hero().x;
        for (int i = 0; i < 60; ++i) {
            platform::physics().setLinearVelocity(run.hero(), -60, 0);
            run.h.step();
        }
        EXPECT_LT(run.hero().x, x0 - 30);
    }
}

// ---- The lavas

// A lava numbered 1 offers no talk; one numbered 2 or 3 does, and says which by what it starts.
TEST(Stages1415, OnlyTheBloodKingsLavasOfferATalk) {
    {
        StoryFireRun run(14);
        auto lavas = run.propsNamed("createBgBurningLava");
        ASSERT_EQ(lavas.size(), 2u);
        run.touch(*lavas.front());
        EXPECT_FALSE(run.talkOffered());
        EXPECT_EQ(run.w().screen.lavaNumber, 1);
    }
    struct Case {
        std::size_t lava;  // of the four, in their order
        bool freeze;
        const char* scenario;
    };
    for (const Case& c : {Case{0, false, "scenarioLava1"}, Case{3, false, "scenarioLava3"},
                          Case{1, true, "scenarioLava2"}, Case{3, true, "scenarioLava2"}}) {
        SCOPED_TRACE(c.scenario);
        StoryFireRun run(15, WorldRun::record({{"ability", "freeze", c.freeze}}));
        EXPECT_EQ(run.w().screen.lavaNumber, 3);  // the last one made
        auto lavas = run.propsNamed("createBgBurningLava");
        ASSERT_EQ(lavas.size(), 4u);
        EXPECT_EQ(lavas[c.lava]->number, c.lava < 3 ? 2 : 3);
        run.touch(*lavas[c.lava]);
        EXPECT_TRUE(run.talkOffered());
        EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::lava);
        EXPECT_EQ(run.w().screen.lavaNumber, lavas[c.lava]->number);
        game::onTalkButtonTap(run.w(), {.phase = platform::ButtonPhase::Ended});
        run.h.step();
        EXPECT_EQ(run.scenarioRequests(c.scenario), 1);
    }
}

// A frozen lava that thaws clears its key and goes; the others stand for the visit, none comes
// back on the next build. Each row of lava bars its way until one of it has gone.
TEST(Stages1415, AThawedLavaOpensItsWayAndClearsItsKeyForGood) {
    struct Case {
        int stage;
        const char* key;
        std::size_t piece, pieces;  // the one frozen, of the row's
        MapPoint from, to;          // the way it bars
    };
    for (const Case& c : {Case{14, "centerUpAboveUp", 1, 2, kWestArrival, {1250, 470}},
                          Case{15, "rightUpAboveDown", 2, 3, {700, 1030}, {1000, 400}},
                          Case{15, "rightUpAboveMiddle", 3, 1, {1000, 400}, {1350, 850}}}) {
        SCOPED_TRACE(c.key);
        StoryFireRun run(c.stage, WorldRun::record({{"boss", "mediumGreen", false},
                                                    {"boss", "bloodKing", false},
                                                    {"blockers", "centerUpAboveUpRight", false}}));
        auto lavas = run.propsNamed("createBgBurningLava");
        ASSERT_GT(lavas.size(), c.piece);
        const std::size_t all = lavas.size();
        if (c.stage == 15) {
            EXPECT_FALSE(BuiltWalk(run.w()).reaches(c.from, c.to, 40));
        }
        auto lava = lavas[c.piece];
        lavas.clear();
        game::freezeEnemy(run.w(), *lava, 1000);
        run.h.advanceMs(500);
        EXPECT_TRUE(run.w().gameData.flag("blockers", c.key));
        run.h.advanceMs(600);
        EXPECT_FALSE(run.w().gameData.flag("blockers", c.key));
        EXPECT_EQ(run.saved("blockers", c.key), false);
        EXPECT_TRUE(lava->isRemoved());
        EXPECT_EQ(run.count("createBgBurningLava"), all - 1);
        EXPECT_TRUE(BuiltWalk(run.w()).reaches(c.from, c.to, 40));

        lava.reset();
        run.leaveAndComeBack();
        EXPECT_EQ(run.count("createBgBurningLava"), all - c.pieces);
    }
}

// Stage 8's top exit brings the hero in between the bottom exit and the three lavas: he can go
// back down, and nowhere else until a lava has gone.
TEST(Stages1415, FromStageEightTheHeroArrivesBetweenTheExitAndTheLavas) {
    StoryFireRun run(8, WorldRun::record({{"boss", "guardian", false}}));
    std::optional<std::size_t> up;
    for (std::size_t i = 0; i < run.w().screen.def->exits.size(); ++i) {
        if (run.exit(i).toStage == 15) up = i;
    }
    ASSERT_TRUE(up.has_value());
    const game::MapRect area = run.exit(*up).area;
    run.hero().x = area.x + area.width / 2;
    run.hero().y = area.y + area.height + 8;
    run.h.step();
    auto e = run.exitObject(*up);
    ASSERT_NE(e, nullptr);
    feetOn(run, *e);
    e.reset();
    untilBack(run);
    ASSERT_EQ(run.w().whatStage, 15);
    const MapPoint at{run.hero().x, run.hero().y};
    EXPECT_NEAR(at.y, 1030, 1);
    EXPECT_GT(at.x, 615);
    EXPECT_LT(at.x, 783);
    const BuiltWalk walk(run.w());
    EXPECT_TRUE(walk.standsFree(at));
    EXPECT_TRUE(walk.reachesRect(at, run.exit(0).area));
    EXPECT_FALSE(walk.reaches(at, {1000, 400}, 40));
    for (const auto& l : run.propsNamed("createBgBurningLava")) {
        if (l->number == 2) {
            EXPECT_LT(l->y, at.y);
        }
    }
}

// ---- Stage 15

TEST(Stages1415, TheBloodKingStandsInHisCornerAndIsMarkedOnlyOnceTheCagedBossHasFallen) {
    struct Case {
        bool bloodKing, caged;
        bool marker;
    };
    for (const Case& c :
         {Case{true, true, false}, Case{true, false, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string("bloodKing ") + (c.bloodKing ? "alive" : "beaten") + ", caged " +
                     (c.caged ? "alive" : "beaten"));
        StoryFireRun run(15, WorldRun::record({{"boss", "bloodKing", c.bloodKing},
                                               {"boss", "caged", c.caged},
                                               {"boss", "tarnished", true}}));
        auto& w = run.w();
        EXPECT_EQ(w.screen.mapName, "mapRightUpAbove");
        EXPECT_EQ(exitsOf(run).size(), 3u);
        auto king = run.boss();
        ASSERT_EQ(king != nullptr, c.bloodKing);
        if (king) {
            EXPECT_EQ(game::unitTypeName(king->type), "bloodKing");
            EXPECT_EQ(king->level, 15);
            EXPECT_NEAR(king->x, 1350, 1);
            EXPECT_NEAR(king->y, 850, 1);
        }
        EXPECT_EQ(run.markerPulses(), c.marker);
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.bloodKing);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.fires(), 0u);

        auto n = run.census();
        EXPECT_EQ(n["ghoul"], 7 + 3 + 3);
        EXPECT_EQ(n["spitter"], 5);
        EXPECT_EQ(n["wasp"], 3);
        EXPECT_EQ(n["summoner"], 3);
        EXPECT_EQ(n["trashRed"], 3 + 1);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["elk"], 2);
        EXPECT_EQ(n["deer"], 1);
        EXPECT_EQ(run.count("createCampEnemyTent2Dark"), 2u);
        EXPECT_EQ(run.count("createCampEnemyTent3"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox2"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3"), 1u);
        EXPECT_EQ(run.count("createBgGiganticSword"), 1u);
        EXPECT_EQ(run.count("createBgCraftRed"), 4u);
        EXPECT_EQ(run.unplacedOrNoRoom(), 0);
        auto fire = w.screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1000);
        EXPECT_DOUBLE_EQ(fire->y, 400);
    }
    // Opened chests take their guards with them; the tents stay.
    StoryFireRun run(15, WorldRun::record({{"treasure", "fifteen", false},
                                           {"treasure", "secondfifteen", false},
                                           {"blockers", "rightUpAboveDown", false},
                                           {"blockers", "rightUpAboveMiddle", false}}));
    auto n = run.census();
    EXPECT_EQ(n["ghoul"], 7);
    EXPECT_EQ(n["trashRed"], 3);
    EXPECT_EQ(run.count("createCampEnemyTent2Dark") + run.count("createCampEnemyTent3"), 3u);
    EXPECT_EQ(run.count("createBgTeasureBox2") + run.count("createBgTeasureBox3"), 0u);
    EXPECT_EQ(run.count("createBgBurningLava"), 0u);
}

// With the Huge boss beaten the blood moon comes on every visit; the screen rises to the hero's
// level and brings its daggers only once the Caged boss has fallen.
TEST(Stages1415, UnderTheBloodMoonTheKingsScreenRisesOnlyOnceTheCagedBossHasFallen) {
    struct Case {
        bool caged;
        int level, daggers;
    };
    for (const Case& c : {Case{true, 11, 0}, Case{false, 30, 5}}) {
        SCOPED_TRACE(c.caged ? "caged alive" : "caged beaten");
        StoryFireRun run;
        platform::rng().script([](int lo, int) { return lo; });
        run.enter(
            15, WorldRun::record(
                    {{"boss", "huge", false}, {"boss", "caged", c.caged}, {"hero", "level", 30}}));
        ASSERT_TRUE(run.w().screen.bloodMoonOn);
        const auto daggers = run.unitsOfType("dagger");
        EXPECT_EQ(static_cast<int>(daggers.size()), c.daggers);
        for (const auto& d : daggers) EXPECT_EQ(d->level, c.level + 1);  // base + 1..2, drawn low
        for (const auto& s : run.unitsOfType("spitter")) EXPECT_EQ(s->level, c.level);
        EXPECT_EQ(run.unitsOfType("spitter").size(), 5u);
    }
}

// Each screen's scene on the way to its boss plays once, where the story stands at its step.
TEST(Stages1415, WalkingInFarEnoughStartsEachScreensSceneOnceAtItsStoryStep) {
    struct Case {
        int stage;
        const char* counter;
        int from, to;
        double x;  // walked to
        const char* scenario;
    };
    for (const Case& c : {Case{14, "tutorialStory", 10, 11, 1150, "scenarioTutorial10"},
                          Case{15, "warningStory", 4, 5, 200, "scenarioWarning4"}}) {
        SCOPED_TRACE(c.scenario);
        StoryFireRun run(c.stage, WorldRun::record({{"mapStage", c.counter, c.from},
                                                    {"boss", "mediumGreen", false},
                                                    {"hero", "x", 60},
                                                    {"hero", "y", 110}}));
        run.h.advanceMs(1500);  // the visit reads the hero's place once it has settled
        EXPECT_EQ(run.scenarioRequests(c.scenario), 0);
        for (double x = 60; x <= c.x; x += 20) {
            run.hero().x = x;
            run.h.step();
        }
        run.h.step(5);
        EXPECT_EQ(run.scenarioRequests(c.scenario), 1);
        EXPECT_EQ(run.saved("mapStage", c.counter), c.to);
        run.hero().x = c.x + 50;
        run.h.step(30);
        EXPECT_EQ(run.scenarioRequests(c.scenario), 1);
    }
}

// ---- The bosses, fought to the end

TEST(Stages1415, TheGreenMediumFoughtDownByTheSwordOpensItsWallAndStaysBeaten) {
    StoryFireRun run(14, WorldRun::record({{"hero", "level", 40}}));
    auto& w = run.w();
    auto medium = run.boss();
    ASSERT_NE(medium, nullptr);
    run.hero().x = 820;
    run.hero().y = 900;
    run.h.step();
    game::setAggro(w, *medium, true);
    run.h.step(2);
    ASSERT_EQ(run.posts(AreaLock::bossArea), 4u);
    EXPECT_FALSE(w.fight.walledUp);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(BuiltWalk(w).reachesRect({820, 900}, run.exit(i).area)) << i;
    }
    // A second aggression raises the same wall again, never a second row.
    game::setAggro(w, *medium, false);
    game::setAggro(w, *medium, true);
    run.h.step(2);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 4u);

    EXPECT_DOUBLE_EQ(medium->health, medium->maxHealth);
    run.strikeDown(*medium, 400);
    ASSERT_TRUE(medium->isDead);
    EXPECT_FALSE(w.gameData.flag("boss", "mediumGreen"));
    EXPECT_EQ(run.saved("boss", "mediumGreen"), false);
    run.h.advanceMs(1000);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    // The drop lands beside the hero, who takes it in: a fourth potion on the belt.
    EXPECT_EQ(run.saved("extra", "potionMaxCapacity"), 4);
    EXPECT_TRUE(BuiltWalk(w).reachesRect({run.hero().x, run.hero().y}, run.exit(1).area));

    medium.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.markerPulses());
}

// The Blood King's story on his screen: his turning on the hero starts his scene and raises his
// wall, the sword brings him to his first fall, which leaves him standing at one point through
// his defeat scene, whose end deals the last point; then his corner burns, wave after wave.
TEST(Stages1415, TheBloodKingFoughtDownByTheSwordFallsAtTheEndOfHisSceneAndHisCornerBurns) {
    StoryFireRun run;
    run.useRealScenarios();
    run.enter(15, WorldRun::record({{"hero", "level", 60},
                                    {"boss", "caged", false},
                                    {"blockers", "rightUpAboveMiddle", false}}));
    auto& w = run.w();
    auto king = run.boss();
    ASSERT_NE(king, nullptr);
    run.hero().x = 1300;
    run.hero().y = 850;
    run.h.step();
    game::setAggro(w, *king, true);
    run.h.step(2);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 1u);
    EXPECT_EQ(w.gameData.integer("mapStage", "bloodkingStory"), 2);
    EXPECT_FALSE(BuiltWalk(w).reaches({1300, 850}, {1000, 400}, 40));

    run.strikeDown(*king, 3000, {-24, 2},
                   [&] { return w.gameData.integer("mapStage", "bloodkingStory") >= 4; });
    // His first fall: one point left, and his defeat scene.
    ASSERT_FALSE(king->isDead);
    ASSERT_EQ(w.gameData.integer("mapStage", "bloodkingStory"), 4);
    EXPECT_DOUBLE_EQ(king->health, 1);
    EXPECT_TRUE(run.ctx().story.isRunning());
    EXPECT_EQ(run.fires(), 0u);

    run.readThrough();
    run.h.step();
    EXPECT_TRUE(king->isDead);
    EXPECT_FALSE(w.gameData.flag("boss", "bloodKing"));
    EXPECT_EQ(run.saved("boss", "bloodKing"), false);
    EXPECT_EQ(run.saved("mapStage", "bloodkingStory"), 5);
    EXPECT_EQ(run.fires(), 5u);
    run.h.advanceMs(1010);
    EXPECT_EQ(run.fires(), 9u);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    run.h.advanceMs(2000);
    EXPECT_EQ(run.fires(), 12u);
    run.h.advanceMs(3000);
    EXPECT_EQ(run.fires(), 15u);
    run.h.advanceMs(5000);
    EXPECT_EQ(run.fires(), 15u);
    // His drop, taken in: the charge strike.
    EXPECT_TRUE(w.gameData.flag("ability", "comboLv2"));
    // The fires bar ground in the corner, never the way out of it.
    EXPECT_TRUE(BuiltWalk(w).reaches({run.hero().x, run.hero().y}, {1000, 400}, 40));
    for (const MapPoint& p : {MapPoint{1500, 1000}, MapPoint{1050, 1000}, MapPoint{1550, 680}}) {
        EXPECT_TRUE(BuiltWalk(w).reaches(p, {1000, 400}, 40)) << p.x << ", " << p.y;
    }
    for (const auto& f : run.propsNamed("createBgBurningLavaStory")) {
        EXPECT_GE(f->x, 1040);
        EXPECT_LE(f->x, 1500);
        EXPECT_GE(f->y, 630);
        EXPECT_LE(f->y, 950);
        EXPECT_EQ(f->number, 0);
        EXPECT_FALSE(f->isLava);  // nothing puts it out
        EXPECT_EQ(f->type, game::PropType::Story);
    }
    king.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_EQ(run.fires(), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
}

// The story fire lasts no longer than the visit: waves still to come when it is left never come,
// whether the hero takes an exit, rests or teleports, neither there nor on the next screen.
TEST(Stages1415, TheStoryFireGoesWithTheVisitAndItsLaterWavesNeverCome) {
    enum class Leave { exitWest, rest, teleport };
    for (Leave how : {Leave::exitWest, Leave::rest, Leave::teleport}) {
        SCOPED_TRACE(static_cast<int>(how));
        StoryFireRun run(15, WorldRun::record({{"boss", "bloodKing", false},
                                               {"whatStage", "fifteen", true},
                                               {"whatStage", "fourteen", true}}));
        game::addFireEveryWhere(run.w());
        EXPECT_EQ(run.fires(), 5u);
        run.h.advanceMs(2000);
        EXPECT_EQ(run.fires(), 9u);
        switch (how) {
            case Leave::exitWest:
                run.hero().x = 40;
                run.takeExit(1, 110);
                EXPECT_EQ(run.w().whatStage, 14);
                break;
            case Leave::rest:
                run.app().campfireRested = true;
                run.leaveAndComeBack();
                EXPECT_EQ(run.w().whatStage, 15);
                break;
            case Leave::teleport:
                run.w().gameData.set("mapStage", "no", 14);
                run.w().whatStage = 14;
                run.app().usedHearthstone = true;
                run.leaveAndComeBack();
                EXPECT_EQ(run.w().whatStage, 14);
                break;
        }
        EXPECT_EQ(run.fires(), 0u);
        run.h.advanceMs(8000);
        EXPECT_EQ(run.fires(), 0u);
    }
}

// The fire's waves fall on a paused game too: the pause holds units' timers, not the scene's.
TEST(Stages1415, TheStoryFiresWavesGoOnWhileAScenePausesTheGame) {
    StoryFireRun run(15, WorldRun::record({{"boss", "bloodKing", false}}));
    run.useRealScenarios();
    game::addFireEveryWhere(run.w());
    run.ctx().story.startScenario("scenarioBloodKing4");
    ASSERT_TRUE(run.ctx().story.isRunning());
    run.h.advanceMs(6100);
    EXPECT_EQ(run.fires(), 15u);
    EXPECT_TRUE(run.ctx().story.isRunning());
}

}  // namespace
}  // namespace screens_test
