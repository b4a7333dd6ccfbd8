// What a hit does to a fighting unit, what its death does to the visit, and the unlocks a death
// opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/enemy_death.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/targeting.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/constructors.hpp"
#include "platform/core/random.hpp"

namespace {

using combat_test::CombatTest;
using game::EnemyUnit;

// Gives the cases sturdy guards, a clock that stops on chosen frames, and counts of what a death
// leaves behind: live units, lying loot and flags in the save.
class EnemyDamageTest : public CombatTest {
  protected:
    // 500 health lets a guard survive the small hits here; a test that wants a kill lowers its
    // health first.
    std::shared_ptr<EnemyUnit> guard(double x = 1200, double y = 400) {
        auto g = game::createEnemyGuard(w(), x, y, false);
        g->health = g->maxHealth = 500;
        return g;
    }
    // Passes the amount on as it is, with no attack or defence formula, so a hit of 10 takes
    // exactly 10 health if it lands.
    void hit(EnemyUnit& e, double amount) { game::enemyTakeDamage(w(), e, amount); }
    // Times are counted from the last hit (or mark): at(ms) runs the frames up to the first one
    // at or after that time, so a timer of that delay has fired and one due later has not.
    void mark() { t0 = h.engine().now(); }
    // The 1e-6 is slack for summed frame times: a sum that comes out a hair under the target would
    // otherwise cost one more frame, and the checks one frame apart would fail.
    void at(double ms) {
        while (h.engine().now() < t0 + ms - 1e-6) h.step();
    }
    // Stays 0 until mark() is called, so at() before that would count from the engine's time zero.
    double t0 = 0;
    int liveUnitsOfType(game::UnitType type) {
        int n = 0;
        for (const auto& ref : w().screen.enemyList) {
            auto e = ref.lock();
            // An entry can outlive its unit, hence the null check first. A dying unit still counts
            // until it is removed, since isDead is not looked at.
            n += e && !e->isRemoved() && e->type == type;
        }
        return n;
    }
    // How many items of that key lie in the world (all of them for an empty key).
    int lootLying(const std::string& key = "") {
        int n = 0;
        for (const auto& child : w().layers.worldLayer.lock()->children()) {
            auto* item = game::recordAs<game::LootPickup>(child.get());
            n += item && !item->isRemoved() && (key.empty() || item->lootItem.name == key);
        }
        return n;
    }
    // Reads the written save and not w().gameData, so it shows that a change was saved and not
    // just made in memory.
    bool savedFlag(const char* sub, const char* key) {
        return savedRecord()->at(sub).at(key).get<bool>();
    }
};

TEST_F(EnemyDamageTest, HitsCloserThan130MsApartLandOnce) {
    auto g = guard();
    hit(*g, 10);
    h.advanceMs(100);
    hit(*g, 10);  // inside the guard: no number, no sound, no health
    EXPECT_DOUBLE_EQ(g->health, 490);
    // 130 ms after the hit that landed, but 30 after the refused one. That this hit lands shows a
    // refused hit does not start the wait again.
    h.advanceMs(30);
    hit(*g, 10);
    EXPECT_DOUBLE_EQ(g->health, 480);
    // A caller that must land inside the window opens it itself.
    g->isHittable = true;
    hit(*g, 10);
    EXPECT_DOUBLE_EQ(g->health, 470);
}

TEST_F(EnemyDamageTest, ASurvivorFlashesChasesAndSoundsByItsKind) {
    struct Case {
        const char* constructor;
        const char* sound;
    };
    const Case cases[] = {{"createEnemyGuard", "meat"},
                          {"createEnemyWheel", "metal"},
                          {"createEnemyTrashDark", "garbage"}};
    double x = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constructor);
        // Each unit stands 80 further right, at 1080, 1160 and 1240, so they do not share a spot.
        auto e = game::spawnNamed(w(), c.constructor, x += 80, 400, {.aggressive = false});
        ASSERT_TRUE(e);
        // Leaves plenty over for a hit of 1: the flash, the chase and the sound belong to a
        // survivor, while a killing blow takes another path.
        e->health = 100;
        const int before = played(c.sound);
        hit(*e, 1);
        EXPECT_EQ(played(c.sound), before + 1);
        EXPECT_EQ(e->brightness, 1);
        EXPECT_EQ(e->state, game::EnemyState::chase);
        h.advanceMs(200);
        EXPECT_EQ(e->brightness, 0);
    }
    // A frozen unit keeps its ice's look and makes no sound; a boss keeps its own state.
    auto frozen = guard(900);
    frozen->isFrozen = true;
    const int meat = played("meat");
    hit(*frozen, 1);
    EXPECT_EQ(frozen->brightness, 0);
    EXPECT_EQ(played("meat"), meat);
    auto boss = game::createEnemyGuardian(w(), 800, 600);
    // Set by hand so that a switch to chase, which an ordinary unit makes, would be seen.
    boss->state = game::EnemyState::idle;
    hit(*boss, 1);
    EXPECT_EQ(boss->state, game::EnemyState::idle);
}

