// The Ancient's screen (stage 12), the Heart Hoarder's (stage 16) and the camp land above stage 6
// (stage 13) as the save record builds them, their gates closing their ground until their keys
// clear, stage 12's chain of puzzles and the door posts worked as a player works them, and both
// bosses fought down by the hero's sword.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/loot.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/party.hpp"
#include "game/screens/world_graph.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::Direction;
using game::MapPoint;

// A run on one of the three screens, with what their puzzles ask of it.
class PuzzleRun : public StageRun {
  public:
    using StageRun::StageRun;

    std::shared_ptr<game::MapProp> doorPost() {
        auto p = w().screen.leftUpAboveMiddleBlocker.lock();
        return p && !p->isRemoved() ? p : nullptr;
    }
    std::shared_ptr<game::MapProp> blueFire() {
        auto p = std::dynamic_pointer_cast<game::MapProp>(w().screen.blueFireCarried.lock());
        return p && !p->isRemoved() ? p : nullptr;
    }
    // The floor button of that number.
    std::shared_ptr<game::MapProp> button(int number) {
        for (const auto& b : propsNamed("createBgFloorButton")) {
            if (b->number == number) return b;
        }
        return nullptr;
    }
    // The hero put at `p` at rest, and a frame for the world to see him there.
    void stepTo(MapPoint p) {
        hero().x = p.x;
        hero().y = p.y;
        platform::physics().setLinearVelocity(hero(), 0, 0);
        h.step();
    }
    // The plain hook thrown from `from` the way `d` faces; what it catches lands in front of him.
    void hookFrom(MapPoint from, Direction d) {
        static constexpr double kAim[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                              {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        auto& hero = this->hero();
        hero.health = hero.maxHealth;
        hero.stamina = hero.maxStamina;
        hero.direction = d;
        hero.dx = kAim[static_cast<int>(d)][0];
        hero.dy = kAim[static_cast<int>(d)][1];
        w().fight.currentTarget.reset();
        stepTo(from);
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Began});
        game::onHookButton(w(), {.phase = platform::ButtonPhase::Ended});
        h.advanceMs(1200);
    }
    // The prop hooked over to `to`, a pull at a time along one axis, until it lies within
    // `kNear` of it: the hero stands on the line beyond it, at most 100 away, facing it, and it
    // lands 20 in front of him (a pull across lifts it by the height he stands above it, to meet
    // its body, which the next pulls make up).
    static constexpr double kNear = 12, kBodyRise = 25;
    void haul(game::MapProp& prop, MapPoint to) {
        for (int i = 0; i < 20 && !prop.isDead; ++i) {
            const double dx = to.x - prop.x, dy = to.y - prop.y;
            const bool across = std::abs(dx) > kNear;
            if (!across && std::abs(dy) <= kNear) return;
            const double ux = across ? (dx > 0 ? 1 : -1) : 0;
            const double uy = across ? 0 : (dy > 0 ? 1 : -1);
            const double reach = std::min(std::abs(across ? dx : dy) + 20, 100.0);
            const Direction facing = ux > 0   ? Direction::left
                                     : ux < 0 ? Direction::right
                                     : uy > 0 ? Direction::up
                                              : Direction::down;
            hookFrom({prop.x + ux * reach, prop.y + uy * reach - (across ? kBodyRise : 0)}, facing);
        }
    }
    // The foes of the screen stand aside, so that a test of its puzzles meets only them.
    void sendTheAggressiveAway() {
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && !u->isBoss && u->aggressive) u->removeSelf();
        }
        h.step();
    }
};

// ---- Stage 12

