// The hook: what a release costs and throws, what the head catches, pulls and passes, and how a
// pulled object comes to the hero.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/bombs.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/targeting.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/roster/constructors.hpp"
#include "game/visit/pause.hpp"
#include "throw_fixture.hpp"

namespace {

using combat_test::ThrowTest;
using game::EnemyUnit;
using platform::ButtonPhase;
using platform::CollisionPhase;

// Adds the hook's own shorthands to the throw fixture. Tests either let the head meet things in
// real flight, or call touch() to stage a meeting at a chosen moment wherever the object stands.
class HookTest : public ThrowTest {
  protected:
    void throwIt() { release(game::onHookButton); }
    // The head meets element `element` of `obj` in the next frame's delivery.
    void touch(platform::DisplayObject& obj, int element) {
        // A fatal assertion in a helper leaves only the helper: with no head in flight nothing is
        // delivered, and the calling test runs on to its own checks.
        ASSERT_NE(head(), nullptr);
        platform::physics().simulateCollision(CollisionPhase::Began, *head(), 1, obj, element);
        h.step();
    }
    // The defence comes off before rounding down, so 12.6 of attack against 4 of defence gives
    // floor(8.6) = 8. Luck counts in full and nothing is drawn here, so a caller has to fix the
    // rolls first, as the caught-enemy test does with rollHigh().
    double swordDamage(const EnemyUnit& e) {
        return std::floor(hero().str + hero().power + w().party.swordPower + hero().luck -
                          (e.def + e.gear));
    }
    // Judged by the rope alone, not by the hero's flags, so it also tells a paid release that
    // threw nothing from a real throw.
    bool throwing() { return rope() != nullptr; }
};

TEST_F(HookTest, AReleaseIsRefusedFreeWithoutStaminaOrDuringASwordMoveAndCostlyDuringTheCooldown) {
    struct Case {
        const char* what;
        double stamina;
        // A plain function pointer, so the lambdas capture nothing and get the test object as
        // their argument.
        void (*before)(HookTest&);
        double staminaAfter;
        bool throws;
    };
    // The order matters: the three refusals leave canPull true, so the next row starts with a
    // ready button. The row that throws comes last because the cooldown checks below continue from
    // its throw.
    const Case cases[] = {
        {"17 stamina", 17, [](HookTest&) {}, 17, false},
        {"a sword move", 50, [](HookTest& t) { t.hero().action = game::HeroAction::attacking; }, 50,
         false},
        {"an enemy's death", 18, [](HookTest& t) { t.w().fight.enemyDying = true; }, 0, false},
        {"18 stamina", 18, [](HookTest&) {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().action = game::HeroAction::idle;
        w().fight.enemyDying = false;
        hero().stamina = c.stamina;
        c.before(*this);
        throwIt();
        EXPECT_DOUBLE_EQ(hero().stamina, c.staminaAfter);
        EXPECT_EQ(throwing(), c.throws);
        EXPECT_EQ(hero().canPull, !c.throws);
    }

    // The throw is over at 700 ms, but the button rests until 800 ms: a release in between pays.
    mark();
    // 683 ms is the last frame before 700 at 60 frames a second: 41 frames make 683.3 ms and 42
    // make 700. The other odd times, 383 and 583, are chosen the same way.
    at(683);
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_TRUE(hero().isPulling());
    at(700);
    EXPECT_FALSE(hero().isAttacking());
    EXPECT_FALSE(throwing());
    // The throw took all 18, so stamina is refilled here. Otherwise the release would be refused
    // for lack of stamina and would show nothing about the cooldown.
    hero().stamina = 18;
    throwIt();
    EXPECT_DOUBLE_EQ(hero().stamina, 0);
    EXPECT_FALSE(throwing());
    at(800);
    EXPECT_TRUE(hero().canPull);
    hero().stamina = 18;
    throwIt();
    EXPECT_TRUE(throwing());
}

TEST_F(HookTest, AFullChargeThrowsTheHookBombOnlyWithHookLv2AndStaysUntilACancelOrAHookBomb) {
    // Only the first letter of the name is read: 'm' means main2Group, anything else worldLayer.
    // Without a rope the answer is false.
    auto in = [this](const char* layer) {
        auto* r = rope();
        auto* g = (layer[0] == 'm' ? w().layers.main2Group : w().layers.worldLayer).lock().get();
        return r && r->parent() == g;
    };
    hero().hookBomb = true;
    throwIt();
    EXPECT_TRUE(in("main2Group"));  // a plain hook
    EXPECT_DOUBLE_EQ(hero().hookChargeLevel, 0);
    // Outlasts both the throw and the button's rest. The flag survives a plain hook, so the next
    // release throws the bomb without setting it again.
    h.advanceMs(800);
    EXPECT_TRUE(hero().hookBomb);

    w().gameData.set("ability", "hookLv2", true);
    throwIt();
    EXPECT_TRUE(in("worldLayer"));  // the hook bomb
    mark();
    // The flag is used up when the throw ends, not at the release, hence one check on each side of
    // 700 ms.
    at(683);
    EXPECT_TRUE(hero().hookBomb);
    at(700);
    EXPECT_FALSE(hero().hookBomb);

    hero().hookBomb = true;
    press(game::onHookButton, ButtonPhase::Began);
    press(game::onHookButton, ButtonPhase::Cancelled);
    EXPECT_FALSE(hero().hookBomb);
    EXPECT_FALSE(hero().isScorpionCharging);
}

TEST_F(HookTest, WithNoTargetBeforeTheHeroEverMovedTheHookFliesDownAndRight) {
    // With no movement to follow, the aim falls back to (2, 2). Since y grows downwards, that is a
    // rope rotation of 45 degrees.
    hero().dx = hero().dy = 0;
    EXPECT_DOUBLE_EQ(game::hookAim(hero(), nullptr).x, 2);
    EXPECT_DOUBLE_EQ(game::hookAim(hero(), nullptr).y, 2);
    const double x0 = hero().x, y0 = hero().y;
    throwIt();
    EXPECT_DOUBLE_EQ(rope()->rotation, 45);
    h.advanceMs(200);
    // Equal offsets alone would also hold for a head that never left the hero, so the distance is
    // checked first.
    EXPECT_GT(head()->x, x0 + 40);
    EXPECT_NEAR(head()->x - x0, head()->y - y0, 1e-6);
    // A live target is aimed at, a dead one is not.
    auto g = guard(hero().x - 50, hero().y);
    // The aim is the target's offset from the hero, not a unit vector: a guard 50 to the left
    // gives (-50, 0).
    EXPECT_DOUBLE_EQ(game::hookAim(hero(), g.get()).x, -50);
    EXPECT_DOUBLE_EQ(game::hookAim(hero(), g.get()).y, 0);
    g->isDead = true;
    EXPECT_DOUBLE_EQ(game::hookAim(hero(), g.get()).x, 2);
}

TEST_F(HookTest, ACaughtEnemyIsHurtHeldDarkRedDraggedInFrontOfTheHeroAndFreeAgainAt600Ms) {
    rollHigh();
    platform::physics().setActive(hero(), false);  // the guard lands on him without a shove
    auto g = guard(hero().x + 80, hero().y);
    const double health = g->health;
    (*g->timers)["probe"] = platform::timers().performWithDelay(*g, 5000, [] {});
    throwIt();
    touch(*g, game::kHurt);
    mark();
    EXPECT_DOUBLE_EQ(g->health, health - swordDamage(*g));
    EXPECT_EQ(w().fight.currentTarget.lock(), g);
    EXPECT_TRUE(g->isAggro);
    EXPECT_TRUE(g->isPull);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_FLOAT_EQ(g->fill.r, 0.5f);
    EXPECT_FLOAT_EQ(g->fill.g, 0);
    EXPECT_TRUE(platform::timers().isPaused(g->timers->at("probe")));
    EXPECT_EQ(head(), nullptr);  // the catch ends the head's flight
    // Its chase would walk it towards its stand-off point meanwhile: this watches the pull alone.
    g->state = game::EnemyState::idle;
    EXPECT_EQ(rope()->sequence(), "pull");
    // The rope is stretched to the distance, capped at 130: a guard 80 away gives 80 / 130, about
    // 0.62, and one at 130 or beyond gives 1.
    EXPECT_DOUBLE_EQ(rope()->xScale,
                     std::min(std::hypot(g->x - hero().x, g->y - hero().y), 130.0) / 130);

    const double x0 = g->x;
    at(200);
    EXPECT_DOUBLE_EQ(g->x, x0);
    at(300);
    // The drag runs evenly from 200 to 400 ms and ends 20 in front of the hero, so 300 ms is
    // halfway. With the hero at 0 and the guard at 80, that is (80 + 20) / 2 = 50.
    EXPECT_NEAR(g->x, (x0 + hero().x + 20) / 2, 1e-6);
    at(383);
    EXPECT_GT(g->x, hero().x + 20);
    at(400);
    EXPECT_NEAR(g->x, hero().x + 20, 1e-6);
    EXPECT_NEAR(g->y, hero().y, 1e-6);
    at(583);
    EXPECT_TRUE(g->isPull);
    EXPECT_TRUE(hero().isPulling());
    at(600);
    EXPECT_FALSE(g->isPull);
    EXPECT_FALSE(hero().isPulling());
    EXPECT_TRUE(hero().isAttacking());  // the throw runs on to 700 ms
    EXPECT_TRUE(g->isPlaying());
    EXPECT_FLOAT_EQ(g->fill.g, 1);
    EXPECT_FALSE(platform::timers().isPaused(g->timers->at("probe")));
}

TEST_F(HookTest, APullFacingDiagonallyLands14_14AwayOnBothAxes) {
    struct Case {
        const char* direction;
        double dx, dy;
    };
    // 14.14 is the exact offset expected, not a rounded one: 20 times the cosine of 45 degrees is
    // 14.1421, which would miss the 1e-6 tolerance.
    const Case cases[] = {{"upright", 14.14, -14.14}, {"downleft", -14.14, 14.14}, {"up", 0, -20}};
    platform::physics().setActive(hero(), false);
    double y = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        hero().direction = *game::directionNamed(c.direction);
        auto g = guard(hero().x + 60, y += 30);
        // Pulled directly, without a throw, so neither stamina, cooldown nor damage plays a part.
        // After 450 ms the drag is over but the guard is still held; the 300 ms further on take it
        // past its release at 600.
        game::pullObjectToHero(w(), *g);
        h.advanceMs(450);
        EXPECT_NEAR(g->x - hero().x, c.dx, 1e-6);
        EXPECT_NEAR(g->y - hero().y, c.dy, 1e-6);
        h.advanceMs(300);
        g->removeSelf();
    }
}

TEST_F(HookTest, AnEnemyKilledByTheHookOrDyingWhileDraggedIsNeitherPulledNorReleased) {
    auto weak = guard(hero().x + 80, hero().y);
    weak->health = 1;
    throwIt();
    touch(*weak, game::kHurt);
    EXPECT_TRUE(weak->isDead);
    EXPECT_FALSE(weak->isPull);

    h.advanceMs(800);
    auto g = guard(hero().x + 80, hero().y + 40);
    game::pullObjectToHero(w(), *g);
    // Dies in the middle of the drag. The next 400 ms bring the pull to 700, past the 600 at which
    // a living enemy is let go.
    h.advanceMs(300);
    g->isDead = true;
    h.advanceMs(400);
    EXPECT_TRUE(g->isPull);  // never let go
}

TEST_F(HookTest, TheHeadKillsAnimalsEnragesBossesAndPassesBothToCatchTheEnemyBehind) {
    // Met in flight, along the hero's facing: an animal, a boss, then a guard.
    const double y = hero().y + 8;
    // The three stand 20 apart on one line, so the head can reach the guard only by passing the
    // elk and the boss. The collisions come from the flight itself, not from touch().
    auto elk = game::createElk(w(), hero().x + 25, y);
    auto boss = game::createEnemyGuardian(w(), hero().x + 45, y);
    auto g = guard(hero().x + 65, y);
    throwIt();
    h.advanceMs(360);
    EXPECT_TRUE(elk->isDead);
    EXPECT_TRUE(boss->isAggro);
    EXPECT_FALSE(boss->isPull);
    EXPECT_DOUBLE_EQ(boss->health, boss->maxHealth);
    EXPECT_TRUE(g->isPull);
    EXPECT_LT(g->health, g->maxHealth);
    // The hook leaves a rocket activator standing and flies on.
    h.advanceMs(500);
    auto rocket = game::createEnemyRocketActivator(w(), hero().x - 60, hero().y + 60, 1);
    throwIt();
    touch(*rocket, game::kHurt);
    EXPECT_FALSE(rocket->isDead);
    EXPECT_NE(head(), nullptr);
}

TEST_F(HookTest, APullableIsPulledAndNumbers1And3ClearTheirPassageEvenOnTheirButton) {
    struct Case {
        int number;
        bool onItsButton;
        const char* key;  // cleared and saved
    };
    const Case cases[] = {{1, false, "leftUpUp"},
                          {1, true, "leftUpUp"},
                          {3, true, "ugDownDown"},
                          {2, false, nullptr}};
    double y = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << (c.onItsButton ? " on its button" : ""));
        // Set again for each row, since an earlier row has cleared one of them and its check would
        // then pass without the hook doing anything.
        w().gameData.set("blockers", "leftUpUp", true);
        w().gameData.set("blockers", "ugDownDown", true);
        auto p = pullable(hero().x + 60, y += 40, c.number, c.onItsButton);
        throwIt();
        touch(*p, 1);
        EXPECT_EQ(head(), nullptr);
        // On its button the object stays where it is, yet the catch still ends the head's flight
        // and clears the passage, both in the record and in the save.
        EXPECT_EQ(p->isPull, !c.onItsButton);
        if (c.key) {
            EXPECT_FALSE(w().gameData.flag("blockers", c.key));
            EXPECT_FALSE(savedBlocker(c.key));
        } else {
            EXPECT_TRUE(w().gameData.flag("blockers", "leftUpUp"));
        }
        // Dynamic from the next frame, so that a floor button can take it; static once let go.
        h.step();
        EXPECT_EQ(platform::physics().bodyType(*p),
                  c.onItsButton ? platform::BodyType::Static : platform::BodyType::Dynamic);
        h.advanceMs(700);
        EXPECT_FALSE(p->isPull);
        EXPECT_EQ(platform::physics().bodyType(*p), platform::BodyType::Static);
        // Together with the 700 ms above this outlasts the button's 800 ms rest, so the next row's
        // release can throw.
        h.advanceMs(200);
    }
}