TEST_F(EnemyDamageTest, TheKillingBlowsTimeline) {
    auto g = guard();
    // Less than the blow of 10, so the health would be -5 if it were not held at 0.
    g->health = 5;
    const int bombs = played("smallBomb");
    hit(*g, 10);
    mark();
    EXPECT_TRUE(g->isDead);
    EXPECT_EQ(g->health, 0);
    EXPECT_EQ(g->sequence(), "death");
    EXPECT_EQ(g->stateAnim, game::AnimState::death);
    EXPECT_EQ(played("smallBomb"), bombs + 1);
    // While this is up, for 800 ms here, a bomb release spends its stamina and plants nothing.
    EXPECT_TRUE(w().fight.enemyDying);
    EXPECT_FALSE(w().fight.enemyEngaged);
    // Holds the bar itself, so it can still be asked about once the scene has let go of it.
    auto bar = g->healthBarGroup.lock();

    // Two steps are pinned to their frame: the body and the bar go at 100 ms, the unit and the
    // dying flag at 800. In between, the corpse is in the scene but can no longer be touched.
    at(83);
    EXPECT_TRUE(platform::physics().hasBody(*g));
    EXPECT_FALSE(bar->isRemoved());
    at(100);
    EXPECT_FALSE(platform::physics().hasBody(*g));
    EXPECT_TRUE(bar->isRemoved());
    EXPECT_FALSE(g->isRemoved());

    at(783);
    EXPECT_FALSE(g->isRemoved());
    EXPECT_TRUE(w().fight.enemyDying);
    at(800);
    EXPECT_TRUE(g->isRemoved());
    EXPECT_FALSE(w().fight.enemyDying);
    // Dead is dead: later hits change nothing.
    hit(*g, 10);
    EXPECT_EQ(g->health, 0);
}

TEST_F(EnemyDamageTest, ADeathFreesTheTreesItStoodBehind) {
    game::PropRow def{.image = "Test/tree.png", .type = game::PropType::tree, .isTree = true};
    auto tree = game::spawnProp(w(), def, 1200, 380);
    tree->IsTouchingTree = true;
    auto g = guard();
    // The link has two sides, the tree's own flag and the unit's list, and the death must clear
    // both.
    g->currentTrees.push_back(tree);
    g->health = 1;
    hit(*g, 1);
    EXPECT_FALSE(tree->IsTouchingTree);
    EXPECT_TRUE(g->currentTrees.empty());
}

