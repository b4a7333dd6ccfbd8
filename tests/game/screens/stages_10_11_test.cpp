// The rocket gate's land (stage 10) and the Panda's dead end (stage 11) as the save record builds
// them: what stands by the gates' keys, the bosses and the chests, each gate closing its ground
// and opened as a player opens it (pole tank 9 struck down, rocket activator 1 blown up by the
// hook bomb, the stone hand hooked onto the fire button and the blue fire carried to the
// branches), and the Panda fought down by the hero's own blows.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/targeting.hpp"
#include "game/core/talk_target.hpp"
#include "game/records/hero.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/screens/world_graph.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

// A run on one of the far east's screens, with what their gates ask of it: the props that keep
// out of the map-object list, the carried fire, and the hook and the hook bomb.
class FarEastRun : public StageRun {
  public:
    using StageRun::StageRun;

    // Props that keep out of the map-object list (the dirt, the floor button) are looked for in
    // the layers.
    std::vector<std::shared_ptr<game::MapProp>> anywhere(std::string_view constructor) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            for (const auto& child : w().layer(layer)->children()) {
                auto p = std::dynamic_pointer_cast<game::MapProp>(child);
                if (p && !p->isRemoved() && p->debugName == constructor) out.push_back(p);
            }
        }
        return out;
    }
    std::size_t countAnywhere(std::string_view constructor) { return anywhere(constructor).size(); }
    // What the carried-fire slot holds, removed or not.
    std::shared_ptr<game::MapProp> carriedFire() {
        return std::dynamic_pointer_cast<game::MapProp>(w().screen.blueFireCarried.lock());
    }
    // The hero stands at `at` facing `facing`, as fresh as he can be, and a frame goes by.
    void settleAt(MapPoint at, game::Direction facing) {
        standAt(at, facing);
        h.step();
    }
    // The hook thrown from `at` along (dx, dy) by the hook button, as a player aims it with the
    // joystick held; the hero faces `facing`, which says where a pulled object lands. Runs on
    // until the throw is over and the hook is ready again.
    void hookFrom(MapPoint at, double dx, double dy, game::Direction facing, bool bomb = false) {
        settleAt(at, facing);
        hero().dx = dx;
        hero().dy = dy;
        hero().hookBomb = bomb;
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Began});
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Ended});
        hero().dx = hero().dy = 0;
        h.advanceMs(1200);
    }
};

// Where the hero arrives on the screen by each way in whose arrival is free of walls and posts.
std::vector<MapPoint> freeArrivals(FarEastRun& run) {
    const BuiltWalk walk(run.w());
    std::vector<MapPoint> out;
    for (const game::Arrival& a : game::arrivalsOn(*run.w().screen.def, game::screenDefs())) {
        if (walk.standsFree(a.at)) out.push_back(a.at);
    }
    return out;
}

// Every fighter of the screen at its base plus at most `lead`, bosses and activators aside.
void expectLevels(FarEastRun& run, int base, int lead) {
    for (const auto& ref : run.w().screen.enemyList) {
        auto u = ref.lock();
        if (!u || u->isBoss || !u->hasHealthBar || !game::rowOf(*u).conduct.fights()) continue;
        EXPECT_GE(u->level, base) << game::unitTypeName(u->type);
        EXPECT_LE(u->level, base + lead) << game::unitTypeName(u->type);
    }
}

// ---- Stage 10

// The arrival from stage 4, in the open middle of the screen.
constexpr MapPoint kFromStage4{60, 750};
// Behind the ridge gate, before the western way south; inside the dirt's hollow.
constexpr MapPoint kBehindRidge{1050, 1000}, kInHollow{1455, 455};

