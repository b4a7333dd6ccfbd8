// The guardian: its aimed blasts, its ground beams and its phase-2 teleport barrage.
#include <gtest/gtest.h>

#include "boss_fixture.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/time/frame_listeners.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

class GuardianTest : public BossMoveTest {};

// The ring's box hurts from 200 to 600 ms, the beam's from the start to 900 ms; both lie from
// the boss towards the hero. Any other kind does nothing but say so.
TEST_F(GuardianTest, TheRingHurtsFrom200MsTheBeamAtOnce) {
    auto b = boss("guardian", -100);
    plainBlows(*b);
    start();
    game::runBossMove(w(), *b, MoveId::bossBeam, {.variant = game::Variant::ring});
    auto box = one("bossHitBox");
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->rotation, 0);
    EXPECT_DOUBLE_EQ(box->anchorX, 0);
    EXPECT_FALSE(platform::physics().hasBody(*box));
    to(180);
    EXPECT_FALSE(platform::physics().hasBody(*box));
    double full = hero().health;
    to(220);
    touchHero(*box);
    EXPECT_LT(hero().health, full);
    to(610);
    EXPECT_TRUE(box->isRemoved());

    h.advanceMs(400);
    start();
    game::runBossMove(w(), *b, MoveId::bossBeam, {.variant = game::Variant::beam});
    box = one("bossHitBox");
    full = hero().health;
    touchHero(*box);
    EXPECT_LT(hero().health, full);
    to(880);
    EXPECT_FALSE(box->isRemoved());
    to(920);
    EXPECT_TRUE(box->isRemoved());

    game::runBossMove(w(), *b, MoveId::bossBeam,
                      {.variant = game::Variant::stomp});  // neither beam nor ring
    EXPECT_EQ(h.log().count("Invalid animation type. Use 'beam' or 'ring'."), 1);
}

// Four beams each side of where the boss stood; a ground beam shows 1000 ms and hurts for 700.
TEST_F(GuardianTest, GroundBeamsFourASideHurtingForTheirFirst700Ms) {
    platform::rng().script([](int lo, int) { return lo; });
    auto b = boss("guardian", -100);
    const double x = b->x;
    start();
    game::runBossMove(w(), *b, MoveId::bossBeamDown);
    to(650);
    auto beams = all("Characters/EnemyEffects/beamDown.png");
    ASSERT_EQ(beams.size(), 8U);
    int left = 0;
    for (const auto& s : beams) left += s->x < x ? 1 : 0;
    EXPECT_EQ(left, 4);
    const auto first = all("bossHitBox").front();
    to(680);
    EXPECT_FALSE(first->isRemoved());
    to(720);
    EXPECT_TRUE(first->isRemoved());
}

// Where it comes back: of the four diagonals beside the hero, held inside the map, the one
// nearest its home. With its home to his lower left, at (hx - 40, hy + 40); near the map's top
// edge the diagonals above him are held at y 50.
TEST_F(GuardianTest, TheBarrageComesBackBesideTheHeroOnTheSideOfItsHome) {
    struct Case {
        double homeDx, homeDy, heroY, x, y;
    };
    for (const Case& c : {Case{-300, 300, 300, -40, 40}, Case{300, -300, 300, 40, -40},
                          Case{300, -300, 60, 40, -10}}) {
        hero().y = c.heroY;
        auto b = boss("guardian", -100);
        b->initialX = hero().x + c.homeDx;
        b->initialY = hero().y + c.homeDy;
        start();
        game::runBossMove(w(), *b, MoveId::bossGuardianTeleportBarrage);
        EXPECT_TRUE(b->isInvinsible);
        to(620);
        EXPECT_FALSE(b->isInvinsible);
        EXPECT_DOUBLE_EQ(b->x, hero().x + c.x);
        EXPECT_DOUBLE_EQ(b->y, hero().y + c.y);
        b->removeSelf();
        h.advanceMs(1000);
    }
    EXPECT_EQ(h.log().count("Map bounds: minX=50, maxX=1570, minY=50, maxY=1030"), 3);
}

// With no hero to come back beside it comes back where it vanished, says what it found, and the
// pass goes on.
TEST_F(GuardianTest, TheBarrageWithNoHeroToComeBackBesideComesBackWhereItVanished) {
    auto b = boss("guardian", -100);
    const double x = b->x, y = b->y;
    start();
    game::runBossMove(w(), *b, MoveId::bossGuardianTeleportBarrage);
    hero().removeSelf();
    to(620);
    EXPECT_EQ(h.log().count("Hero position invalid: x=none, y=none"), 1);
    EXPECT_EQ(h.log().count("Teleporting to map"), 0);
    EXPECT_DOUBLE_EQ(b->x, x);
    EXPECT_DOUBLE_EQ(b->y, y);
    EXPECT_FALSE(b->isInvinsible);
}

// A pass: out at 0, back at 600, its pose at 1200, its blast at 1700, the next pass at 2500; four
// passes, the last with the ground beams, then it stops. A dialogue holds the boss's own steps
// but not the pass's pose, which is the barrage's own.
TEST_F(GuardianTest, TheBarrageRunsFourPassesAndADialogueHoldsOnlyTheBossSteps) {
    auto b = boss("guardian", -100);
    start();
    game::runBossMove(w(), *b, MoveId::bossGuardianTeleportBarrage);
    EXPECT_EQ(h.log().count("Teleport #1 starting"), 1);
    to(620);
    EXPECT_FALSE(b->isInvinsible);
    game::pauseEnemyTimers(w());
    to(1220);
    EXPECT_EQ(b->sequence(), "attack_right");  // the barrage's own step runs on
    to(4000);
    EXPECT_EQ(h.log().count("Teleport #2 starting"), 0);  // held with the boss's timers
    game::resumeEnemyTimers(w());
    start();
    to(1900);  // the rest of the first pass (1880 ms of it)
    EXPECT_EQ(h.log().count("Teleport #2 starting"), 1);
    h.advanceMs(3 * 2500 + 100);
    EXPECT_EQ(h.log().count("Teleport #4 starting"), 1);
    EXPECT_EQ(h.log().count("Teleport sequence stopped: count=4, isDead=false"), 1);
    EXPECT_NE(one("Characters/EnemyEffects/beamDown.png"), nullptr);
}

// The boss dying mid-barrage: its watcher calls off the pass's pose once and stops; the hero
// dying ends the barrage when its next pass is due.
TEST_F(GuardianTest, TheBarrageEndsWithTheBossOrTheHero) {
    auto b = boss("guardian", -100);
    const std::size_t before = platform::frameListeners().size();
    game::runBossMove(w(), *b, MoveId::bossGuardianTeleportBarrage);
    EXPECT_EQ(platform::frameListeners().size(), before + 1);
    h.advanceMs(700);
    b->isDead = true;
    h.step(2);
    EXPECT_EQ(h.log().count("Timers canceled due to boss death"), 1);
    EXPECT_EQ(platform::frameListeners().size(), before);
    h.advanceMs(2000);  // its next pass, due at 2500, finds it dead
    EXPECT_NE(b->sequence(), "attack_right");

    h.log().clear();
    auto c = boss("guardian", 100);
    game::runBossMove(w(), *c, MoveId::bossGuardianTeleportBarrage);
    h.advanceMs(700);
    hero().isDead = true;
    h.advanceMs(2000);
    EXPECT_EQ(h.log().count("Boss not found for next teleport"), 1);
    EXPECT_EQ(h.log().count("Teleport #2 starting"), 0);
}

}  // namespace