TEST(Stages12_16_13, TheAncientsScreenStandsAsItsRecordSaysBeforeAndAfterItsChainAndItsBoss) {
    {
        PuzzleRun run(12, WorldRun::record({{"hero", "level", 30}}));
        auto& w = run.w();
        EXPECT_EQ(w.screen.mapName, "mapFarRightUp");
        EXPECT_EQ(exitsOf(run).size(), 3u);
        ASSERT_TRUE(w.screen.bloodMoonOn);
        auto ancient = run.boss();
        ASSERT_NE(ancient, nullptr);
        EXPECT_EQ(game::unitTypeName(ancient->type), "ancient");
        EXPECT_EQ(ancient->level, 24);
        EXPECT_TRUE(run.markerPulses());
        // The boss wall waits for him to turn; the dungeon gate and the passage row stand.
        EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::blockArea), 2u);
        EXPECT_EQ(run.posts(AreaLock::area), 5u);
        ASSERT_EQ(run.posts(AreaLock::branchArea), 5u);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(run.post(AreaLock::branchArea, i)->number, 8);
        ASSERT_EQ(run.posts(AreaLock::boneArea), 3u);
        EXPECT_EQ(w.screen.boneBlockerNumber, 6);
        // The chain's start: the skull head behind the branches, the hand behind the door post,
        // the rock for button 6 and both buttons, and no fire yet.
        auto skull = run.onlyProp("createBgSkullHeadActivator");
        ASSERT_NE(skull, nullptr);
        EXPECT_DOUBLE_EQ(skull->x, 1510);
        EXPECT_EQ(w.screen.boneNumber, 6);
        auto hand = run.onlyProp("createBgPullableHand");
        ASSERT_NE(hand, nullptr);
        EXPECT_DOUBLE_EQ(hand->y, 1010);
        EXPECT_FALSE(hand->isDead);
        EXPECT_EQ(hand->number, 2);
        ASSERT_NE(run.button(5), nullptr);
        EXPECT_TRUE(run.button(5)->fireBreather);
        ASSERT_NE(run.button(6), nullptr);
        EXPECT_FALSE(run.button(6)->fireBreather);
        auto post = run.doorPost();
        ASSERT_NE(post, nullptr);
        EXPECT_DOUBLE_EQ(post->x, 605);
        EXPECT_DOUBLE_EQ(post->y, 940);
        auto rock = run.onlyProp("createBgPullableRidge");
        ASSERT_NE(rock, nullptr);
        EXPECT_DOUBLE_EQ(rock->x, 1130);
        EXPECT_EQ(run.blueFire(), nullptr);
        EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
        EXPECT_EQ(run.count("createCampEnemyTent3"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        // Under the moon everyone stands at the hero's level and above, daggers among them.
        auto n = run.census();
        EXPECT_EQ(n["dagger"], 5);
        EXPECT_EQ(n["wasp"], 3);
        EXPECT_EQ(n["blaster"], 6);
        EXPECT_EQ(n["tick"], 6);
        EXPECT_EQ(n["summoner"], 2);
        EXPECT_EQ(n["ghoul"], 3);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["rat"], 1);
        for (const auto& ref : w.screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isBoss || !u->hasHealthBar) continue;
            EXPECT_GE(u->level, 30) << game::unitTypeName(u->type);
            EXPECT_LE(u->level, 32) << game::unitTypeName(u->type);
        }
        int idle = 0;
        for (const auto& b : run.unitsOfType("blaster")) idle += b->state == game::EnemyState::idle;
        EXPECT_EQ(idle, 2);
        EXPECT_EQ(run.unplaced(), 0);
        auto fire = w.screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 190);
    }
    // Everything done: the Ancient beaten, the chain worked through, both chests open.
    PuzzleRun run(12, WorldRun::record({{"boss", "ancient", false},
                                        {"blockers", "farRightUpDown", false},
                                        {"blockers", "farRightUpDownKey", false},
                                        {"blockers", "farRightUpLeft", false},
                                        {"blockers", "farRightUpLeftKey", false},
                                        {"blockers", "farRightUpMiddle", false},
                                        {"treasure", "twelve", false},
                                        {"treasure", "secondtwelve", false}}));
    auto& w = run.w();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.markerPulses());
    for (AreaLock lock : {AreaLock::bossArea, AreaLock::blockArea, AreaLock::area,
                          AreaLock::branchArea, AreaLock::boneArea}) {
        EXPECT_FALSE(run.lockDefined(lock)) << game::nameIn(game::kLockFunctionNames, lock);
    }
    EXPECT_EQ(run.count("createBgSkullHeadActivator"), 0u);
    EXPECT_EQ(w.screen.boneNumber, 0);
    // The hand stands spent on the fire button's place under its fire; the rock on button 6's.
    auto hand = run.onlyProp("createBgPullableHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_DOUBLE_EQ(hand->x, 750);
    EXPECT_DOUBLE_EQ(hand->y, 410);
    EXPECT_TRUE(hand->isDead);
    auto fire = run.blueFire();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(fire->y, 385);
    EXPECT_EQ(fire->number, 5);
    EXPECT_EQ(run.count("createBgFloorButton"), 0u);
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_EQ(run.count("createBgCratesmallBlocker"), 0u);
    auto rock = run.onlyProp("createBgPullableRidge");
    ASSERT_NE(rock, nullptr);
    EXPECT_DOUBLE_EQ(rock->x, 750);
    EXPECT_DOUBLE_EQ(rock->y, 920);
    EXPECT_TRUE(rock->isDead);
    EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 0u);
    EXPECT_EQ(run.count("createCampEnemyTent3"), 1u);
    EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
}

