#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/behaviour/aggro.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/sword_moves.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/map_prop.hpp"
#include "game/services/key_items.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/random.hpp"
#include "screen_walk_fixture.hpp"
#include "stage_run.hpp"

// The Wizard's camp land south of the hub (stage 3) and the green-ring camp north of it (stage 5)
// as they build from the save record and as a player meets them: what stands for which keys, the
// gates that close their ways, the ring's chain step by step, and the Wizard fought to the end.
namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;
using game::MapRect;

using Keys = std::vector<std::tuple<const char*, const char*, nlohmann::json>>;

game::GameData recordWith(const Keys& keys) {
    game::GameData r = world_test::WorldRun::record();
    for (const auto& [table, key, value] : keys) r.set(table, key, value);
    return r;
}

std::vector<std::shared_ptr<game::EnemyUnit>> unitsOf(WorldRun& run, std::string_view type) {
    std::vector<std::shared_ptr<game::EnemyUnit>> out;
    for (const auto& child : run.w().layer(&game::Layers::worldLayer)->children()) {
        auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
        if (u && !u->isRemoved() && game::unitTypeName(u->type) == type) out.push_back(u);
    }
    return out;
}
std::shared_ptr<game::MapProp> propOf(WorldRun& run, std::string_view constructor) {
    for (const auto& ref : run.w().screen.mapObjectList) {
        auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
        if (p && !p->isRemoved() && p->debugName == constructor) return p;
    }
    return nullptr;
}
// The posts of a gate that still close it: standing, not yet opening.
int postsStanding(WorldRun& run, AreaLock lock) {
    int n = 0;
    for (const auto& ref : run.w().screen.blockerList(lock)) {
        auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
        n += p && !p->isRemoved() && !p->isDead;
    }
    return n;
}
std::vector<MapPoint> postPlaces(WorldRun& run, AreaLock lock) {
    std::vector<MapPoint> out;
    for (const auto& ref : run.w().screen.blockerList(lock)) {
        if (auto p = ref.lock(); p && !p->isRemoved()) out.push_back({p->x, p->y});
    }
    return out;
}
int lootNamed(WorldRun& run, std::string_view name) {
    int n = 0;
    for (const auto& child : run.w().layer(&game::Layers::worldLayer)->children()) {
        auto* item = game::recordAs<game::LootPickup>(child.get());
        n += item && !child->isRemoved() && item->lootItem.name == name;
    }
    return n;
}

// The hero swings his sword at what `target` says, from its left and facing it, one press of the
// attack button a frame (as the key sends it), kept whole and rested, until `done` holds. False
// when it does not within `limitMs`.
bool swingUntil(WorldRun& run, const std::function<MapPoint()>& target,
                const std::function<bool()>& done, double limitMs) {
    constexpr double kReachX = 27, kReachY = -6;  // where a blow lands from the hero, facing right
    const double until = platform::timers().now() + limitMs;
    while (!done()) {
        if (platform::timers().now() > until) return false;
        game::Hero& hero = run.hero();
        const MapPoint at = target();
        hero.x = at.x - kReachX;
        hero.y = at.y - kReachY;
        hero.direction = game::Direction::right;
        hero.health = hero.maxHealth;
        hero.stamina = hero.maxStamina;
        game::onAttackButton(run.w(), {.phase = platform::ButtonPhase::Began});
        game::onAttackButton(run.w(), {.phase = platform::ButtonPhase::Ended});
        run.h.step();
    }
    return true;
}

// ---- Stage 3: the Wizard's camp land

