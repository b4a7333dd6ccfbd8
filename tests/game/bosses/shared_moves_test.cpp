// The shared boss moves: the volley, the missiles, the power-up and the heal, the eruptions and
// the three bursts with their hurting windows, the strong throws, and what is left of a move when
// its boss dies or the screen is left.
#include "game/bosses/shared_moves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/world.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using platform::physics;

const std::string kPhoton = "Background/photon.png";
const std::string kClod = "Background/soil2.png";
const std::string kMissile = "Characters/EnemyEffects/missile.png";
const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";
const std::string kSmoke = "Characters/EnemyEffects/explode.png";
const std::string kBigBurst = "Characters/EnemyEffects/bigBurstOne2.png";
const std::string kSmallBurst = "Characters/EnemyEffects/bigBurstOne.png";
const std::string kLineBurst = "Characters/EnemyEffects/burstOne.png";
const std::string kBox = "bossHitBox";

class SharedMovesTest : public BossMoveTest {
  protected:
    double dist(const platform::DisplayObject& o) {
        return std::hypot(o.x - hero().x, o.y - hero().y);
    }
};

// Three shots 200 ms apart at 0, 200 and 400, aimed at the hero at 300 a second, the "throw"
// pose meanwhile and the reset at 800; a shot that meets the hero hurts him and goes.
TEST_F(SharedMovesTest, AVolleyFiresItsShotsIntervalApartAtTheHeroAndResetsAfterThem) {
    auto b = boss("scavenger", 150);
    plainBlows(*b);
    hero().isDashing = true;  // the shots fly by him meanwhile
    start();
    game::setEnemyAttackState(w(), *b);
    game::bossMultiShot(w(), *b, 3, 200);
    EXPECT_TRUE(b->attackAnimation);
    auto first = all(kPhoton);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0]->x, b->x - 12);
    const platform::Point v = physics().linearVelocity(*first[0]);
    EXPECT_NEAR(std::hypot(v.x, v.y), 300, 1e-3);
    EXPECT_LT(v.x, 0);
    to(180);
    EXPECT_EQ(all(kPhoton).size(), 1u);
    to(220);
    EXPECT_EQ(all(kPhoton).size(), 2u);
    to(420);
    EXPECT_EQ(all(kPhoton).size(), 3u);
    to(780);
    EXPECT_EQ(b->stateAnim, game::AnimState::attack);
    to(820);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
    EXPECT_FALSE(b->attackAnimation);

    hero().isDashing = false;
    game::bossMultiShot(w(), *b, 1, 200);
    const double full = hero().health;
    auto shot = all(kPhoton).back();
    touchHero(*shot);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(shot->isRemoved());
    EXPECT_GE(b->dps, 19);
    EXPECT_LE(b->dps, 23);
}