TEST(Stages1011, TheRocketGatesLandStandsByItsKeys) {
    struct Case {
        const char* what;
        bool down, right, chests;
    };
    for (const Case& c :
         {Case{"a new game", true, true, true}, Case{"pole tank 9 fallen", false, true, true},
          Case{"rocket activator 1 blown up", true, false, true},
          Case{"everything opened", false, false, false}}) {
        SCOPED_TRACE(c.what);
        FarEastRun run(10, WorldRun::record({{"blockers", "farRightCenterDown", c.down},
                                             {"blockers", "farRightCenterRight", c.right},
                                             {"treasure", "ten", c.chests},
                                             {"treasure", "secondten", c.chests}}));
        EXPECT_EQ(run.w().screen.mapName, "mapFarRightCenter");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.markerPulses());
        EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
        EXPECT_DOUBLE_EQ(run.w().hud.miniMap.lock()->alpha, 0.9);

        EXPECT_EQ(run.posts(AreaLock::area), c.down ? 6u : 0u);
        EXPECT_EQ(run.lockDefined(AreaLock::area), c.down);
        EXPECT_EQ(run.countAnywhere("createBgPoleTank"), c.down ? 1u : 0u);
        EXPECT_EQ(run.unitsOfType("ballTankActivator").size(), c.down ? 1u : 0u);
        EXPECT_EQ(run.posts(AreaLock::smallArea), c.right ? 6u : 0u);
        EXPECT_EQ(run.lockDefined(AreaLock::smallArea), c.right);
        EXPECT_EQ(run.unitsOfType("rocketActivator").size(), c.right ? 1u : 0u);
        EXPECT_EQ(run.countAnywhere("createBgDirt"), c.right ? 1u : 0u);

        auto n = run.census();
        EXPECT_EQ(n["wheel"], 7 + (c.chests ? 2 : 0));
        EXPECT_EQ(n["mech"], 8 + (c.chests ? 3 : 0));
        EXPECT_EQ(n["ballTank"], 11);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["rat"], 1);
        EXPECT_EQ(n["elk"], 1);
        int idle = 0;
        for (const auto& m : run.unitsOfType("mech")) idle += m->state == game::EnemyState::idle;
        EXPECT_EQ(idle, c.chests ? 3 : 0);
        expectLevels(run, 17, 3);
        EXPECT_EQ(run.countAnywhere("createCampEnemyTent1Dark") +
                      run.countAnywhere("createCampEnemyTent1"),
                  2u);
        EXPECT_EQ(run.countAnywhere("createBgTeasureBox3"), c.chests ? 1u : 0u);
        EXPECT_EQ(run.countAnywhere("createBgTeasureBox2"), c.chests ? 1u : 0u);
        const auto rocks = run.anywhere("createBgMediumRock");
        EXPECT_EQ(rocks.size(), 7u);
        // Three stand on one point, to be harvested there three times.
        std::map<std::pair<double, double>, int> onPoint;
        int most = 0;
        for (const auto& r : rocks) most = std::max(most, ++onPoint[{r->x, r->y}]);
        EXPECT_EQ(most, 3);
        EXPECT_EQ(run.countAnywhere("createBgBigRock"), 1u);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1560);
        EXPECT_EQ(run.unplaced(), 0);

        // Each gate closes its own ground from every way in, and only while it stands.
        const BuiltWalk walk(run.w());
        const std::vector<MapPoint> arrivals = freeArrivals(run);
        ASSERT_GE(arrivals.size(), 3u);
        EXPECT_TRUE(walk.reaches(kFromStage4, kBehindRidge) != c.down);
        EXPECT_TRUE(walk.reaches(kFromStage4, kInHollow) != c.right);
        for (const MapPoint& a : arrivals) {
            // The way in from stage 11's western opening lies behind the ridge gate.
            const bool behindRidge = a.y > 950 && a.x < 1190;
            EXPECT_EQ(walk.reaches(a, {1560, 640}, 20), !(behindRidge && c.down))
                << "the campfire from " << a.x << ", " << a.y;
        }
        // Every exit but the western way south, which the ridge gate closes while it stands.
        for (const game::ExitRow& e : run.w().screen.def->exits) {
            const bool behindRidge = e.area.x == 945;
            EXPECT_EQ(walk.reachesRect(kFromStage4, e.area), !(behindRidge && c.down))
                << "the exit at " << e.area.x << ", " << e.area.y;
        }
    }
}

TEST(Stages1011, StrikingDownPoleTankNinesEnemyOpensTheRidgeGateForGood) {
    FarEastRun run(10);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromStage4, kBehindRidge));
    auto tank = run.onlyUnit("ballTankActivator");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->number, 9);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromStage4, {tank->x - 22, tank->y + 6}, 10));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightCenterDown"));
    EXPECT_FALSE(run.savedFlag("blockers", "farRightCenterDown"));
    run.h.advanceMs(900);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromStage4, kBehindRidge));
    // The other gate stands on.
    EXPECT_EQ(run.posts(AreaLock::smallArea), 6u);

    tank.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_EQ(run.countAnywhere("createBgPoleTank"), 0u);
    EXPECT_TRUE(run.unitsOfType("ballTankActivator").empty());
}