// The current target's death hands the mark to the first live aggressive unit in list order, and
// the engagement follows the units looked at on the way.
TEST_F(EnemyDamageTest, KillingTheTargetMovesItToTheFirstAggressiveUnit) {
    auto target = guard(1000);
    // Second in the list but not aggressive, so the search has to pass over it to reach first.
    // Still alive at the end, it shows that a calm unit does not become the target.
    auto calm = guard(1100);
    auto first = guard(1200);
    auto second = guard(1300);
    for (auto* e : {target.get(), first.get(), second.get()}) e->isAggro = true;
    // The one engaged unit. The mark passing to it keeps enemyEngaged up; once this is lowered,
    // the next death finds no engaged unit and the flag drops.
    first->isEngage = true;
    game::setTarget(w(), target);
    target->isTarget = true;
    target->health = 1;
    hit(*target, 1);
    EXPECT_FALSE(target->isTarget);
    EXPECT_EQ(w().fight.currentTarget.lock(), first);
    EXPECT_TRUE(w().fight.enemyEngaged);

    first->health = second->health = 1;
    first->isEngage = false;
    h.advanceMs(200);
    hit(*first, 1);
    EXPECT_EQ(w().fight.currentTarget.lock(), second);
    EXPECT_FALSE(w().fight.enemyEngaged);
    h.advanceMs(200);
    hit(*second, 1);
    // No aggressive unit is left, so the target ends up empty.
    EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);
    EXPECT_FALSE(w().fight.enemyEngaged);
    (void)calm;
}

TEST_F(EnemyDamageTest, TheOrbsAmountFollowsTheLevelGap) {
    struct Case {
        int enemy, hero, xp, orb;
    };
    // The cases fit four bands of enemy level minus hero level: -5 or less pays 20 percent, -4 and
    // -3 pay 60, -2 to 2 pay the full amount, 3 or more pays 110. Fractions are dropped: 7 at a
    // gap of -4 gives 4.2, so 4, and 25 at a gap of 3 gives 27.5, so 27.
    const Case cases[] = {
        {1, 6, 25, 5},  {1, 20, 25, 5}, {2, 6, 25, 15}, {3, 6, 25, 15},
        {4, 6, 25, 25}, {8, 6, 25, 25}, {9, 6, 25, 27}, {30, 6, 25, 27},
        {5, 6, 7, 7},   {1, 6, 7, 1},   {1, 5, 7, 4},   {10, 6, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::xpOrbAmount(c.enemy, c.hero, c.xp), c.orb)
            << c.enemy << " vs " << c.hero << " xp " << c.xp;
    }
}

TEST_F(EnemyDamageTest, ABossesDeathOpensItsArenaSavesItsKeyAndGivesBackTheScreensMusic) {
    struct Case {
        const char* music;
        const char* back;
    };
    // "earth" comes back as itself, while an empty name and "town" both fall back to "lurking".
    for (const Case& c : {Case{"earth", "earth"}, Case{"", "lurking"}, Case{"town", "lurking"}}) {
        SCOPED_TRACE(c.music);
        w().screen.whatMusic = c.music;
        w().fight.walledUp = w().fight.bossFightMusic = true;
        auto boss = game::createEnemyGuardian(w(), 1200, 600);
        boss->health = 1;
        const int back = played(c.back);
        hit(*boss, 5);
        EXPECT_TRUE(boss->isDead);
        EXPECT_FALSE(w().fight.walledUp);
        EXPECT_FALSE(w().fight.bossFightMusic);
        EXPECT_EQ(played(c.back), back + 1);
        // A beaten boss is saved as false, not true. Nothing here raises the key again, so it is
        // the first pass that shows the change.
        EXPECT_FALSE(savedFlag("boss", "guardian"));
        h.advanceMs(1000);
    }
}