// The hand and the fire button, or the spent hand and the blue fire, by the fire button's key
// alone: the branches standing or burnt change nothing of them.
TEST(Stages12_16_13, TheBlueFirePuzzleStandsByItsKeyAloneWhetherOrNotTheBranchesStand) {
    for (const bool key : {true, false}) {
        for (const bool branches : {true, false}) {
            SCOPED_TRACE(std::string("farRightUpDownKey ") + (key ? "true" : "false") +
                         ", farRightUpDown " + (branches ? "true" : "false"));
            PuzzleRun run(12, WorldRun::record({{"blockers", "farRightUpDownKey", key},
                                                {"blockers", "farRightUpDown", branches}}));
            EXPECT_EQ(run.posts(AreaLock::branchArea), branches ? 5u : 0u);
            auto hand = run.onlyProp("createBgPullableHand");
            ASSERT_NE(hand, nullptr);
            EXPECT_DOUBLE_EQ(hand->x, key ? 605 : 750);
            EXPECT_DOUBLE_EQ(hand->y, key ? 1010 : 410);
            EXPECT_EQ(hand->isDead, !key);
            EXPECT_EQ(hand->number, key ? 2 : 1);
            EXPECT_EQ(run.button(5) != nullptr, key);
            auto fire = run.blueFire();
            ASSERT_EQ(fire != nullptr, !key);
            if (fire) {
                EXPECT_DOUBLE_EQ(fire->x, 750);
                EXPECT_FALSE(fire->isCarried);
            }
            // The door post's puzzle is its own.
            EXPECT_NE(run.doorPost(), nullptr);
            EXPECT_NE(run.button(6), nullptr);
        }
    }
}

TEST(Stages12_16_13, ABoneSoulTakenAndNotYetUsedNamesTheBoneGateAndIsCarriedAgain) {
    struct Case {
        const char* what;
        bool gate, key;
        int souls;
        int boneNumber;
        bool skull, carried;
    };
    for (const Case& c :
         {Case{"the skull head stands", true, true, 0, 6, true, false},
          Case{"the soul taken, held", true, false, 1, 6, false, true},
          Case{"the soul taken and spent elsewhere", true, false, 0, 6, false, false},
          Case{"the gate opened", false, false, 0, 0, false, false}}) {
        SCOPED_TRACE(c.what);
        PuzzleRun run(12, WorldRun::record({{"blockers", "farRightUpLeft", c.gate},
                                            {"blockers", "farRightUpLeftKey", c.key},
                                            {"keyItems", "boneSoul", c.souls}}));
        EXPECT_EQ(run.w().screen.boneNumber, c.boneNumber);
        EXPECT_EQ(run.count("createBgSkullHeadActivator"), c.skull ? 1u : 0u);
        EXPECT_EQ(run.posts(AreaLock::boneArea), c.gate ? 3u : 0u);
        run.h.step(2);
        EXPECT_EQ(run.w().party.boneSoulCarriedisCarried, c.carried);
    }
}