// The sword takes rocket activator 1's single hit point and opens nothing: the next build stands
// a new one. Only the hook bomb's blast opens the posts, and then the dirt in their hollow can be
// walked on once, for the story's warning.
TEST(Stages1011, OnlyTheHookBombsBlastOnRocketActivatorOneOpensTheDirtsHollow) {
    FarEastRun run(10, WorldRun::record({{"ability", "hookLv2", true},
                                         {"hero", "level", 30},
                                         {"mapStage", "warningStory", 8}}));
    auto rocket = run.onlyUnit("rocketActivator");
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->number, 1);
    run.strikeDown(*rocket, 10);
    ASSERT_TRUE(rocket->isDead);
    run.h.advanceMs(1200);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightCenterRight"));
    EXPECT_EQ(run.posts(AreaLock::smallArea), 6u);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromStage4, kInHollow));

    rocket.reset();
    run.leaveAndComeBack();
    rocket = run.onlyUnit("rocketActivator");
    ASSERT_NE(rocket, nullptr);
    EXPECT_FALSE(rocket->isDead);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 6u);

    // Targeted, it draws the hook bomb thrown from the west, which sticks and blows.
    game::setTarget(run.w(), rocket);
    run.hookFrom({rocket->x - 70, rocket->y - 8}, 1, 0, game::Direction::right, true);
    run.h.advanceMs(600);
    EXPECT_TRUE(rocket->isDead);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightCenterRight"));
    EXPECT_FALSE(run.savedFlag("blockers", "farRightCenterRight"));
    run.h.advanceMs(1200);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromStage4, kInHollow));

    // In the hollow the dirt gives the warning once.
    auto dirts = run.anywhere("createBgDirt");
    ASSERT_EQ(dirts.size(), 1u);
    for (int i = 0; i < 2; ++i) {
        run.settleAt({dirts.front()->x, dirts.front()->y - 16}, game::Direction::down);
        run.h.step(5);
        run.settleAt(kInHollow, game::Direction::down);
        run.h.step(5);
    }
    EXPECT_EQ(run.scenarioRequests("scenarioWarning7"), 1);
    EXPECT_EQ(run.saved("mapStage", "warningStory"), 9);

    rocket.reset();
    dirts.clear();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(run.unitsOfType("rocketActivator").empty());
    EXPECT_EQ(run.countAnywhere("createBgDirt"), 0u);
}

// ---- Stage 11

// The ways in from stage 10: the western opening into the open field, the eastern one into the
// strip above the Panda's row. Behind the branches, and the Panda's hollow beyond them.
constexpr MapPoint kFromWest{1050, 60}, kFromEast{1450, 60};
constexpr MapPoint kBehindBranches{200, 200}, kInPandasHollow{560, 150};