TEST_F(SharedMovesTest, TheMediumGreenThrowsClodsWithoutAPoseAndADeadOrFallenBossNothing) {
    auto green = boss("mediumGreen", 150);
    const std::string before = green->sequence();
    game::bossMultiShot(w(), *green, 2, 200);
    auto clods = all(kClod);
    ASSERT_EQ(clods.size(), 1u);
    EXPECT_EQ(clods[0]->xScale, -1);
    EXPECT_DOUBLE_EQ(clods[0]->x, green->x - 15);
    EXPECT_EQ(green->sequence(), before);
    EXPECT_FALSE(green->attackAnimation);

    const struct {
        const char* what;
        std::function<void(game::EnemyUnit&)> spoil;
    } refused[] = {
        {"dead", [](game::EnemyUnit& b) { b.isDead = true; }},
        {"past its first fall", [](game::EnemyUnit& b) { b.bossState.scavengerDead = true; }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        auto b = boss("scavenger", -150);
        r.spoil(*b);
        const int lines = h.log().count("Boss or hero invalid at start of bossMultiShot");
        game::bossMultiShot(w(), *b, 3, 200);
        h.advanceMs(500);
        EXPECT_TRUE(all(kPhoton).empty());
        EXPECT_EQ(h.log().count("Boss or hero invalid at start of bossMultiShot"), lines + 1);
        b->removeSelf();
    }
}

// Four missiles from four points round a tarnished (one point for the dark hunter) half a second
// after the call, each out to its waypoint and on to the hero; one that meets him hurts him and
// flies on; each ends in smoke, and the shadow goes 100 ms after the fourth has ended.
TEST_F(SharedMovesTest, FourMissilesFanOutHomeInOnTheHeroAndEndInSmokeWithTheirShadow) {
    const struct {
        const char* type;
        const char* pose;
        const char* firstLine;
        const char* lastLine;
    } rows[] = {
        {"tarnished", "buff", "Missile 1 spawned at x=735, y=295",
         "Missile 4 spawned at x=765, y=255"},
        {"darkHunter", "attack", "Missile 1 spawned at x=750, y=290",
         "Missile 4 spawned at x=750, y=290"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        auto b = boss(r.type, 150);
        b->x = 750;
        b->y = 300;
        start();
        game::setEnemyAttackState(w(), *b);
        game::bossLaunchMissile(w(), *b);
        EXPECT_EQ(b->sequence(), r.pose);
        to(480);
        EXPECT_TRUE(all(kMissile).empty());
        to(520);
        auto missiles = all(kMissile);
        ASSERT_EQ(missiles.size(), 4u);
        EXPECT_EQ(h.log().count(r.firstLine), 1);
        EXPECT_EQ(h.log().count(r.lastLine), 1);
        auto shadow = one(kShadow);
        ASSERT_NE(shadow, nullptr);
        EXPECT_DOUBLE_EQ(shadow->y, hero().y + 12);

        const double full = hero().health;
        touchHero(*missiles[0]);
        EXPECT_LT(hero().health, full);
        EXPECT_FALSE(missiles[0]->isRemoved());

        to(980);
        EXPECT_EQ(b->stateAnim, game::AnimState::attack);
        to(1020);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        to(4000);
        EXPECT_TRUE(all(kMissile).empty());
        EXPECT_TRUE(all(kShadow).empty());
        EXPECT_GE(h.log().count(r.firstLine), 1);
        b->removeSelf();
        h.step();
    }
}

TEST_F(SharedMovesTest, MissilesOfABossDeadBeforeTheLaunchNeverLeave) {
    auto b = boss("tarnished", 150);
    game::bossLaunchMissile(w(), *b);
    b->isDead = true;
    h.advanceMs(600);
    EXPECT_TRUE(all(kMissile).empty());
    EXPECT_EQ(h.log().count("Boss missing or dead for missile launch"), 1);
}

// The power-up multiplies strength, power and defence by 1.1 once, keeping the fractions (its
// blows floor the sum); the heal gives 28% of the maximum, capped there, and nothing to a dead
// boss.
TEST_F(SharedMovesTest, APowerUpAndAHealChangeTheBossOnceAndNotADeadOne) {
    auto ancient = boss("ancient", 150);
    ancient->str = 21;
    ancient->power = 19;
    ancient->def = 7;
    ancient->luck = 1;
    game::bossPowerUp(w(), *ancient);
    EXPECT_DOUBLE_EQ(ancient->str, 23.1);
    EXPECT_DOUBLE_EQ(ancient->power, 20.9);
    EXPECT_DOUBLE_EQ(ancient->def, 7.7);
    EXPECT_TRUE(ancient->bossState.alreadyBuffed);
    // 23.1 + 20.9 + 1 = 45 against a guard of 20: rounded first, 23 + 20 + 1 would give 24.
    EXPECT_EQ(game::rollBossBlow(*ancient, 20), 25);

    auto emperor = boss("emperor", -150);
    emperor->maxHealth = 1000;
    emperor->health = 500;
    game::setEnemyAttackState(w(), *emperor);
    game::bossHeal(w(), *emperor);
    EXPECT_DOUBLE_EQ(emperor->health, 780);
    EXPECT_TRUE(emperor->bossState.alreadyHealed);
    h.advanceMs(520);
    EXPECT_EQ(emperor->stateAnim, game::AnimState::walk);
    emperor->health = 990;
    game::bossHeal(w(), *emperor);
    EXPECT_DOUBLE_EQ(emperor->health, 1000);
    h.advanceMs(520);

    emperor->health = 10;
    emperor->isDead = true;
    game::setEnemyAttackState(w(), *emperor);
    emperor->stateAnim = game::AnimState::attack;
    game::bossHeal(w(), *emperor);
    h.advanceMs(520);
    EXPECT_DOUBLE_EQ(emperor->health, 10);
    EXPECT_EQ(emperor->stateAnim, game::AnimState::attack);  // no reset either
}

// A heal whose wind-up ends after the heart's first fall: the heart stays at 1 health and its
// final blow, at the end of its defeat scene, still kills it.
TEST_F(SharedMovesTest, AStoryBossHealedDuringItsFirstFallStillDiesToItsFinalBlow) {
    auto heart = boss("heart", 150);
    heart->health = heart->maxHealth / 2.0;
    heart->bossState.alreadyStory = true;
    heart->attackKind = 6;
    const game::BossTurn* turn = game::nextBossTurn(w(), *heart, game::kHeartHoarderFight);
    ASSERT_EQ(turn->move, game::MoveId::bossHeal);
    game::startBossTurn(w(), *heart, *turn);
    h.advanceMs(300);
    heart->isHittable = true;
    game::enemyTakeDamage(w(), *heart, heart->health);
    ASSERT_TRUE(heart->bossState.heartDead);
    ASSERT_DOUBLE_EQ(heart->health, 1);
    h.advanceMs(400);  // the heal's wind-up has ended
    EXPECT_DOUBLE_EQ(heart->health, 1);
    game::finalDMgHeart(w());
    EXPECT_TRUE(heart->isDead);
}

// A story boss standing through its defeat scene refuses its heal, its buffs and its half-way
// moves, and says so once with the start line, as its other moves do.
TEST_F(SharedMovesTest, AStoryBossPastItsFirstFallRefusesItsHealAndBuffsOutLoud) {
    using game::BossState;
    struct Case {
        const char* type;
        bool BossState::*fallen;
        game::MoveId move;
    };
    const Case cases[] = {
        {"heart", &BossState::heartDead, game::MoveId::bossHeal},
        {"bloodKing", &BossState::bloodKingDead, game::MoveId::bossHeal},
        {"scavenger", &BossState::scavengerDead, game::MoveId::bossHeal},
        {"heart", &BossState::heartDead, game::MoveId::bossHeartVanishStory},
        {"bloodKing", &BossState::bloodKingDead, game::MoveId::bossBloodKingBuffTeleport},
        {"scavenger", &BossState::scavengerDead, game::MoveId::bossScavengerBuffDash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::string(game::moveName(c.move)));
        auto b = boss(c.type, 150);
        b->bossState.*c.fallen = true;
        b->health = 1;
        const double x = b->x;
        h.log().clear();
        run(*b, c.move);
        h.advanceMs(1000);
        EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 1);
        EXPECT_DOUBLE_EQ(b->health, 1);
        EXPECT_DOUBLE_EQ(b->x, x);
        EXPECT_FALSE(b->bossState.alreadyHealed);
        EXPECT_FALSE(b->bossState.alreadyBuffed);
        EXPECT_FALSE(b->bossState.alreadyStory);
        b->removeSelf();
    }
    // The power-up, which no story boss has, refuses one past its fall all the same.
    auto ancient = boss("ancient", -150);
    ancient->bossState.heartDead = true;
    const double str = ancient->str;
    h.log().clear();
    game::bossPowerUp(w(), *ancient);
    EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 1);
    EXPECT_DOUBLE_EQ(ancient->str, str);
    EXPECT_FALSE(ancient->bossState.alreadyBuffed);
}

