// The conventions every move is built from: guards and their lines, keyed steps and what a
// later step under the same key does to the table, probes, and watchers that end with their
// owner, their own answer or the screen.
#include "game/bosses/boss_moves.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "boss_fixture.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace {

using boss_test::BossTest;

class BossMovesTest : public BossTest {};

TEST_F(BossMovesTest, AGuardSaysItsLineWhenTheBossTheHeroOrTheScreenFailIt) {
    auto b = boss("medium", 150);
    EXPECT_TRUE(game::guardHolds(w(), *b, game::kStartGuard));
    b->isDead = true;
    EXPECT_TRUE(game::guardHolds(w(), *b, game::kStartGuard));  // a start asks only presence
    EXPECT_FALSE(game::guardHolds(w(), *b, {.bossAlive = true}));
    EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 1);
    b->isDead = false;
    hero().isDead = true;
    EXPECT_FALSE(game::guardHolds(w(), *b, {.heroAlive = true, .line = "hero down"}));
    EXPECT_EQ(h.log().count("hero down"), 1);
    hero().isDead = false;
    app().leavingStage = true;
    EXPECT_FALSE(game::guardHolds(w(), *b, {.notLeaving = true, .line = nullptr}));
    app().leavingStage = false;
    b->bossState.heartDead = true;
    EXPECT_FALSE(game::guardHolds(w(), *b, {.notFallen = true, .line = nullptr}));
    EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 1);
}

// A later step under a key takes the table's entry: the game's pause then holds only it, and the
// earlier one runs on. A step whose boss has died logs its own line and does nothing.
TEST_F(BossMovesTest, KeyedStepsReplaceTheirEntryAndAskTheirGuardWhenDue) {
    auto b = boss("medium", 150);
    int first = 0, second = 0;
    game::bossStep(w(), *b, "medium3", 200, [&first](game::World&, game::EnemyUnit&) { ++first; });
    game::bossStep(w(), *b, "medium3", 200,
                   [&second](game::World&, game::EnemyUnit&) { ++second; });
    EXPECT_EQ(b->timers->size(), 1u);
    b->timers->pauseAll();
    h.advanceMs(300);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    b->timers->resumeAll();
    h.advanceMs(300);
    EXPECT_EQ(second, 1);

    game::bossStep(w(), *b, "medium", 100, [&first](game::World&, game::EnemyUnit&) { ++first; },
                   {.hero = false, .bossAlive = true, .line = "Boss missing or dead after vanish"});
    b->isDead = true;
    h.advanceMs(150);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(h.log().count("Boss missing or dead after vanish"), 1);
}

// A probe ahead of the boss tells its step whether the hero's hurt box touched it while he was
// hittable, and is gone by then.
TEST_F(BossMovesTest, AProbeTellsWhetherTheHeroWasWithinReach) {
    for (bool touches : {true, false}) {
        SCOPED_TRACE(touches);
        auto b = boss("medium", 40);
        int told = -1;
        const double dx = touches ? -20 : 40;  // over the hero, or beyond the boss
        game::probeAhead(w(), *b, {.dx = dx, .dy = -10, .width = 30, .height = 20}, "panda1",
                         [&told](game::World&, game::EnemyUnit&, bool t) { told = t; });
        auto probe = one("bossProbe");
        ASSERT_NE(probe, nullptr);
        EXPECT_DOUBLE_EQ(probe->x, b->x + dx);
        if (touches) touchHero(*probe);
        h.advanceMs(120);
        EXPECT_EQ(told, touches ? 1 : 0);
        EXPECT_TRUE(probe->isRemoved());
        b->removeSelf();
        h.step();
    }
}

// A watcher runs every frame until it says stop, its owner goes or the screen is being left.
TEST_F(BossMovesTest, AWatcherEndsWithItsOwnerItsAnswerOrTheScreen) {
    auto b = boss("medium", 150);
    int byAnswer = 0, byOwner = 0, byLeaving = 0;
    game::watchEachFrame(w(), *b, [&byAnswer](game::World&) { return ++byAnswer < 3; });
    auto rock = platform::newRect(*w().layers.worldLayer.lock(), 0, 0, 4, 4);
    game::watchEachFrame(w(), *rock, [&byOwner](game::World&) { return ++byOwner > 0; });
    game::watchEachFrame(w(), *b, [&byLeaving](game::World&) { return ++byLeaving > 0; });
    h.step(5);
    EXPECT_EQ(byAnswer, 3);
    EXPECT_EQ(byOwner, 5);
    rock->removeSelf();
    h.step(2);
    EXPECT_EQ(byOwner, 5);
    app().leavingStage = true;
    const int before = byLeaving;
    h.step(2);
    EXPECT_EQ(byLeaving, before);
    app().leavingStage = false;
    h.step(2);
    EXPECT_EQ(byLeaving, before);  // gone for good
}

}  // namespace