TEST(Stages1011, ThePandasDeadEndStandsByItsBossItsBranchesAndItsButton) {
    struct Case {
        const char* what;
        bool panda, branches, key;
    };
    for (const Case& c :
         {Case{"a new game", true, true, true}, Case{"the hand on its button", true, true, false},
          Case{"the branches cleared", true, false, false},
          Case{"the Panda beaten", false, false, false}}) {
        SCOPED_TRACE(c.what);
        FarEastRun run(11, WorldRun::record({{"boss", "panda", c.panda},
                                             {"blockers", "farRightDownLeft", c.branches},
                                             {"blockers", "farRightDownLeftKey", c.key}}));
        EXPECT_EQ(run.w().screen.mapName, "mapFarRightDown");
        auto exits = exitsOf(run);
        ASSERT_EQ(exits.size(), 2u);
        for (const auto& e : exits) EXPECT_EQ(e->row.toStage, 10);
        EXPECT_DOUBLE_EQ(run.w().hud.miniMap.lock()->alpha, 0.8);

        auto panda = run.boss();
        ASSERT_EQ(panda != nullptr, c.panda);
        if (panda) {
            EXPECT_EQ(game::unitTypeName(panda->type), "panda");
            EXPECT_EQ(panda->level, 20);
            EXPECT_DOUBLE_EQ(panda->x, 650);
            EXPECT_DOUBLE_EQ(panda->y, 150);
        }
        EXPECT_EQ(run.markerPulses(), c.panda);
        // The boss wall waits for the Panda to turn; the row stands at once.
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.panda);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.lockDefined(AreaLock::area2), c.panda);
        EXPECT_EQ(run.posts(AreaLock::area2), c.panda ? 6u : 0u);

        EXPECT_EQ(run.lockDefined(AreaLock::branchArea), c.branches);
        ASSERT_EQ(run.posts(AreaLock::branchArea), c.branches ? 4u : 0u);
        for (std::size_t i = 0; i < run.posts(AreaLock::branchArea); ++i) {
            EXPECT_EQ(run.post(AreaLock::branchArea, i)->number, 7);
        }
        auto hands = run.anywhere("createBgPullableHand");
        auto buttons = run.anywhere("createBgFloorButton");
        auto fire = run.carriedFire();
        ASSERT_EQ(hands.size(), c.branches ? 1u : 0u);
        EXPECT_EQ(buttons.size(), c.branches && c.key ? 1u : 0u);
        EXPECT_EQ(fire != nullptr, c.branches && !c.key);
        if (!hands.empty()) {
            EXPECT_EQ(hands.front()->number, 1);
            EXPECT_EQ(hands.front()->isDead, !c.key);
            EXPECT_DOUBLE_EQ(hands.front()->x, c.key ? 90 : 390);
            EXPECT_DOUBLE_EQ(hands.front()->y, c.key ? 900 : 950);
        }
        if (!buttons.empty()) {
            EXPECT_EQ(buttons.front()->number, 4);
            EXPECT_TRUE(buttons.front()->fireBreather);
            EXPECT_DOUBLE_EQ(buttons.front()->x, 390);
        }
        if (fire) {
            EXPECT_EQ(fire->number, 4);
            EXPECT_FALSE(fire->isCarried);
            EXPECT_DOUBLE_EQ(fire->x, 390);
            EXPECT_DOUBLE_EQ(fire->y, 925);
        }

        auto n = run.census();
        EXPECT_EQ(n["mech"], 4 + 2 + 3);
        EXPECT_EQ(n["blaster"], 5 + 2 + 2);
        EXPECT_EQ(n["slime"], 3);
        EXPECT_EQ(n["ballTank"], 8);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["fox"], 4);
        EXPECT_EQ(n["elk"], 1);
        expectLevels(run, 17, 2);
        EXPECT_EQ(run.countAnywhere("createCampEnemyTent2Dark"), 2u);
        EXPECT_EQ(run.countAnywhere("createCampEnemyTent1Dark"), 1u);
        EXPECT_EQ(
            run.countAnywhere("createBgTeasureBox3") + run.countAnywhere("createBgTeasureBox2"),
            2u);
        EXPECT_EQ(run.countAnywhere("createBgCactus"), 12u);
        EXPECT_EQ(run.unplaced(), 0);

        // The field from the west; behind the branches only once they are gone; the strip above
        // the row joins the field only once the Panda is dead.
        const BuiltWalk walk(run.w());
        EXPECT_EQ(freeArrivals(run).size(), 2u);
        EXPECT_TRUE(walk.reaches(kFromWest, {150, 440}, 20)) << "the campfire";
        EXPECT_TRUE(walk.reaches(kFromWest, {390, 990}, 10)) << "the button";
        EXPECT_EQ(walk.reaches(kFromWest, kBehindBranches), !c.branches);
        EXPECT_EQ(walk.reaches(kFromWest, kInPandasHollow), !c.branches);
        EXPECT_EQ(walk.reaches(kFromEast, kFromWest), !c.panda);
        EXPECT_TRUE(walk.reachesRect(kFromEast, run.w().screen.def->exits[0].area));
    }
}

// One hook pull on the hand, the hero standing `reach` from its body along `facing` turned
// round and throwing at it: it lands in front of him, that much nearer to where he stands.
void pullHand(FarEastRun& run, game::MapProp& hand, game::Direction facing, double reach) {
    const bool diagonal = facing == game::Direction::upleft;
    const double ux = -1 / (diagonal ? std::sqrt(2.0) : 1.0), uy = diagonal ? ux : 0;
    const MapPoint body = screens_test::bodyMiddle(hand);
    run.hookFrom({body.x - reach * ux, body.y - reach * uy}, ux, uy, facing);
}