// Six eruptions round the hero at once: each hurts from 700 to 1000 ms after it is made. In
// sequence they come 200 ms apart; any other mode makes none, says so, and still resets and
// shakes the camera for 1200 ms.
TEST_F(SharedMovesTest, EruptionsHurtOnlyFrom700To1000MsAndComeAtOnceOrInSequence) {
    auto b = boss("warlock", 200);
    plainBlows(*b);
    start();
    game::bossEruptions(w(), *b, game::Variant::simultaneous);
    auto sprites = all(kBigBurst);
    auto boxes = all(kBox);
    ASSERT_EQ(sprites.size(), 6u);
    ASSERT_EQ(boxes.size(), 6u);
    for (const auto& box : boxes) {
        EXPECT_GE(dist(*box), 25 - 1e-9);
        EXPECT_LE(dist(*box), 80 + 1e-9);
    }
    to(680);
    EXPECT_FALSE(physics().hasBody(*boxes[0]));
    to(720);
    ASSERT_TRUE(physics().hasBody(*boxes[0]));
    const double full = hero().health;
    touchHero(*boxes[0]);
    EXPECT_LT(hero().health, full);
    EXPECT_FALSE(boxes[0]->isRemoved());  // it stays until its end
    to(1020);
    EXPECT_TRUE(all(kBigBurst).empty());
    EXPECT_TRUE(all(kBox).empty());

    start();
    game::bossEruptions(w(), *b, game::Variant::sequential, 4);
    EXPECT_EQ(all(kBigBurst).size(), 1u);
    to(220);
    EXPECT_EQ(all(kBigBurst).size(), 2u);
    to(620);
    EXPECT_EQ(all(kBigBurst).size(), 4u);
    to(1700);

    start();
    game::setEnemyAttackState(w(), *b);
    game::bossEruptions(w(), *b, game::Variant::ring);  // a form eruptions do not have
    EXPECT_EQ(h.log().count("Invalid variation specified. Use 'simultaneous' or 'sequential'."), 1);
    EXPECT_TRUE(all(kBigBurst).empty());
    to(520);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
    to(1150);
    EXPECT_TRUE(platform::timers().isActive(camera().shakeTimer));
    to(1300);
    EXPECT_FALSE(platform::timers().isActive(camera().shakeTimer));
}