TEST(StageThree, WhatStandsFollowsTheWizardTheCornersKeyAndTheEasternChest) {
    struct Case {
        const char* name;
        Keys keys;
        bool wizard;
        int exitPosts, cornerPosts, poleTanks, eastChests, archers, toads;
    };
    const Case cases[] = {
        {"a new game", {}, true, 5, 5, 1, 1, 8, 4},
        {"the Wizard beaten", {{"boss", "wizard", false}}, false, 0, 5, 1, 1, 8, 4},
        {"the corner open and the eastern chest taken",
         {{"boss", "wizard", false},
          {"blockers", "downCenterUp", false},
          {"treasure", "secondthree", false}},
         false,
         0,
         0,
         0,
         0,
         6,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageRun run;
        enterGameScreen(run, 3, recordWith(c.keys));
        EXPECT_EQ(run.w().screen.mapName, "mapCenterDown");
        EXPECT_EQ(exitsOf(run).size(), 2u);
        auto wizard = run.boss();
        EXPECT_EQ(wizard != nullptr, c.wizard);
        if (wizard) {
            EXPECT_EQ(game::unitTypeName(wizard->type), "wizard");
            EXPECT_EQ(wizard->level, 7);
            EXPECT_NEAR(wizard->x, 850, 2);
        }
        auto marker = run.w().hud.destinationMini.lock();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->alpha == 0.9, c.wizard) << "the mini-map's marker";
        // The Wizard's wall waits for him to turn.
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.wizard);
        EXPECT_EQ(postsStanding(run, AreaLock::bossArea), 0);
        EXPECT_EQ(postsStanding(run, AreaLock::area), c.exitPosts);
        EXPECT_EQ(postsStanding(run, AreaLock::smallArea), c.cornerPosts);
        EXPECT_EQ(run.count("createBgPoleTank"), static_cast<std::size_t>(c.poleTanks));
        EXPECT_EQ(run.count("createBgTeasureBox3"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox2"), static_cast<std::size_t>(c.eastChests));
        EXPECT_EQ(run.count("createCampEnemyTent1") + run.count("createCampEnemyTent3"), 2u);
        auto n = run.censusWithBosses();
        EXPECT_EQ(n["scifiArcher"], c.archers);
        EXPECT_EQ(n["toad"], c.toads);
        EXPECT_EQ(n["ball"], 3);
        EXPECT_EQ(n["mud"], 1);
        EXPECT_EQ(n["shotGun"], 4);
        EXPECT_EQ(n["trashRed"], 3);
        EXPECT_EQ(n["ballTankActivator"], c.poleTanks);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["rat"] + n["elk"] + n["deer"], 8);
        for (const auto& shotgun : unitsOf(run, "shotGun")) {
            EXPECT_GE(shotgun->level, 5);
            EXPECT_LE(shotgun->level, 7);
        }
        EXPECT_EQ(run.h.log().count("no prop constructor") +
                      run.h.log().count("no bundle or prop named") +
                      run.h.log().count("no unit constructor"),
                  0);
    }
}

// The wall rises 5 ms after each turn of the Wizard, every time in the same five places: a
// second rising rebuilds the row rather than adding one.
TEST(StageThree, TheWizardsWallRisesAtEachOfHisTurnsInTheSamePlaces) {
    StageRun run;
    enterGameScreen(run, 3);
    auto wizard = run.boss();
    ASSERT_NE(wizard, nullptr);
    const std::size_t listed = run.w().screen.mapObjectList.size();
    std::vector<MapPoint> first;
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        game::setAggro(run.w(), *wizard, true);
        run.h.advanceMs(50);
        EXPECT_EQ(postsStanding(run, AreaLock::bossArea), 5);
        const std::vector<MapPoint> places = postPlaces(run, AreaLock::bossArea);
        ASSERT_EQ(places.size(), 5u);
        EXPECT_DOUBLE_EQ(places.front().x, 1040);
        EXPECT_DOUBLE_EQ(places.back().x, 1208);
        for (const MapPoint& p : places) EXPECT_DOUBLE_EQ(p.y, 570);
        if (turn == 1) first = places;
        for (std::size_t i = 0; i < places.size() && i < first.size(); ++i) {
            EXPECT_DOUBLE_EQ(places[i].x, first[i].x);
        }
        EXPECT_EQ(run.w().screen.mapObjectList.size(), listed + 5);
        game::setAggro(run.w(), *wizard, false);  // he walked back to his post
    }
}