// The hand, hooked step by step across the south-west, is caught on the fire button and makes
// blue fire 4; the robot carries the fire to a branch, which burns the row into lava that still
// bars the way, and only a lava frozen and thawed opens the gate for good. Left before that, the
// screen brings back the branches with the hand on the button and a fresh fire.
TEST(Stages1011, TheHandHookedOntoTheFireButtonMakesTheBlueFireThatBurnsTheBranches) {
    // The south-west camp's chest opened, so that its guards leave the hero to his work; a hero
    // this far has met the Medium and the Huge.
    FarEastRun run(11, WorldRun::record({{"ability", "freeze", true},
                                         {"hero", "level", 30},
                                         {"treasure", "eleven", false},
                                         {"mapStage", "npc1", 2},
                                         {"mapStage", "hugeStory", 2}}));
    run.useRealScenarios();
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromWest, kBehindBranches));

    // A branch without the fire only says so.
    auto branch = run.post(AreaLock::branchArea, 0);
    ASSERT_NE(branch, nullptr);
    run.talkAt(*branch);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::branchActivator);
    run.readThrough();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 4u);

    // The hero on the button only sets off its fire.
    auto buttons = run.anywhere("createBgFloorButton");
    ASSERT_EQ(buttons.size(), 1u);
    auto button = buttons.front();
    run.settleAt({390, 930}, game::Direction::down);
    run.h.step(3);
    EXPECT_EQ(run.countAnywhere("blueFireDmg"), 1u);
    run.settleAt({470, 990}, game::Direction::down);
    run.h.step(60);
    EXPECT_FALSE(button->isDead);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightDownLeftKey"));

    // Three pulls down and east, one east: each lands the hand nearer, until it crosses the
    // button.
    auto hands = run.anywhere("createBgPullableHand");
    ASSERT_EQ(hands.size(), 1u);
    auto hand = hands.front();
    for (int i = 0; i < 3; ++i) {
        const double before = hand->x;
        pullHand(run, *hand, game::Direction::upleft, 110);
        EXPECT_GT(hand->x, before + 40) << "pull " << i;
        EXPECT_FALSE(hand->isPull);
        EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightDownLeftKey"));
    }
    pullHand(run, *hand, game::Direction::left, 115);
    EXPECT_TRUE(hand->isDead);
    EXPECT_TRUE(button->isDead);
    EXPECT_EQ(button->sequence(), "pressed");
    EXPECT_DOUBLE_EQ(hand->x, 390);
    EXPECT_DOUBLE_EQ(hand->y, 940);
    EXPECT_EQ(platform::physics().bodyType(*hand), platform::BodyType::Static);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightDownLeftKey"));
    EXPECT_FALSE(run.savedFlag("blockers", "farRightDownLeftKey"));
    EXPECT_TRUE(run.savedFlag("blockers", "farRightDownLeft"));
    auto fire = run.carriedFire();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->number, 4);
    EXPECT_DOUBLE_EQ(fire->x, 390);
    EXPECT_DOUBLE_EQ(fire->y, 925);

    // The robot takes the fire after the first talk with it.
    run.talkAt(*fire);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::blueFire);
    run.readThrough();
    EXPECT_EQ(run.saved("mapStage", "blueFireStory"), 2);
    run.h.step(2);
    EXPECT_TRUE(run.w().party.blueFireCarriedisCarried);
    EXPECT_NEAR(fire->x, run.robot().x, 1);

    // A branch talked to with it burns the row into lava, which still bars the way.
    const auto before = run.savedRecord();
    run.talkAt(*run.post(AreaLock::branchArea, 2));
    run.readThrough();
    run.h.advanceMs(500);
    EXPECT_TRUE(fire->isRemoved());
    auto lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    for (const auto& l : lava) EXPECT_EQ(l->number, 7);
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.savedRecord(), before);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromWest, kBehindBranches));

    // Left now, the branches are back, the hand on the button's place with a fresh fire, and no
    // button.
    for (auto* refs : {&hands, &buttons, &lava}) refs->clear();
    hand.reset();
    button.reset();
    fire.reset();
    branch.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 4u);
    EXPECT_TRUE(run.propsNamed("createBgBurningLava").empty());
    EXPECT_EQ(run.countAnywhere("createBgFloorButton"), 0u);
    ASSERT_EQ(run.countAnywhere("createBgPullableHand"), 1u);
    EXPECT_TRUE(run.anywhere("createBgPullableHand").front()->isDead);
    fire = run.carriedFire();
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->isCarried);

    // Carried and burnt again; the fire's story has moved on.
    run.talkAt(*fire);
    run.readThrough();
    EXPECT_EQ(run.saved("mapStage", "blueFireStory"), 2);
    run.h.step(2);
    run.talkAt(*run.post(AreaLock::branchArea, 0));
    run.readThrough();
    run.h.advanceMs(500);
    lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightDownLeft"));

    // One lava frozen, and thawed, opens the gate for good.
    game::freezeEnemy(run.w(), *lava.front(), 1000);
    run.h.advanceMs(1100);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightDownLeft"));
    EXPECT_FALSE(run.savedFlag("blockers", "farRightDownLeft"));
    EXPECT_EQ(run.propsNamed("createBgBurningLava").size(), 3u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromWest, kBehindBranches));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromWest, kInPandasHollow));

    lava.clear();
    fire.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::branchArea));
    EXPECT_EQ(run.countAnywhere("createBgPullableHand") + run.countAnywhere("createBgFloorButton"),
              0u);
    EXPECT_EQ(run.carriedFire(), nullptr);
    EXPECT_TRUE(run.propsNamed("createBgBurningLava").empty());
}