// The hero on floor button 6 only makes the post show itself opening; it keeps its body, and
// closes again when he steps off. The fire button only breathes fire at him.
TEST(Stages12_16_13, TheHeroAloneOnAButtonOpensNothing) {
    for (const int stage : {12, 13}) {
        SCOPED_TRACE(stage);
        PuzzleRun run(stage);
        auto& w = run.w();
        const int number = stage == 12 ? 6 : 2;
        auto button = run.button(number);
        auto post = run.doorPost();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(post, nullptr);
        auto& physics = platform::physics();
        physics.simulateCollision(platform::CollisionPhase::Began, run.hero(), game::kFeet, *button,
                                  1);
        run.h.step();
        EXPECT_EQ(button->sequence(), "pressed");
        EXPECT_EQ(post->sequence(), "unlock");
        run.h.advanceMs(1000);
        EXPECT_FALSE(post->isRemoved());
        EXPECT_TRUE(physics.hasBody(*post));
        physics.simulateCollision(platform::CollisionPhase::Ended, run.hero(), game::kFeet, *button,
                                  1);
        run.h.step();
        EXPECT_EQ(post->sequence(), "lock");
        EXPECT_EQ(button->sequence(), "floor");
        EXPECT_TRUE(
            w.gameData.flag("blockers", stage == 12 ? "farRightUpMiddle" : "leftUpAboveLeft"));
    }
}

// Stage 12's chain as the player meets it, each step's key saved as it is taken: the rock hooked
// onto floor button 6 opens the door post, the stone hand behind it hooked onto fire button 5
// makes blue fire 5, the fire burns the branch gate, a thawed lava opens it for good, the skull
// head behind it leaves the bone soul, and the soul opens the bone gate into the Ancient's lair.
TEST(Stages12_16_13, TheAncientsChainSolvedStepByStepOpensHisLairWithEveryKeySaved) {
    PuzzleRun run(
        12, WorldRun::record(
                {{"ability", "hook", true}, {"ability", "freeze", true}, {"hero", "level", 30}}));
    run.useRealScenarios();
    run.sendTheAggressiveAway();
    const MapPoint fromTen{1400, 1020}, behindThePost{605, 943}, corner{1540, 120}, lair{300, 640};
    {
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.reaches(fromTen, {750, 960}));   // button 6
        EXPECT_TRUE(walk.reaches(fromTen, {750, 450}));   // the fire button
        EXPECT_TRUE(walk.reaches(fromTen, {1130, 570}));  // the rock
        EXPECT_FALSE(walk.reaches(fromTen, behindThePost));
        EXPECT_FALSE(walk.reaches(fromTen, corner));
        EXPECT_FALSE(walk.reaches(fromTen, lair));
    }

    // 1. The rock, west, south, west again, and down across button 6.
    auto rock = run.onlyProp("createBgPullableRidge");
    ASSERT_NE(rock, nullptr);
    run.haul(*rock, {820, 530});
    run.haul(*rock, {820, 850});
    run.haul(*rock, {750, 850});
    EXPECT_NEAR(rock->x, 750, PuzzleRun::kNear);
    EXPECT_NEAR(rock->y, 850, PuzzleRun::kNear);
    ASSERT_TRUE(run.w().gameData.flag("blockers", "farRightUpMiddle"));
    run.haul(*rock, {750, 940});
    ASSERT_TRUE(rock->isDead);
    EXPECT_NEAR(rock->y, 910, 1);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightUpMiddle"));
    EXPECT_EQ(run.saved("blockers", "farRightUpMiddle"), false);
    run.h.advanceMs(400);
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, behindThePost));

    // 2. The hand, up the passage past the wall box, and east across the fire button.
    auto hand = run.onlyProp("createBgPullableHand");
    ASSERT_NE(hand, nullptr);
    run.haul(*hand, {605, 470});
    EXPECT_NEAR(hand->y, 470, PuzzleRun::kNear);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightUpDownKey"));
    run.haul(*hand, {800, 470});
    ASSERT_TRUE(hand->isDead);
    EXPECT_NEAR(hand->x, 750, 1);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightUpDownKey"));
    EXPECT_EQ(run.saved("blockers", "farRightUpDownKey"), false);
    run.h.advanceMs(400);
    auto fire = run.blueFire();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(fire->x, 750);
    EXPECT_DOUBLE_EQ(fire->y, 385);
    EXPECT_EQ(fire->number, 5);

    // Left now, the screen comes back as the two keys say.
    fire.reset();
    hand.reset();
    rock.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_EQ(run.count("createBgFloorButton"), 0u);
    fire = run.blueFire();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(run.posts(AreaLock::branchArea), 5u);

    // 3. The fire goes with the robot after a talk with it, and burns the branches; a lava
    // frozen and thawed opens the corner for good.
    run.sendTheAggressiveAway();
    run.talkAt(*fire);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::blueFire);
    run.readThrough();
    run.h.step(2);
    EXPECT_TRUE(run.w().party.blueFireCarriedisCarried);
    run.talkAt(*run.post(AreaLock::branchArea, 0));
    run.readThrough();
    run.h.advanceMs(500);
    EXPECT_TRUE(fire->isRemoved());
    auto lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 5u);
    for (const auto& l : lava) EXPECT_EQ(l->number, 8);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "farRightUpDown"));
    game::freezeEnemy(run.w(), *lava.front(), 1000);
    run.h.advanceMs(1100);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightUpDown"));
    EXPECT_EQ(run.saved("blockers", "farRightUpDown"), false);
    lava.clear();
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, corner));

    // 4. Seven blows break the skull head; its bone soul, taken, is carried and saved.
    auto skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, {skull->x - 24, skull->y + 2}));
    run.strikeDown(*skull, 12);
    ASSERT_TRUE(skull->isDead);
    run.h.advanceMs(900);
    EXPECT_TRUE(skull->isRemoved());
    run.h.advanceMs(1500);  // the soul hops out and lands
    auto soul = run.loot("boneSoul");
    ASSERT_NE(soul, nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, {soul->x, soul->y}));
    run.stepTo({soul->x, soul->y});
    run.h.advanceMs(500);
    soul.reset();
    run.readThrough();
    EXPECT_EQ(run.w().gameData.integer("keyItems", "boneSoul"), 1);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightUpLeftKey"));
    EXPECT_EQ(run.saved("blockers", "farRightUpLeftKey"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 1);
    run.h.step(2);
    EXPECT_TRUE(run.w().party.boneSoulCarriedisCarried);

    // Left with the soul, it comes back with the robot and the gate still knows it.
    skull.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.count("createBgSkullHeadActivator"), 0u);
    EXPECT_EQ(run.w().screen.boneNumber, 6);
    EXPECT_TRUE(run.w().party.boneSoulCarriedisCarried);

    // 5. The soul given to the bone gate opens it, and the lair with it.
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(fromTen, lair));
    run.sendTheAggressiveAway();
    run.talkAt(*run.post(AreaLock::boneArea, 1));
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::boneBlocker);
    run.readThrough();
    EXPECT_FALSE(run.w().gameData.flag("blockers", "farRightUpLeft"));
    EXPECT_EQ(run.saved("blockers", "farRightUpLeft"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 0);
    run.h.advanceMs(800);
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, lair));

    run.leaveAndComeBack();
    EXPECT_FALSE(run.lockDefined(AreaLock::boneArea));
    EXPECT_FALSE(run.lockDefined(AreaLock::branchArea));
    EXPECT_EQ(run.w().screen.boneNumber, 0);
    EXPECT_FALSE(run.w().party.boneSoulCarriedisCarried);
    EXPECT_NE(run.blueFire(), nullptr);  // the fire stays on its hand for good
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTen, lair));
}