TEST(StageThree, EitherTopExitEntersTheHubAtItsBottomWithTheHerosXKept) {
    for (double x : {215.0, 1335.0}) {
        SCOPED_TRACE(x);
        StageRun run;
        game::GameData r = recordWith({{"boss", "wizard", false}});
        r.set("hero", "x", x);
        r.set("hero", "y", 30);
        enterGameScreen(run, 3, r);
        std::shared_ptr<game::MapExit> exit;
        for (const auto& e : exitsOf(run)) {
            if (game::nearRect(e->row.area, x, 5)) exit = e;
        }
        ASSERT_NE(exit, nullptr);
        feetOn(run, *exit);
        untilBack(run);
        EXPECT_EQ(run.w().whatStage, 2);
        EXPECT_NEAR(run.hero().x, x, 1);
        EXPECT_NEAR(run.hero().y, 1020, 1);
        EXPECT_EQ(run.saved("mapStage", "no"), 2);
    }
}

// The corner's key: the activator on pole tank 1 cut down by the hero's sword clears it and saves,
// the posts open, and the next build places neither posts nor pole tank.
TEST(StageThree, TheCornerOpensForGoodOnceTheHeroCutsDownTheActivatorOnPoleTankOne) {
    StageRun run;
    enterGameScreen(run, 3, recordWith({{"boss", "wizard", false}}));
    EXPECT_EQ(run.saved("blockers", "downCenterUp"), true);
    auto activators = unitsOf(run, "ballTankActivator");
    ASSERT_EQ(activators.size(), 1u);
    auto activator = activators.front();
    EXPECT_DOUBLE_EQ(activator->x, 1100);
    EXPECT_DOUBLE_EQ(activator->y, 195);
    run.h.audio().clearCalls();
    ASSERT_TRUE(swingUntil(
        run,
        [&] {
            return MapPoint{activator->x, activator->y};
        },
        [&] { return activator->isDead || activator->isRemoved(); }, 10000));
    run.h.step();
    EXPECT_EQ(run.saved("blockers", "downCenterUp"), false);
    EXPECT_EQ(postsStanding(run, AreaLock::smallArea), 0);
    EXPECT_EQ(run.played("ridge"), 1);
    run.h.advanceMs(1200);
    EXPECT_TRUE(postPlaces(run, AreaLock::smallArea).empty());

    game::reloadCurrentStage(run.w());
    untilBack(run);
    EXPECT_EQ(run.w().whatStage, 3);
    EXPECT_FALSE(run.lockDefined(AreaLock::smallArea));
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(unitsOf(run, "ballTankActivator").empty());
}

// The Wizard fought by the hero's own blows, from the first (which turns him and raises his wall)
// to the last: beaten for good and saved, his wall and the ridge posts under the north-eastern
// exit open, the sapphire beside him, and a later build places neither him nor his gates.
TEST(StageThree, TheWizardFoughtToTheEndOpensBothHisGatesAndStaysBeaten) {
    StageRun run;
    enterGameScreen(run, 3, recordWith({{"hero", "level", 7}}));
    auto wizard = run.boss();
    ASSERT_NE(wizard, nullptr);
    bool walled = false;
    ASSERT_TRUE(swingUntil(
        run,
        [&] {
            return MapPoint{wizard->x, wizard->y};
        },
        [&] {
            walled = walled || postsStanding(run, AreaLock::bossArea) == 5;
            return wizard->isDead || wizard->isRemoved();
        },
        300000))
        << "the Wizard still has " << wizard->health << " of " << wizard->maxHealth;
    EXPECT_TRUE(walled) << "his wall never rose";
    EXPECT_EQ(run.saved("boss", "wizard"), false);
    EXPECT_FALSE(run.w().fight.walledUp);
    EXPECT_EQ(postsStanding(run, AreaLock::bossArea), 0);
    EXPECT_EQ(postsStanding(run, AreaLock::area), 0);
    run.h.advanceMs(900);
    EXPECT_TRUE(postPlaces(run, AreaLock::bossArea).empty());
    EXPECT_TRUE(postPlaces(run, AreaLock::area).empty());
    EXPECT_EQ(lootNamed(run, "sapphire"), 1);
    // The corner's own gate has its own key.
    EXPECT_EQ(postsStanding(run, AreaLock::smallArea), 5);

    game::reloadCurrentStage(run.w());
    untilBack(run);
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.lockDefined(AreaLock::area));
}