// The Panda turns on the hero in its hollow: its wall closes the hollow behind him, the sword
// brings it down (once it shields itself, by its own balls sent back), and its death opens the
// wall and the row under the eastern way in, clears its key and leaves the ruby.
TEST(Stages1011, ThePandaFoughtDownInItsHollowOpensItsWallAndTheRowForGood) {
    FarEastRun run(11, WorldRun::record({{"hero", "level", 20},
                                         {"ability", "deflect", true},
                                         {"ability", "deflectLv2", true},
                                         {"blockers", "farRightDownLeft", false}}));
    auto& w = run.w();
    auto panda = run.boss();
    ASSERT_NE(panda, nullptr);
    const MapPoint fighting{600, 150};
    run.settleAt(fighting, game::Direction::right);
    EXPECT_TRUE(BuiltWalk(w).reachesRect(fighting, w.screen.def->exits[1].area));
    game::setAggro(w, *panda, true);
    run.h.step(2);
    ASSERT_EQ(run.posts(AreaLock::bossArea), 5u);
    EXPECT_FALSE(w.fight.walledUp);
    for (const game::ExitRow& e : w.screen.def->exits) {
        EXPECT_FALSE(BuiltWalk(w).reachesRect(fighting, e.area)) << e.area.x;
    }

    // Close in while its sword blows hurt it; once shielded, stand off and send its balls back.
    EXPECT_DOUBLE_EQ(panda->health, panda->maxHealth);
    bool shielded = false;
    for (int i = 0; i < 3000 && !panda->isDead; ++i) {
        const MapPoint by = panda->shielded ? MapPoint{-60, -3} : MapPoint{-24, 2};
        run.settleAt({panda->x + by.x, panda->y + by.y}, game::Direction::right);
        run.h.press("a");
        run.h.step(20);
        shielded = shielded || panda->shielded;
    }
    ASSERT_TRUE(panda->isDead);
    EXPECT_TRUE(shielded) << "the fight ended before its second phase's shield";
    EXPECT_FALSE(w.gameData.flag("boss", "panda"));
    EXPECT_FALSE(run.savedFlag("boss", "panda"));
    run.h.advanceMs(1500);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(run.posts(AreaLock::area2), 0u);
    // The ruby lies by the Panda's feet; the hero walks up to it from the west and takes it.
    std::shared_ptr<platform::DisplayObject> ruby;
    for (const auto& child : w.layer(&game::Layers::worldLayer)->children()) {
        if (child->debugName == "loot" && !child->isRemoved()) ruby = child;
    }
    ASSERT_NE(ruby, nullptr);
    EXPECT_LT(std::hypot(ruby->x - 644, ruby->y - 150), 30);
    const MapPoint takeAt{ruby->x - 18, ruby->y};
    EXPECT_TRUE(BuiltWalk(w).reaches(fighting, takeAt, 5));
    run.settleAt(takeAt, game::Direction::right);
    run.h.step(30);
    EXPECT_EQ(w.gameData.integer("inventory", "ruby"), 1);
    EXPECT_TRUE(BuiltWalk(w).reaches(fighting, kFromEast));

    panda.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.lockDefined(AreaLock::area2));
    EXPECT_EQ(run.posts(AreaLock::area2), 0u);
}