// While the Ancient lives his dungeon entrance and the passage up to stage 16 are shut from the
// first frame, before any fight; the way back to stage 10 stays open.
TEST(Stages12_16_13, WhileTheAncientLivesHisDungeonAndThePassageNorthAreShut) {
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "the Ancient alive" : "the Ancient beaten");
        PuzzleRun run(12, WorldRun::record(
                              {{"boss", "ancient", alive}, {"blockers", "farRightUpLeft", false}}));
        const BuiltWalk walk(run.w());
        const MapPoint fromTen{1400, 1020}, fromBelow{200, 940};
        EXPECT_TRUE(walk.standsFree(fromBelow));
        EXPECT_TRUE(walk.reachesRect(fromTen, run.exitTo(10)));
        EXPECT_EQ(walk.reachesRect(fromTen, run.exitTo(16)), !alive);
        EXPECT_EQ(walk.reachesRect(fromTen, run.exitTo(24)), !alive);
        EXPECT_EQ(walk.reachesRect(fromBelow, run.exitTo(24)), !alive);
        EXPECT_TRUE(walk.reaches(fromBelow, fromTen));
    }
}

// Each boss turns on the hero where he waits: its wall closes its ground round them both, the
// sword brings it down, and its death opens the wall (and on stage 12 the dungeon and the
// passage north), clears its key and leaves its drop.
TEST(Stages12_16_13, EachBossFoughtDownByTheSwordOpensItsGroundAndStaysBeaten) {
    struct Case {
        int stage;
        const char* key;
        MapPoint heroAt;
        std::size_t wall;
        const char* opened;  // the gate opened before the fight
        const char* drop;    // an item of the inventory
        bool wallStaysDefined;
    };
    for (const Case& c : {Case{12, "ancient", {300, 620}, 5, "farRightUpLeft", "amethyst", false},
                          Case{16, "heart", {900, 300}, 2, "farRightUpAboveUp", "heart", true}}) {
        SCOPED_TRACE(c.key);
        PuzzleRun run(c.stage,
                      WorldRun::record({{"hero", "level", 40}, {"blockers", c.opened, false}}));
        run.useRealScenarios();
        auto& w = run.w();
        auto boss = run.boss();
        ASSERT_NE(boss, nullptr);
        run.stepTo(c.heroAt);
        game::setAggro(w, *boss, true);
        run.h.step(2);
        ASSERT_EQ(run.posts(AreaLock::bossArea), c.wall);
        EXPECT_FALSE(w.fight.walledUp);
        for (const game::ExitRow& e : w.screen.def->exits) {
            EXPECT_FALSE(BuiltWalk(w).reachesRect(c.heroAt, e.area)) << "to " << e.toStage;
        }

        // The whole of its health, blow by blow, its scenes read as they come.
        EXPECT_DOUBLE_EQ(boss->health, boss->maxHealth);
        for (int round = 0; round < 4 && !boss->isDead; ++round) {
            run.strikeDown(*boss, 500);
            if (run.ctx().story.isRunning()) run.readThrough();
            run.h.advanceMs(500);
        }
        ASSERT_TRUE(boss->isDead);
        EXPECT_FALSE(w.gameData.flag("boss", c.key));
        EXPECT_EQ(run.saved("boss", c.key), false);
        run.h.advanceMs(1200);
        if (run.ctx().story.isRunning()) run.readThrough();
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::blockArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::area), 0u);
        EXPECT_GE(w.gameData.integer("inventory", c.drop), 1) << c.drop;
        const MapPoint here{run.hero().x, run.hero().y};
        for (const game::ExitRow& e : w.screen.def->exits) {
            EXPECT_TRUE(BuiltWalk(w).reachesRect(here, e.area)) << "to " << e.toStage;
        }

        boss.reset();
        run.leaveAndComeBack();
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.wallStaysDefined);
        EXPECT_FALSE(run.lockDefined(AreaLock::blockArea));
    }
}

