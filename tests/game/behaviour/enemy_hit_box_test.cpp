// Melee blows: where each box lies, when it is armed and gone, the reset, and whom it hurts.
#include "game/behaviour/enemy_hit_box.hpp"

#include <gtest/gtest.h>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "platform/core/engine.hpp"

namespace {

using behaviour_test::FightTest;
using platform::physics;

// Builds enemies beside the hero, has them strike through spawnEnemyHitBox and looks up the
// resulting box by its name, "enemyHitBox". Tests that need the box to be solid first let game
// time run past its arming delay. Because the boxes share that one name, the table tests remove
// box and enemy before the next row.
class HitBoxTest : public FightTest {};

// A reaching box lies along the strike from its near short end; the effect boxes sit centred.
TEST_F(HitBoxTest, EachBoxCoversTheStretchItsTypeReachesInTheStrikesDirection) {
    // Positive y points down the screen. The storm's outside point tells a diamond from a circle:
    // (44, 44) from the centre is 62.2 away, inside a circle of 63, yet 44 + 44 = 88 lies beyond
    // the diamond's edge.
    const struct {
        const char* type;
        const char* sequence;
        double xScale;
        platform::Point inside, outside;  // from the enemy's position
    } rows[] = {
        // A guard's box down reaches from 15 above it to 35 below; up, from 12 to 62 above.
        {"guard", "attack_down", 1, {0, 34}, {0, 36}},
        {"guard", "attack_down", 1, {0, -14}, {0, -16}},
        {"guard", "attack2_up", 1, {0, -61}, {0, -63}},
        {"guard", "attack2_up", 1, {0, -13}, {0, -11}},
        {"ghoul", "attack_right", 1, {49, -11}, {51, -11}},
        {"ghoul", "attack_left", -1, {-49, -11}, {1, -11}},
        {"ball", "attack_right", 1, {1, -5 + 11}, {1, -5 + 12.5}},
        // Round it whatever the direction.
        {"trash", "attack2_up", 1, {64, -20}, {66, -20}},
        {"trashRed", "attack2_down", 1, {44, -20}, {46, -20}},
        // The storm's diamond reaches its corner 63 units from its centre.
        {"storm", "attack_left", 1, {0, -17 + 62}, {44, -17 + 44}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.sequence);
        auto e = fighter(r.type, 200);
        // The mirroring is set before the blow, since the box is placed from the enemy as it
        // stands at the call.
        e->xScale = r.xScale;
        game::spawnEnemyHitBox(w(), *e, r.sequence);
        if (std::string(r.type) == "storm") h.advanceMs(60);  // armed after 50 ms
        auto box = one("enemyHitBox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(physics().testPoint(*box, e->x + r.inside.x, e->y + r.inside.y), 1);
        EXPECT_EQ(physics().testPoint(*box, e->x + r.outside.x, e->y + r.outside.y), 0);
        box->removeSelf();
        e->removeSelf();
        h.step();
    }
}

// The two offsets are not mirror images: -3 turns into 2, not 3, while height and rotation stay
// the same.
TEST_F(HitBoxTest, AMirroredMudStrikingUpSplashesRightOfItsCentreInsteadOfLeft) {
    for (double xScale : {1.0, -1.0}) {
        auto e = fighter(game::UnitType::mud, 200);
        e->xScale = xScale;
        game::spawnEnemyHitBox(w(), *e, "attack_up");
        auto splash = one("enemyHitBox");
        ASSERT_NE(splash, nullptr);
        EXPECT_DOUBLE_EQ(splash->x - e->x, xScale > 0 ? -3 : 2);
        EXPECT_DOUBLE_EQ(splash->y - e->y, -38);
        EXPECT_DOUBLE_EQ(splash->rotation, -90);
        splash->removeSelf();
        e->removeSelf();
    }
}

// Arming, removal and the reset, from the call; the reset brings the kind of 3 back to 0.
TEST_F(HitBoxTest, BoxesArmGoAndResetTheirEnemyOnTheirTypesTimes) {
    const struct {
        const char* type;
        double speedBox;
        double armedAt, goneAt, resetAt;
    } rows[] = {
        {"minion", 350, 200, 400, 250},  // it walks again while its beam still hurts
        {"slime", 200, 100, 350, 150},   {"mud", 200, 0, 200, 300},
        {"trashDark", 200, 0, 300, 400}, {"ghoulMini", 300, 0, 100, 300},
    };
    // Kind 3 and the running attack animation are set so that the later 0, false and walk can come
    // only from the reset.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        auto e = fighter(r.type, 200);
        e->speedBox = r.speedBox;
        e->attackKind = 3;
        e->attackAnimation = true;
        game::setEnemyAttackState(w(), *e);
        game::spawnEnemyHitBox(w(), *e, "attack2_right");
        auto box = one("enemyHitBox");
        ASSERT_NE(box, nullptr);
        std::weak_ptr<platform::DisplayObject> ref = box->shared_from_this();
        double t = 0;
        // The helpers stop 25 ms short of a moment and 25 ms after it, with t as the time since
        // the blow. For the minion they advance 175, 50, 0 and 200 ms, ending at 425. A box must
        // therefore arm at least 50 ms before the first ending, or the clock would be asked to run
        // backwards.
        auto until = [&](double ms) {
            h.advanceMs(ms - 25 - t);
            t = ms - 25;
        };
        auto past = [&](double ms) {
            h.advanceMs(ms + 25 - t);
            t = ms + 25;
        };
        // A box armed at once has no moment before it to look at; until(0) would advance by -25.
        if (r.armedAt > 0) {
            until(r.armedAt);
            EXPECT_FALSE(physics().hasBody(*box));
        }
        past(r.armedAt);
        EXPECT_TRUE(physics().hasBody(*box));
        // Which comes first, removal or reset, depends on the type: the mud's box goes at 200
        // before the reset at 300, the slime resets at 150 before its box goes at 350.
        const double first = std::min(r.goneAt, r.resetAt), second = std::max(r.goneAt, r.resetAt);
        until(first);
        EXPECT_FALSE(ref.expired() || ref.lock()->isRemoved());
        EXPECT_EQ(e->attackKind, 3);
        past(second);
        EXPECT_TRUE(ref.expired() || ref.lock()->isRemoved());
        EXPECT_EQ(e->attackKind, 0);
        EXPECT_FALSE(e->attackAnimation);
        EXPECT_EQ(e->stateAnim, game::AnimState::walk);
        e->removeSelf();
    }
}

TEST_F(HitBoxTest, ABoxHurtsTheHittableHeroOnceUnlessHeDodgesOrItsEnemyHasDied) {
    auto e = fighter(game::UnitType::guard, 30);
    e->luck = 5;
    const double full = hero().health = 500;
    hero().isDashing = true;
    game::spawnEnemyHitBox(w(), *e, "attack_left");
    // The same box serves all three contacts, so neither a dodge nor a hit may use it up.
    touchHero(*one("enemyHitBox"));
    EXPECT_EQ(hero().health, full);  // a dodge lets it pass
    hero().isDashing = false;
    touchHero(*one("enemyHitBox"));
    EXPECT_GE(e->dps, 19);  // 20 + 18 + 1..5 - (9 + 11)
    EXPECT_LE(e->dps, 23);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(hero().pushBack);
    const double after = hero().health;
    touchHero(*one("enemyHitBox"));
    EXPECT_EQ(hero().health, after);  // unhittable for 200 ms

    // Waiting out the 200 ms makes him hittable again, so the unchanged health below is due to the
    // enemy's death.
    h.advanceMs(300);
    game::spawnEnemyHitBox(w(), *e, "attack_left");
    auto late = one("enemyHitBox");
    // It dies after the box is built, because a dead enemy would get no box at all.
    e->isDead = true;
    touchHero(*late);
    EXPECT_EQ(hero().health, after);
}

TEST_F(HitBoxTest, NothingIsBuiltForADeadEnemyAMissingTypeOrAScreenBeingLeft) {
    auto dead = fighter(game::UnitType::guard, 100);
    dead->isDead = true;
    game::spawnEnemyHitBox(w(), *dead, "attack_left");
    auto other = fighter(game::UnitType::archer, 100);
    game::spawnEnemyHitBox(w(), *other, "attack_left");
    auto leaving = fighter(game::UnitType::guard, -100);
    // Raised after the first two calls, so that those are refused for their own reasons, and on a
    // guard, which would otherwise get a box.
    app().leavingStage = true;
    game::spawnEnemyHitBox(w(), *leaving, "attack_right");
    app().leavingStage = false;
    EXPECT_EQ(one("enemyHitBox"), nullptr);
    EXPECT_EQ(dead->timers->count("delayer2"), 0u);
}

}  // namespace