// ---- Both

// Each exit keeps the coordinate it does not set. Through stage 10's eastern way south while the
// Panda lives, the hero stands in the strip above its row, free of the posts, and can only go
// back.
TEST(Stages1011, TheWaysBetweenTheTwoScreensKeepTheHerosOtherCoordinate) {
    struct Case {
        int from;
        double exitX;  // the left side of the exit he takes
        double x;      // where along it he touches it
        int to;
        MapPoint arrives;
    };
    for (const Case& c :
         {Case{10, 1340, 1450, 11, {1450, 60}}, Case{10, 945, 1050, 11, {1050, 60}},
          Case{11, 1350, 1500, 10, {1500, 1020}}, Case{11, 945, 1100, 10, {1100, 1020}}}) {
        SCOPED_TRACE(std::to_string(c.from) + " at " + std::to_string(c.x));
        FarEastRun run(c.from);
        std::shared_ptr<game::MapExit> exit;
        for (const auto& e : exitsOf(run)) {
            if (e->row.toStage == c.to && e->row.area.x == c.exitX) exit = e;
        }
        ASSERT_NE(exit, nullptr);
        run.hero().x = c.x;
        feetOn(run, *exit);
        run.h.step();
        exit.reset();
        untilBack(run);
        EXPECT_EQ(run.w().whatStage, c.to);
        EXPECT_NEAR(run.hero().x, c.arrives.x, 2);
        EXPECT_NEAR(run.hero().y, c.arrives.y, 2);
        run.h.step(60);
        EXPECT_NEAR(run.hero().y, c.arrives.y, 2) << "pushed off where he arrived";
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree({run.hero().x, run.hero().y}));
        if (c.to == 11 && c.exitX == 1340) {
            EXPECT_FALSE(walk.reaches(c.arrives, kFromWest));
            EXPECT_TRUE(walk.reachesRect(c.arrives, run.w().screen.def->exits[0].area));
        }
    }
}

// With the Huge boss beaten the blood moon comes on every visit: stage 10 rises to the hero's
// level with its five daggers at once, stage 11 only once the Panda has fallen.
TEST(Stages1011, UnderTheBloodMoonStageElevenRisesToTheHerosLevelOnlyOnceThePandaIsBeaten) {
    struct Case {
        int stage;
        bool pandaAlive;
        const char* fighter;  // all at the base, drawn low
        std::size_t fighters;
        int level, daggers;
    };
    for (const Case& c : {Case{10, true, "mech", 11, 30, 5}, Case{11, true, "slime", 3, 17, 0},
                          Case{11, false, "slime", 3, 30, 5}}) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.pandaAlive ? " panda alive" : " panda beaten"));
        FarEastRun run;
        platform::rng().script([](int lo, int) { return lo; });
        run.enter(c.stage, WorldRun::record({{"boss", "huge", false},
                                             {"boss", "panda", c.pandaAlive},
                                             {"hero", "level", 30}}));
        ASSERT_TRUE(run.w().screen.bloodMoonOn);
        const auto daggers = run.unitsOfType("dagger");
        EXPECT_EQ(static_cast<int>(daggers.size()), c.daggers);
        for (const auto& d : daggers) EXPECT_EQ(d->level, c.level + 1);  // base + 1..2, drawn low
        const auto fighters = run.unitsOfType(c.fighter);
        EXPECT_EQ(fighters.size(), c.fighters);
        for (const auto& f : fighters) EXPECT_EQ(f->level, c.level);
        if (auto panda = run.boss()) {
            EXPECT_EQ(panda->level, 20);
        }
    }
}

}  // namespace
}  // namespace screens_test