// ---- Stage 16

TEST(Stages12_16_13, TheHeartHoardersScreenStandsWithItsArenaShutUntilTheCircuitComes) {
    {
        PuzzleRun run(16, WorldRun::record({{"hero", "level", 30}}));
        auto& w = run.w();
        EXPECT_EQ(w.screen.mapName, "mapFarRightUpAbove");
        ASSERT_TRUE(w.screen.bloodMoonOn);
        auto heart = run.boss();
        ASSERT_NE(heart, nullptr);
        EXPECT_EQ(game::unitTypeName(heart->type), "heart");
        EXPECT_EQ(heart->level, 26);
        EXPECT_TRUE(run.markerPulses());
        EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::smallArea), 2u);
        auto activator = run.onlyProp("createBgCircuitActivator");
        ASSERT_NE(activator, nullptr);
        EXPECT_EQ(activator->type, WorldRun::propKind("energizedCircuitActivator"));
        auto n = run.census();
        EXPECT_EQ(n["dagger"], 6);
        EXPECT_EQ(n["mech"], 5 + 3);  // the field's and the camps' guards
        EXPECT_EQ(n["assassin"], 4);
        EXPECT_EQ(n["shotGunDark"], 3);
        EXPECT_EQ(n["blaster"], 3);
        EXPECT_EQ(n["blob"], 2);
        EXPECT_EQ(n["spitter"], 2);
        EXPECT_EQ(n["warden"], 2);
        EXPECT_EQ(n["guardDark"], 1);
        EXPECT_EQ(n["trashRed"], 1);
        EXPECT_EQ(n["fox"] + n["rat"], 0);
        for (const auto& ref : w.screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isBoss || !u->hasHealthBar) continue;
            EXPECT_GE(u->level, 30) << game::unitTypeName(u->type);
            EXPECT_LE(u->level, 32) << game::unitTypeName(u->type);
        }
        int idle = 0;
        for (const auto& m : run.unitsOfType("mech")) idle += m->state == game::EnemyState::idle;
        EXPECT_EQ(idle, 3);
        EXPECT_EQ(run.count("createCampEnemyTent3"), 2u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        EXPECT_EQ(run.unplaced(), 0);
    }
    // The Heart Hoarder beaten: his wall is still defined, with nobody to raise it.
    PuzzleRun run(16, WorldRun::record({{"boss", "heart", false},
                                        {"blockers", "farRightUpAboveUp", false},
                                        {"treasure", "sixteen", false},
                                        {"treasure", "secondsixteen", false}}));
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.markerPulses());
    EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::smallArea));
    EXPECT_EQ(run.count("createBgCircuitActivator"), 1u);
    EXPECT_EQ(run.census()["mech"], 5);
    EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 0u);
}