// Each burst's box hurts only in its window; the rings come in two waves, 300 ms apart.
TEST_F(SharedMovesTest, EachBurstHurtsOnlyInItsWindow) {
    const struct {
        const char* what;
        std::function<void(game::World&, game::EnemyUnit&)> move;
        std::string sprite;
        double armAt, endAt;
        std::size_t atOnce;
        double lastWaveAt;
    } rows[] = {
        {"rings", [](game::World& w, game::EnemyUnit& b) { game::bossBurstRings(w, b); }, kBigBurst,
         500, 900, 6, 300},
        {"ring", [](game::World& w, game::EnemyUnit& b) { game::bossBurstRing(w, b); }, kSmallBurst,
         200, 500, 6, 0},
        {"line", [](game::World& w, game::EnemyUnit& b) { game::bossBurstLine(w, b, 100); },
         kLineBurst, 100, 400, 1, 400},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto b = boss("medium", 100);
        plainBlows(*b);
        start();
        r.move(w(), *b);
        auto first = all(kBox);
        ASSERT_EQ(first.size(), r.atOnce);
        ASSERT_EQ(all(r.sprite).size(), r.atOnce);
        to(r.armAt - 20);
        EXPECT_FALSE(physics().hasBody(*first[0]));
        to(r.armAt + 20);
        EXPECT_TRUE(physics().hasBody(*first[0]));
        to(r.endAt - 20);
        EXPECT_FALSE(first[0]->isRemoved());
        to(r.endAt + 20);
        EXPECT_TRUE(first[0]->isRemoved());
        to(r.lastWaveAt + r.endAt + 20);
        EXPECT_TRUE(all(kBox).empty());
        b->removeSelf();
        h.step();
    }
}

// The line keeps the way it was aimed even when the hero moves, and follows its boss.
TEST_F(SharedMovesTest, TheBurstLineKeepsItsDirectionAndFollowsItsBoss) {
    auto b = boss("medium", 100);
    start();
    game::bossBurstLine(w(), *b, 100);
    auto firstBurst = one(kLineBurst);
    EXPECT_DOUBLE_EQ(firstBurst->x, b->x - 35);
    EXPECT_DOUBLE_EQ(firstBurst->y, b->y);
    hero().y -= 80;  // the hero steps away above the boss
    b->x += 10;
    to(120);
    auto bursts = all(kLineBurst);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_DOUBLE_EQ(bursts.back()->x, b->x - 70);
    EXPECT_DOUBLE_EQ(bursts.back()->y, b->y);
}