TEST_F(HookTest, RocksAndSolidPropsStopTheHookWallsTakeItsRopeAndTheHookBombPassesAllButWalls) {
    w().gameData.set("ability", "hookLv2", true);
    const double y = hero().y + 8;
    auto r = rock(hero().x + 40, hero().y, false, 0);
    auto g = guard(hero().x + 90, y);

    throwIt();
    h.advanceMs(360);
    EXPECT_FALSE(g->isPull);
    EXPECT_EQ(g->health, g->maxHealth);
    ASSERT_NE(rope(), nullptr);
    // A rock ends the flight but the rope stays and is drawn back, unlike at a wall, where head
    // and rope are both gone.
    EXPECT_EQ(rope()->sequence(), "pull");
    h.advanceMs(500);

    hero().hookBomb = true;
    throwIt();
    h.advanceMs(360);
    EXPECT_LT(g->health, g->maxHealth);  // caught behind the rock: hurt, bombed, not pulled
    EXPECT_FALSE(g->isPull);
    EXPECT_NE(findInView("heroBomb"), nullptr);
    h.advanceMs(1500);

    // The guard caught above may still be the target, and the hook aims at a living target before
    // the hero's own way. Cleared, the throw follows dx to the wall on the left.
    game::clearTarget(w());
    for (bool bomb : {false, true}) {
        SCOPED_TRACE(bomb ? "hook bomb" : "hook");
        hero().hookBomb = bomb;
        auto wl = wall(hero().x - 40, hero().y);
        hero().direction = game::Direction::left;
        hero().dx = -1;
        throwIt();
        h.advanceMs(200);
        EXPECT_EQ(head(), nullptr);
        EXPECT_EQ(rope(), nullptr);
        wl->removeSelf();
        h.advanceMs(700);
    }
}