// ---- Stage 5: the green-ring camp

TEST(StageFive, WhatStandsFollowsTheGuardianAndTheGreenRing) {
    struct Case {
        const char* name;
        Keys keys;
        int westPosts, ringPosts, ships, placedRings;
        float activatorRed;
    };
    const Case cases[] = {
        {"a new game", {}, 4, 8, 1, 0, 0.8f},
        {"the Guardian beaten", {{"boss", "guardian", false}}, 0, 8, 1, 0, 0.8f},
        {"the ring found", {{"blockers", "upCenterDownKey", false}}, 4, 8, 0, 0, 0.8f},
        {"the ring used",
         {{"blockers", "upCenterDownKey", false}, {"blockers", "upCenterDown", false}},
         4,
         0,
         0,
         1,
         1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageRun run;
        enterGameScreen(run, 5, recordWith(c.keys));
        EXPECT_EQ(run.w().screen.mapName, "mapCenterUp");
        EXPECT_EQ(exitsOf(run).size(), 3u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
        // Nothing opens the four blocks.
        EXPECT_EQ(postsStanding(run, AreaLock::blockArea), 4);
        EXPECT_EQ(postsStanding(run, AreaLock::area), c.westPosts);
        EXPECT_EQ(postsStanding(run, AreaLock::smallArea), c.ringPosts);
        EXPECT_EQ(run.count("createBgCampSpaceShipGreen"), static_cast<std::size_t>(c.ships));
        EXPECT_EQ(countNamed(run.h.stage().root(), "placedRing"), c.placedRings);
        auto activator = run.w().screen.ringActivator.lock();
        ASSERT_NE(activator, nullptr);
        EXPECT_EQ(run.w().screen.activatorNumber, 2);
        EXPECT_FLOAT_EQ(activator->fill.r, c.activatorRed);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        auto n = run.censusWithBosses();
        EXPECT_EQ(n["minion"], 6 + 5);
        EXPECT_EQ(n["wheel"], 5 + 1);
        EXPECT_EQ(n["botBomb"], 4);
        EXPECT_EQ(n["trashDark"], 7);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["fox"] + n["rat"], 3);
        // The chests' dark minions stand at the screen's level exactly, and still.
        int guards = 0;
        for (const auto& minion : unitsOf(run, "minion")) {
            if (minion->state != game::EnemyState::idle) continue;
            ++guards;
            EXPECT_EQ(minion->level, 6);
        }
        EXPECT_EQ(guards, 5);
        EXPECT_EQ(run.h.log().count("no prop constructor") +
                      run.h.log().count("no bundle or prop named") +
                      run.h.log().count("no unit constructor"),
                  0);
    }
}

// The green ring's chain as a player goes through it, with what each step saves: the ship
// broken by six blows leaves the ring, the ring picked up goes to the robot and is carried again
// on the next build, and used at the activator it opens the eight posts, calls two dark minions
// and sits on the activator from then on.
TEST(StageFive, TheGreenRingsChainStepByStepWithWhatEachStepSaves) {
    StageRun run;
    enterGameScreen(run, 5);
    EXPECT_EQ(run.saved("blockers", "upCenterDown"), true);
    EXPECT_EQ(run.saved("blockers", "upCenterDownKey"), true);
    auto ship = propOf(run, "createBgCampSpaceShipGreen");
    ASSERT_NE(ship, nullptr);

    // 1. Six blows break the ship; 800 ms later the ring lies beside it. Nothing is saved yet.
    run.h.audio().clearCalls();
    ASSERT_TRUE(swingUntil(
        run,
        [] {
            return MapPoint{1001, 566};
        },
        [&] { return ship->isDead; }, 20000));
    EXPECT_EQ(run.played("metal"), 6);
    run.h.advanceMs(900);
    EXPECT_EQ(lootNamed(run, "greenRing"), 1);
    EXPECT_EQ(run.saved("blockers", "upCenterDownKey"), true);
    EXPECT_EQ(run.saved("keyItems", "greenRing"), 0);

    // 2. Picked up: found and held, saved; the robot carries it.
    run.hero().x = 1002;
    run.hero().y = 600;
    run.h.step(10);
    EXPECT_EQ(lootNamed(run, "greenRing"), 0);
    EXPECT_EQ(run.saved("keyItems", "greenRing"), 1);
    EXPECT_EQ(run.saved("blockers", "upCenterDownKey"), false);
    EXPECT_EQ(run.saved("blockers", "upCenterDown"), true);
    EXPECT_TRUE(run.w().party.ringCarriedisCarried);

    // 3. The next build: no ship, the gate still closed, the ring carried again.
    game::reloadCurrentStage(run.w());
    untilBack(run);
    EXPECT_EQ(run.count("createBgCampSpaceShipGreen"), 0u);
    EXPECT_EQ(postsStanding(run, AreaLock::smallArea), 8);
    EXPECT_TRUE(run.w().party.ringCarriedisCarried);

    // 4. At the activator (once the arrival's moment has passed), the talk's end uses the ring.
    run.h.advanceMs(500);
    run.hero().x = 214;
    run.hero().y = 800;
    run.h.step(3);
    ASSERT_EQ(run.w().story.talkingTo, game::TalkTarget::activator);
    const int minions = static_cast<int>(unitsOf(run, "minion").size());
    game::pauseGame(run.w());
    game::activate(run.w());
    EXPECT_EQ(run.saved("keyItems", "greenRing"), 0);
    EXPECT_EQ(run.saved("blockers", "upCenterDown"), false);
    EXPECT_EQ(postsStanding(run, AreaLock::smallArea), 0);
    auto wave = unitsOf(run, "minion");
    EXPECT_EQ(static_cast<int>(wave.size()), minions + 2);
    std::shared_ptr<game::EnemyUnit> glider;
    for (const auto& m : wave) {
        if (m->x == 180 && m->y == 850) glider = m;
    }
    ASSERT_NE(glider, nullptr) << "no minion set out from (180, 850)";
    run.h.advanceMs(1100);
    EXPECT_NEAR(glider->x, 220, 2);
    EXPECT_NEAR(glider->y, 820, 2);
    EXPECT_EQ(countNamed(run.h.stage().root(), "placedRing"), 1);
    EXPECT_TRUE(postPlaces(run, AreaLock::smallArea).empty());

    // 5. From then on: no gate, no ship, the ring on the untinted activator, nothing carried.
    game::reloadCurrentStage(run.w());
    untilBack(run);
    EXPECT_FALSE(run.lockDefined(AreaLock::smallArea));
    EXPECT_EQ(run.count("createBgCampSpaceShipGreen"), 0u);
    EXPECT_EQ(countNamed(run.h.stage().root(), "placedRing"), 1);
    EXPECT_FALSE(run.w().party.ringCarriedisCarried);
    auto activator = run.w().screen.ringActivator.lock();
    ASSERT_NE(activator, nullptr);
    EXPECT_FLOAT_EQ(activator->fill.r, 1.f);
}

// ---- Both: the level base and the blood moon

TEST(StagesThreeFive, TheLevelBaseFollowsTheBossesAndTheBloodMoonBringsItsDaggers) {
    struct Case {
        int stage;
        Keys keys;
        const char* roamer;
        bool bloodMoon;
        int level, daggers;
    };
    const Case cases[] = {
        {3, {}, "shotGun", false, 5, 0},
        {3, {{"boss", "huge", false}}, "shotGun", true, 9, 5},
        {5, {}, "trashDark", false, 6, 0},
        // The blood moon runs once the Blood King falls, but the camp keeps its level and has no
        // daggers while the Warlock lives.
        {5, {{"boss", "bloodKing", false}}, "trashDark", true, 6, 0},
        {5, {{"boss", "warlock", false}}, "trashDark", false, 8, 0},
        {5, {{"boss", "warlock", false}, {"boss", "bloodKing", false}}, "trashDark", true, 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", case " << (&c - cases));
        StageRun run;
        platform::rng().script([](int lo, int) { return lo; });
        Keys keys = c.keys;
        keys.push_back({"hero", "level", 9});
        enterGameScreen(run, c.stage, recordWith(keys));
        EXPECT_EQ(run.w().screen.bloodMoonOn, c.bloodMoon);
        const auto roamers = unitsOf(run, c.roamer);
        ASSERT_FALSE(roamers.empty());
        for (const auto& u : roamers) EXPECT_EQ(u->level, c.level);
        const auto daggers = unitsOf(run, "dagger");
        EXPECT_EQ(static_cast<int>(daggers.size()), c.daggers);
        for (const auto& d : daggers) EXPECT_EQ(d->level, 9);
    }
}

// ---- The gates close what they stand for

struct GateCase {
    const char* name;
    int stage;
    Keys keys;
    void (*raise)(game::World&);  // a gate that the build does not raise itself
    void (*open)(game::World&);
    MapPoint from;   // where the hero stands
    MapRect behind;  // what the gate keeps him from
};

TEST(StagesThreeFiveGates, EachGateClosesItsWayWhileItStandsAndOpensItOnceUnlocked) {
    const GateCase cases[] = {
        {"stage 3: the north-eastern corner's small posts",
         3,
         {{"boss", "wizard", false}},
         nullptr,
         game::unlockSmallArea,
         {215, 60},
         {1380, 140, 40, 40}},
        {"stage 3: the ridge posts under the north-eastern exit",
         3,
         {{"blockers", "downCenterUp", false}},
         nullptr,
         game::unlockArea,
         {215, 60},
         {1210, 0, 250, 10}},
        {"stage 3: the Wizard's wall",
         3,
         {},
         game::lockBossArea,
         game::unlockBossArea,
         {850, 420},
         {50, 0, 340, 10}},
        {"stage 5: the green ring's small posts",
         5,
         {},
         nullptr,
         game::unlockSmallArea,
         {880, 1020},
         {400, 950, 40, 40}},
        {"stage 5: the ridge posts before the west exit",
         5,
         {},
         nullptr,
         game::unlockArea,
         {880, 1020},
         {0, 280, 10, 180}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageRun run;
        enterGameScreen(run, c.stage, recordWith(c.keys));
        if (c.raise) c.raise(run.w());
        run.h.step();
        {
            const ScreenWalk walk(run.w());
            EXPECT_FALSE(walk.touches(walk.reach(c.from), c.behind)) << "open while it stands";
        }
        c.open(run.w());
        run.h.advanceMs(1200);
        const ScreenWalk walk(run.w());
        EXPECT_TRUE(walk.touches(walk.reach(c.from), c.behind)) << "still closed once opened";
    }
}

// ---- Nothing a screen places closes a way

// Where the hero arrives, and the exits (by their left edges) he can walk to from there.
struct Way {
    MapPoint from;
    std::vector<double> exits;
};
struct WayCase {
    const char* name;
    int stage;
    Keys keys;
    std::vector<Way> ways;
    std::vector<MapPoint> places;  // from the first way, each within a sword's or a talk's reach
};

// From wherever the hero arrives, around the walls and every tent, chest, post and piece of
// scenery that stands: the exits that his gates leave open, and every place the screen's play
// needs. No arrival is shut in.
TEST(StagesThreeFiveWays, FromEveryArrivalTheHeroReachesTheOpenExitsAndEveryPlaceThatMatters) {
    const WayCase cases[] = {
        {"stage 3, everything closed",
         3,
         {},
         {{{215, 60}, {50}}},
         {{1100, 195}, {850, 420}, {1050, 730}, {580, 460}, {1530, 770}}},
        {"stage 3, the Wizard beaten and the corner closed",
         3,
         {{"boss", "wizard", false}},
         {{{215, 60}, {50}}, {{1335, 60}, {1210}}},
         {{1100, 195}, {1050, 730}}},
        {"stage 3, everything open",
         3,
         {{"boss", "wizard", false}, {"blockers", "downCenterUp", false}},
         {{{215, 60}, {50, 1210}}, {{1335, 60}, {50, 1210}}},
         {{1050, 730}, {580, 460}, {1530, 770}, {850, 420}, {1400, 150}}},
        {"stage 5, everything closed",
         5,
         {},
         {{{880, 1020}, {740, 1610}}, {{1560, 380}, {740, 1610}}},
         {{210, 790}, {1000, 600}, {1000, 460}, {100, 510}, {1330, 100}}},
        {"stage 5, everything open",
         5,
         {{"boss", "guardian", false}, {"blockers", "upCenterDown", false}},
         {{{880, 1020}, {740, 0, 1610}},
          {{60, 375}, {740, 0, 1610}},
          {{1560, 380}, {740, 0, 1610}}},
         {{210, 790}, {1000, 460}, {100, 510}, {1330, 100}, {430, 950}}},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageRun run;
        enterGameScreen(run, c.stage, recordWith(c.keys));
        run.h.step();
        const ScreenWalk walk(run.w());
        for (const Way& way : c.ways) {
            SCOPED_TRACE(testing::Message() << "from (" << way.from.x << ", " << way.from.y << ")");
            ASSERT_TRUE(walk.standsFree(way.from));
            const std::vector<char> seen = walk.reach(way.from);
            for (const auto& exit : exitsOf(run)) {
                const bool open = std::find(way.exits.begin(), way.exits.end(), exit->row.area.x) !=
                                  way.exits.end();
                EXPECT_EQ(walk.touches(seen, exit->row.area), open)
                    << "the exit to " << exit->row.toStage << " at x " << exit->row.area.x;
            }
            if (&way != &c.ways.front()) continue;
            for (const MapPoint& p : c.places) {
                EXPECT_TRUE(walk.comesNear(seen, p, 30)) << "(" << p.x << ", " << p.y << ")";
            }
        }
    }
}

// Coming from stage 6 while the Guardian lives, the hero lands among the west exit's posts, which
// stand where the exit puts him: wherever they push him, he is not shut in. He stands before the
// posts with the way back open, or behind them in the camp, or wedged between two of them, from
// where a step east takes him into the camp.
TEST(StageFive, ArrivingFromTheWestWhileTheGuardianLivesNeverShutsTheHeroIn) {
    const MapRect westExit{0, 280, 10, 180}, hubExit{740, 1060, 290, 10};
    for (double y : {283.0, 299.0, 339.0, 371.0, 387.0, 419.0, 467.0}) {
        SCOPED_TRACE(y);
        StageRun run;
        game::GameData r = world_test::WorldRun::record();
        r.set("hero", "x", 60);
        r.set("hero", "y", y);
        enterGameScreen(run, 5, r);
        run.h.advanceMs(1500);
        auto wayOut = [&] {
            const ScreenWalk walk(run.w());
            const auto seen = walk.reach({run.hero().x, run.hero().y});
            return walk.touches(seen, westExit) || walk.touches(seen, hubExit);
        };
        if (wayOut()) continue;
        run.h.touch(0, platform::TouchPhase::Began, 80, 150);
        run.h.touch(0, platform::TouchPhase::Moved, 100, 150);
        run.h.step(40);
        run.h.touch(0, platform::TouchPhase::Ended, 100, 150);
        run.h.step(5);
        EXPECT_TRUE(wayOut()) << "shut in at (" << run.hero().x << ", " << run.hero().y << ")";
    }
}

}  // namespace
}  // namespace screens_test