// The three throws: straight away from the box, always to +x, always to -x; from a box at the
// hero's own height only sideways. Each lets him go again at its end.
TEST_F(SharedMovesTest, TheStrongThrowsSendTheHeroTheirWayAndLetHimGoAtTheirEnd) {
    const struct {
        const char* what;
        void (*hurl)(game::World&, const platform::DisplayObject&);
        double boxDx, boxDy;
        double vx, vy;
        double lastsMs;
    } rows[] = {
        {"away", game::pushWayBackHero, 20, 0, -200, 0, 350},
        {"away, lower", game::pushWayBackHero, 30, 40, -750, -200, 350},
        {"to +x", game::pushWayBackHero2, -20, 0, 25 * 25 * 0.45, 0, 400},
        {"to -x", game::pushWayBackHero3, 20, 0, -25 * 25 * 0.55, 0, 400},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto box = platform::newRect(*w().layers.worldLayer.lock(), hero().x + r.boxDx,
                                     hero().y + r.boxDy, 10, 10);
        start();
        r.hurl(w(), *box);
        const platform::Point v = physics().linearVelocity(hero());
        EXPECT_NEAR(v.x, r.vx, 1e-3);
        EXPECT_NEAR(v.y, r.vy, 1e-3);
        EXPECT_TRUE(hero().pushWayback);
        box->removeSelf();  // the box's end does not hold the hero
        to(r.lastsMs - 20);
        EXPECT_TRUE(hero().pushWayback);
        to(r.lastsMs + 20);
        EXPECT_FALSE(hero().pushWayback);
        const platform::Point after = physics().linearVelocity(hero());
        EXPECT_DOUBLE_EQ(after.x, 0);
        EXPECT_DOUBLE_EQ(after.y, 0);
        putHero(600, 300);
    }
}

// What a move makes owns its end: with its boss killed mid-move, no shot, missile, shadow, burst
// or box of it outlives its own lifetime; and once the screen is left, none of it fires again
// (run under the sanitizers).
TEST_F(SharedMovesTest,
       WhatAMoveMadeEndsOnTimeWhateverBecomesOfItsBossAndNothingFiresAfterLeaving) {
    const struct {
        const char* type;
        std::function<void(game::World&, game::EnemyUnit&)> move;
        double killAt;
    } rows[] = {
        {"mediumGreen",
         [](game::World& w, game::EnemyUnit& b) { game::bossMultiShot(w, b, 3, 200); }, 250},
        {"tarnished", [](game::World& w, game::EnemyUnit& b) { game::bossLaunchMissile(w, b); },
         600},
        {"warlock",
         [](game::World& w, game::EnemyUnit& b) {
             game::bossEruptions(w, b, game::Variant::sequential);
         },
         300},
        {"medium", [](game::World& w, game::EnemyUnit& b) { game::bossBurstRings(w, b); }, 100},
        {"medium", [](game::World& w, game::EnemyUnit& b) { game::bossBurstLine(w, b, 100); }, 150},
    };
    const std::string made[] = {kPhoton, kClod, kMissile, kShadow, kBigBurst, kLineBurst, kBox};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        auto b = boss(r.type, 150);
        start();
        r.move(w(), *b);
        to(r.killAt);
        b->isHittable = true;
        game::enemyTakeDamage(w(), *b, b->maxHealth * 10);
        ASSERT_TRUE(b->isDead);
        to(r.killAt + 4000);
        EXPECT_TRUE(b->isRemoved());
        for (const auto& name : made) EXPECT_TRUE(all(name).empty()) << name;
    }

    // Moves under way as the screen is left.
    auto scavenger = boss("scavenger", 150);
    auto tarnished = boss("tarnished", -150);
    auto warlock = boss("warlock", 0, 150);
    game::bossMultiShot(w(), *scavenger, 3, 200);
    game::bossLaunchMissile(w(), *tarnished);
    game::bossEruptions(w(), *warlock, game::Variant::sequential);
    game::bossBurstLine(w(), *warlock, 100);
    h.advanceMs(100);
    game::reloadCurrentStage(w());
    const int launches = h.log().count("Spawning 4 missiles");
    h.advanceMs(3000);
    EXPECT_EQ(h.log().count("Spawning 4 missiles"), launches);
}

}  // namespace