TEST_F(HookTest, KeysThrowAndPlantOnlyWithTheirAbilityOwnedAndWhileTheGameRuns) {
    struct Case {
        const char* key;
        const char* ability;
        const char* made;  // what a press makes within 300 ms
    };
    for (const Case& c : {Case{"e", "hook", "hookRope"}, Case{"c", "bomb", "heroBomb"}}) {
        SCOPED_TRACE(c.key);
        // Looks after 300 ms, then waits long enough for the rope or bomb to be gone, so that one
        // press cannot be mistaken for the next. Stamina is filled first, so it is never the
        // reason for a refusal.
        auto pressAndLook = [&] {
            hero().stamina = 100;
            h.press(c.key);
            h.advanceMs(300);
            const bool made = findInView(c.made) != nullptr;
            h.advanceMs(2500);
            return made;
        };
        EXPECT_FALSE(pressAndLook());
        EXPECT_DOUBLE_EQ(hero().stamina, 100);

        w().gameData.set("ability", c.ability, true);
        game::heroCallButtonsMap(w());
        h.advanceMs(100);
        // The ability is owned by now, so only the pause can hold the key back; the same press
        // after resuming shows that it works.
        game::pauseGame(w());
        EXPECT_FALSE(pressAndLook());
        game::resumeGame(w());
        EXPECT_TRUE(pressAndLook());
    }
}

}  // namespace