TEST(Stages12_16_13, OnlyAnEnergizedCircuitOpensTheHeartHoardersPassage) {
    PuzzleRun run(16);
    run.useRealScenarios();
    run.sendTheAggressiveAway();
    auto& w = run.w();
    const MapPoint fromTwelve{1100, 1020}, arena{900, 200};
    EXPECT_FALSE(BuiltWalk(w).reaches(fromTwelve, arena));
    auto activator = run.onlyProp("createBgCircuitActivator");
    ASSERT_NE(activator, nullptr);
    EXPECT_TRUE(BuiltWalk(w).reaches(fromTwelve, {activator->x, activator->y + 20}));

    // The plain circuit a new game carries is not enough: the activator only says so.
    run.talkAt(*activator);
    EXPECT_EQ(w.story.talkingTo, game::TalkTarget::energizedCircuitActivator);
    run.readThrough();
    EXPECT_EQ(w.gameData.integer("mapStage", "tutorialStory"), 16);
    EXPECT_TRUE(w.gameData.flag("blockers", "farRightUpAboveUp"));
    EXPECT_EQ(run.posts(AreaLock::smallArea), 2u);

    w.gameData.set("keyItems", "energizedCircuit", 1);
    run.talkAt(*activator);
    run.readThrough();
    EXPECT_FALSE(w.gameData.flag("blockers", "farRightUpAboveUp"));
    EXPECT_EQ(run.saved("blockers", "farRightUpAboveUp"), false);
    EXPECT_EQ(run.saved("keyItems", "energizedCircuit"), 0);
    run.h.advanceMs(1300);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(BuiltWalk(w).reaches(fromTwelve, arena));

    activator.reset();
    run.leaveAndComeBack();
    EXPECT_FALSE(run.lockDefined(AreaLock::smallArea));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTwelve, arena));
}

// ---- Stage 13

TEST(Stages12_16_13, TheCampLandStandsWithItsDoorPostAndRidgeGateWhileTheirKeysHold) {
    {
        PuzzleRun run(13);
        auto& w = run.w();
        EXPECT_EQ(w.screen.mapName, "mapLeftUpAbove");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        EXPECT_FALSE(w.screen.bloodMoonOn);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::area), 7u);
        auto post = run.doorPost();
        ASSERT_NE(post, nullptr);
        EXPECT_DOUBLE_EQ(post->x, 1038);
        ASSERT_NE(run.button(2), nullptr);
        auto rock = run.onlyProp("createBgPullableRidge");
        ASSERT_NE(rock, nullptr);
        EXPECT_DOUBLE_EQ(rock->x, 660);
        EXPECT_FALSE(rock->isDead);
        EXPECT_EQ(run.count("createBgPoleTank"), 1u);
        auto tanks = run.unitsOfType("ballTankActivator");
        ASSERT_EQ(tanks.size(), 1u);
        EXPECT_EQ(tanks.front()->number, 10);
        EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
        auto n = run.census();
        EXPECT_EQ(n["toad"], 4);
        EXPECT_EQ(n["hunter"], 3 + 4);
        EXPECT_EQ(n["tooth"], 3);
        EXPECT_EQ(n["warrior"], 2 + 4);
        EXPECT_EQ(n["eyeBall"], 1);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["rat"], 1);
        for (const auto& ref : w.screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isBoss || !u->aggressive) continue;
            EXPECT_GE(u->level, 10) << game::unitTypeName(u->type);
            EXPECT_LE(u->level, 11) << game::unitTypeName(u->type);
        }
        EXPECT_EQ(run.count("createCampEnemyTent1Dark") + run.count("createCampEnemyTent2Dark") +
                      run.count("createCampEnemyTent3"),
                  3u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        EXPECT_EQ(run.unplaced(), 0);
        auto fire = w.screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1020);
    }
    PuzzleRun run(13, WorldRun::record({{"blockers", "leftUpAboveLeft", false},
                                        {"blockers", "leftUpAboveUp", false},
                                        {"treasure", "thirteen", false},
                                        {"treasure", "secondthirteen", false}}));
    EXPECT_FALSE(run.lockDefined(AreaLock::area));
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_EQ(run.count("createBgFloorButton"), 0u);
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(run.unitsOfType("ballTankActivator").empty());
    auto rock = run.onlyProp("createBgPullableRidge");
    ASSERT_NE(rock, nullptr);
    EXPECT_DOUBLE_EQ(rock->x, 1040);
    EXPECT_DOUBLE_EQ(rock->y, 530);
    EXPECT_TRUE(rock->isDead);
    auto n = run.census();
    EXPECT_EQ(n["hunter"], 3);
    EXPECT_EQ(n["warrior"], 2);
    EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 0u);
}