// A ball-tank activator opens its passage and saves it; it pays no experience and leaves the
// target alone, even when it was the target.
TEST_F(EnemyDamageTest, AnActivatorsDeathOpensItsPassageByNumber) {
    struct Case {
        int number;
        const char* blocker;
    };
    const Case cases[] = {{1, "downCenterUp"},
                          {4, "centerUpAboveUpRight"},
                          {7, "ugLeftRight"},
                          {9, "farRightCenterDown"},
                          {12, "ugUpLeftMiddle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto activator = game::createEnemyBallTankActivator(w(), 1200, 400, c.number);
        game::setTarget(w(), activator);
        const int loot = lootLying();
        hit(*activator, 5);
        // Long enough for a reward to show: the story boss's loot is found lying 100 ms after its
        // death, so an unchanged count means nothing dropped.
        h.advanceMs(100);
        EXPECT_TRUE(activator->isDead);
        EXPECT_FALSE(savedFlag("blockers", c.blocker));
        EXPECT_EQ(w().fight.currentTarget.lock(), activator);
        EXPECT_EQ(lootLying(), loot);
        // The death has left the mark on the activator, so it is taken off by hand before the next
        // case.
        game::clearTarget(w());
    }
    // The hub's activator has no number: the hub's own unlock opens its crate.
    int hubUnlocks = 0;
    // Puts a counter in the screen's hook slot, so the test sees the call itself and needs no
    // crate. The counter is captured by reference and must outlive the hook's use.
    w().screen.hooks[static_cast<std::size_t>(game::ScreenHook::unlockAreaOne)] =
        [&](game::World&) { ++hubUnlocks; };
    auto hub = game::createEnemyBallTankActivator(w(), 1200, 400);
    hit(*hub, 5);
    EXPECT_EQ(hubUnlocks, 1);
}

TEST_F(EnemyDamageTest, ASlimeSplitsIntoTwoMinisBesideWhereItFell) {
    auto slime = game::createEnemySlime(w(), 1200, 400, false);
    // Fixes the roll from 10 to 20 at 14 and gives other rolls their low end. The minis then start
    // at 1200 + 14 = 1214 and 400 - 14 = 386.
    platform::rng().script([](int lo, int hi) { return lo == 10 && hi == 20 ? 14 : lo; });
    slime->health = 1;
    hit(*slime, 5);
    mark();
    // The minis come one at a time, at 450 and 500 ms after the blow, so each is checked on the
    // frame before and on its own.
    at(433);
    EXPECT_EQ(liveUnitsOfType(game::UnitType::slimeMini), 0);
    at(450);
    EXPECT_EQ(liveUnitsOfType(game::UnitType::slimeMini), 1);
    at(483);
    EXPECT_EQ(liveUnitsOfType(game::UnitType::slimeMini), 1);
    at(500);
    ASSERT_EQ(liveUnitsOfType(game::UnitType::slimeMini), 2);
    for (const auto& ref : w().screen.enemyList) {
        auto e = ref.lock();
        if (!e || e->type != game::UnitType::slimeMini) continue;
        EXPECT_NEAR(e->initialX, 1214, 0.01);
        EXPECT_NEAR(e->initialY, 386, 0.01);
        EXPECT_TRUE(e->spawnType);
        EXPECT_GE(e->level, 1);
    }
}

TEST_F(EnemyDamageTest, ASlimeFallingAsTheScreenIsLeftLeavesNoMinis) {
    h.advanceMs(500);  // past the arrival, which ends the last screen's leaving
    auto slime = game::createEnemySlime(w(), 1200, 400, false);
    slime->health = 1;
    hit(*slime, 5);
    // Raised after the killing blow, when the slime has already died but its minis are not yet
    // due. 600 ms then covers both of their times.
    app().leavingStage = true;
    h.advanceMs(600);
    EXPECT_EQ(liveUnitsOfType(game::UnitType::slimeMini), 0);
}

TEST_F(EnemyDamageTest, AHealShowsItsNumberShakesTheCameraAndStopsAtTheMaximum) {
    auto boss = game::createEnemyGuardian(w(), 1200, 600);
    boss->isHealing = true;
    // The boss is at full health, so the 50 must add nothing. From 10 the same heal gives 60, and
    // after death it changes nothing.
    game::enemyHeal(w(), *boss, 50);
    EXPECT_DOUBLE_EQ(boss->health, boss->maxHealth);
    EXPECT_FALSE(boss->isHealing);  // the green number took it
    boss->health = 10;
    game::enemyHeal(w(), *boss, 50);
    EXPECT_DOUBLE_EQ(boss->health, 60);
    boss->isDead = true;
    game::enemyHeal(w(), *boss, 50);
    EXPECT_DOUBLE_EQ(boss->health, 60);
}

// ---- The story bosses' first fall ---------------------------------------------------------

struct FirstFallCase {
    const char* constructor;
    const char* counter;
    // The highest counter value at which this test sees the defeat scene start. At bound + 1 the
    // scene counts as past and the boss dies outright.
    int bound;
    const char* scenario;
    const char* pose;
    // A pointer to a member, so that one loop can check a different flag for each boss through
    // bossState.*c.fallen.
    bool game::BossState::*fallen;
};

const FirstFallCase kFirstFalls[] = {
    {"createEnemyBloodKing", "bloodkingStory", 3, "scenarioBloodKing3", "beat",
     &game::BossState::bloodKingDead},
    {"createEnemyHeartHoarder", "hearthhoarderStory", 3, "scenarioHeart3", "beat",
     &game::BossState::heartDead},
    {"createEnemyScavengerBlue", "scavengerStory", 5, "scenarioScavenger5", "down",
     &game::BossState::scavengerDead},
};

TEST_F(EnemyDamageTest, AStoryBossStandsAtOneHealthThroughItsDefeatScene) {
    for (const FirstFallCase& c : kFirstFalls) {
        SCOPED_TRACE(c.constructor);
        w().gameData.set("mapStage", c.counter, c.bound);
        auto boss = game::spawnNamed(w(), c.constructor, 1200, 600, {});
        ASSERT_TRUE(boss);
        const int mystery = played("mystery");
        // 50 more than the boss has, so standing at 1 health comes from the first-fall rule and
        // not from a weak blow.
        hit(*boss, boss->health + 50);
        EXPECT_FALSE(boss->isDead);
        EXPECT_DOUBLE_EQ(boss->health, 1);
        EXPECT_TRUE(boss->isInvinsible);
        EXPECT_TRUE(boss->bossState.*c.fallen);
        EXPECT_EQ(boss->sequence(), c.pose);
        EXPECT_EQ(played("mystery"), mystery + 1);
        EXPECT_EQ(w().screen.whatMusic, "mystery");
        EXPECT_EQ(scenarioRequests(c.scenario), 1);
        // The blow moves the counter on at once, 3 to 4 or 5 to 6, so a further fall would no
        // longer count as the first.
        EXPECT_EQ(w().gameData.integer("mapStage", c.counter), c.bound + 1);
        h.advanceMs(1000);
        EXPECT_FALSE(boss->isDead);
        boss->removeSelf();
    }
}

// The scene's end moves the counter on, saves it and deals the final blow, which kills the boss
// with its reward and saves its key.
TEST_F(EnemyDamageTest, TheDefeatScenesEndDealsTheFinalBlow) {
    w().gameData.set("mapStage", "bloodkingStory", 3);
    auto boss = game::createEnemyBloodKing(w(), 1200, 600);
    // The counter takes two steps: the blow moves it from 3 to 4 in memory alone, and the
    // follow-up moves it to 5 and saves it. The saved value must therefore be unchanged in
    // between.
    const auto before = savedRecord()->at("mapStage").at("bloodkingStory");
    hit(*boss, boss->health + 50);
    EXPECT_EQ(savedRecord()->at("mapStage").at("bloodkingStory"), before);  // not saved yet
    h.advanceMs(500);
    // Called directly in place of playing the scene to its end; this is what deals the final blow.
    game::runStoryBossFollowUps(w());
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(savedRecord()->at("mapStage").at("bloodkingStory"), 5);
    EXPECT_FALSE(savedFlag("boss", "bloodKing"));
    h.advanceMs(100);
    EXPECT_EQ(lootLying("comboLv2"), 1);
    EXPECT_EQ(lootLying("exp"), 1);
}

// Were the boss parked at 1 health with no scene to end, nothing would ever finish it.
TEST_F(EnemyDamageTest, AStoryBossPastItsDefeatSceneDiesAtOnce) {
    for (const FirstFallCase& c : kFirstFalls) {
        SCOPED_TRACE(c.constructor);
        // One past the bound, the value the first fall itself leaves behind.
        w().gameData.set("mapStage", c.counter, c.bound + 1);
        auto boss = game::spawnNamed(w(), c.constructor, 1200, 600, {});
        hit(*boss, boss->health + 50);
        EXPECT_TRUE(boss->isDead);
        EXPECT_EQ(scenarioRequests(c.scenario), 0);
        h.advanceMs(1000);
    }
}

// ---- Unlocks -------------------------------------------------------------------------------

TEST_F(EnemyDamageTest, EachUnlockOpensItsBlockersOnItsOwnTimes) {
    struct Case {
        game::AreaLock list;
        void (*unlock)(game::World&);
        // The bounds of the random delay before the blocker starts to open. goneAt counts from the
        // unlock and includes that delay.
        int unlockFrom, unlockTo;
        double goneAt;
    };
    const Case cases[] = {
        {game::AreaLock::bossArea, game::unlockBossArea, 10, 400, 800},
        {game::AreaLock::area, game::unlockArea, 30, 400, 800},
        {game::AreaLock::area2, game::unlockArea2, 30, 400, 1100},
        {game::AreaLock::blockArea, game::unlockBlockArea, 10, 500, 900},
        {game::AreaLock::smallArea, game::unlockSmallArea, 300, 600, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goneAt);
        // Both sequences show the same single frame. They are there for their names, which tell
        // whether the blocker still waits or is opening.
        game::PropRow def{.image = "Test/blocker.png",
                          .frames = 1,
                          .sequences = {{.name = "idle", .start = 1, .count = 1},
                                        {.name = "unlock", .start = 1, .count = 1}},
                          .body = {game::PropElement::box(6, 4)},
                          .type = game::PropType::blocker,
                          .blocker = true};
        auto blocker = game::spawnProp(w(), def, 1200, 400);
        w().screen.blockerList(c.list).push_back(blocker);
        std::vector<std::pair<int, int>> asked;
        // Notes the range asked for and answers with its upper end, which makes the delay exact:
        // for bossArea it opens at 400 ms and is gone at 800. It holds asked by reference, which
        // lasts for one pass.
        platform::rng().script([&](int lo, int hi) {
            asked.emplace_back(lo, hi);
            return hi;
        });
        const int ridge = played("ridge");
        c.unlock(w());
        mark();
        EXPECT_EQ(played("ridge"), ridge + 1);
        // Dead at once, though it goes on showing idle until the delay is over. The flag marks it
        // as opened; the sequence follows later.
        EXPECT_TRUE(blocker->isDead);
        // The list keeps its entry, dead: a later unlock skips it.
        ASSERT_EQ(w().screen.blockerList(c.list).size(), 1u);
        EXPECT_EQ(w().screen.blockerList(c.list)[0].lock(), blocker);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], std::make_pair(c.unlockFrom, c.unlockTo));
        // One frame before the delay ends, so the pair of checks pins the change to its frame.
        at(c.unlockTo - 17);
        EXPECT_EQ(blocker->sequence(), "idle");
        at(c.unlockTo);
        EXPECT_EQ(blocker->sequence(), "unlock");
        at(c.goneAt - 17);
        EXPECT_FALSE(blocker->isRemoved());
        at(c.goneAt);
        EXPECT_TRUE(blocker->isRemoved());
        // The removal must also take it off the screen's list of map objects. An entry whose
        // object is gone gives null and passes.
        for (const auto& ref : w().screen.mapObjectList) EXPECT_NE(ref.lock(), blocker);
        platform::rng().seed(1);
    }
    // Nothing to open: only the sound.
    const int ridge = played("ridge");
    // What the area list may still hold is the dead entry from the second pass, which has nothing
    // left to open.
    game::unlockArea(w());
    EXPECT_EQ(played("ridge"), ridge + 1);
}

}  // namespace