// The ridge splits the screen; its one gap is the door post. From the south the hero goes round
// by stage 14 into the dungeon's corner, strikes the pole tank's enemy down to open the ridge
// gate, and from the middle hooks the rock onto button 2, which opens the door post for good.
TEST(Stages12_16_13, ThePoleTankAndTheRockOnButtonTwoOpenTheCampLandsWaysForGood) {
    PuzzleRun run(13, WorldRun::record({{"ability", "hook", true}}));
    run.sendTheAggressiveAway();
    auto& w = run.w();
    const MapPoint fromSix{567, 1010}, fromFourteenHigh{1580, 110}, middle{700, 560};
    {
        const BuiltWalk walk(w);
        EXPECT_TRUE(walk.reachesRect(fromSix, run.exitTo(6)));
        EXPECT_FALSE(walk.reaches(fromSix, middle));
        EXPECT_FALSE(walk.reaches(fromFourteenHigh, middle));
        EXPECT_TRUE(walk.reachesRect(fromFourteenHigh, run.exitTo(21)));
    }
    // Every way off the screen stays open from every way in, whatever stands.
    for (const MapPoint& from : {fromSix, fromFourteenHigh}) {
        bool any = false;
        for (const game::ExitRow& e : w.screen.def->exits) {
            any = any || BuiltWalk(w).reachesRect(from, e.area);
        }
        EXPECT_TRUE(any);
    }

    auto tanks = run.unitsOfType("ballTankActivator");
    ASSERT_EQ(tanks.size(), 1u);
    auto tank = tanks.front();
    EXPECT_TRUE(BuiltWalk(w).reaches(fromFourteenHigh, {tank->x - 22, tank->y + 6}, 10));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_FALSE(w.gameData.flag("blockers", "leftUpAboveUp"));
    EXPECT_EQ(run.saved("blockers", "leftUpAboveUp"), false);
    run.h.advanceMs(900);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_TRUE(BuiltWalk(w).reaches(fromFourteenHigh, middle));
    EXPECT_FALSE(BuiltWalk(w).reaches(fromSix, middle));

    auto rock = run.onlyProp("createBgPullableRidge");
    ASSERT_NE(rock, nullptr);
    run.haul(*rock, {660, 530});
    run.haul(*rock, {960, 530});
    EXPECT_TRUE(w.gameData.flag("blockers", "leftUpAboveLeft"));
    run.haul(*rock, {1060, 530});
    ASSERT_TRUE(rock->isDead);
    EXPECT_FALSE(w.gameData.flag("blockers", "leftUpAboveLeft"));
    EXPECT_EQ(run.saved("blockers", "leftUpAboveLeft"), false);
    run.h.advanceMs(400);
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_TRUE(BuiltWalk(w).reaches(fromSix, middle));
    EXPECT_TRUE(BuiltWalk(w).reaches(fromSix, {1400, 120}));

    tank.reset();
    rock.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.doorPost(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::area));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromSix, {1400, 120}));
}

}  // namespace
}  // namespace screens_test
