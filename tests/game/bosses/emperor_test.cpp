// The emperor: the dash strike in its three modes and the beams rising under the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kStrike = "emperorStrike";
const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";
const std::string kBeam = "Characters/EnemyEffects/beamUp.png";
const std::string kBox = "bossHitBox";

class EmperorTest : public BossMoveTest {
  protected:
    std::shared_ptr<game::EnemyUnit> emperor(double dx = 150) {
        return fighter("emperor", dx, 0, 10);
    }
    // When the number of strike boxes changes, counted from start(), frame by frame up to
    // `until`.
    std::vector<std::pair<double, std::size_t>> boxes(double until) {
        std::vector<std::pair<double, std::size_t>> out{{0, all(kStrike).size()}};
        const double t0 = platform::timers().now();
        while (platform::timers().now() - t0 < until) {
            h.step();
            const std::size_t n = all(kStrike).size();
            if (out.back().second != n) out.emplace_back(platform::timers().now() - t0, n);
        }
        return out;
    }
};

// The three strikes from the call: the cut from 500 to 800 ms, reset at 1000; the stomp at 500
// (box until 900) and four more at 1100 (until 1500), reset at 1800; the electricity from 250
// to 650, reset at 900. A strike's hit stops the world for 100 ms before the blow lands.
TEST_F(EmperorTest, EachDashStrikeKeepsItsTimeline) {
    using Timeline = std::vector<std::pair<double, std::size_t>>;
    const struct {
        game::Variant mode;
        Timeline boxes;
        double reset;
    } rows[] = {
        {game::Variant::attack, {{0, 0}, {500, 1}, {800, 0}}, 1000},
        {game::Variant::stomp, {{0, 0}, {500, 1}, {900, 0}, {1100, 4}, {1500, 0}}, 1800},
        {game::Variant::electricity, {{0, 0}, {250, 1}, {650, 0}}, 900},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(game::variantName(r.mode)));
        auto b = emperor();
        run(*b, MoveId::bossEmperorDashStrike, {.variant = r.mode});
        const auto seen = boxes(r.reset - 50);
        ASSERT_EQ(seen.size(), r.boxes.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first, r.boxes[i].first, 40) << i;  // a frame or two a step
            EXPECT_EQ(seen[i].second, r.boxes[i].second) << i;
        }
        EXPECT_EQ(b->stateAnim, game::AnimState::attack);
        to(r.reset + 40);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(800);
    }
    auto b = emperor();
    run(*b, MoveId::bossEmperorDashStrike, {.variant = game::Variant::electricity});
    to(300);
    const double full = hero().health;
    touchHero(*one(kStrike));
    EXPECT_TRUE(w().fight.isLagging);
    EXPECT_LT(hero().health, full);
}

// The cut lands 25 to the right of an emperor facing right, to the left otherwise (up and down
// included); an unknown mode logs and strikes nothing; a killed emperor stops at 200 ms.
TEST_F(EmperorTest, TheCutTakesItsSideFromTheFacingAndABadModeOrDeathStrikesNothing) {
    for (game::Facing facing :
         {game::Facing::right, game::Facing::left, game::Facing::up, game::Facing::down}) {
        SCOPED_TRACE(game::facingName(facing));
        auto b = emperor();
        run(*b, MoveId::bossEmperorDashStrike, {.variant = game::Variant::attack});
        b->facing = facing;
        to(530);
        auto box = one(kStrike);
        ASSERT_NE(box, nullptr);
        // Placed at 500 ms; the emperor has been pushed about a little since.
        EXPECT_NEAR(box->x - b->x, facing == game::Facing::right ? 25 : -25, 8);
        EXPECT_NEAR(box->y - b->y, -5, 8);
        b->removeSelf();
        h.advanceMs(1000);
    }
    auto b = emperor();
    run(*b, MoveId::bossEmperorDashStrike, {.variant = game::Variant::ring});  // not a strike
    to(1000);
    EXPECT_EQ(
        h.log().count("Invalid attack mode: ring, expected 'attack', 'stomp', or 'electricity'"),
        1);
    EXPECT_EQ(b->stateAnim, game::AnimState::attack);
    run(*b, MoveId::bossEmperorDashStrike, {.variant = game::Variant::attack});
    b->isDead = true;
    to(1000);
    EXPECT_EQ(h.log().count("Boss missing or dead after dash"), 1);
    EXPECT_EQ(one(kStrike), nullptr);
}

// Beams: a shadow at 500 ms and every 700 after up to the count (the reset at 1200 whatever);
// each beam hurts from 300 to 900 ms after its shadow; "simultaneous" puts all its beams at once
// within 60 of the hero.
TEST_F(EmperorTest, BeamsRiseOneAfterAnotherOrAllAtOnceUnderTheHero) {
    auto b = emperor();
    run(*b, MoveId::bossEmperorBeamUp, {.count = 3});
    std::vector<double> shadows;
    std::shared_ptr<platform::DisplayObject> last;
    for (double t = 0; t <= 2000; t += 1000.0 / 60) {
        h.step();
        auto s = one(kShadow);
        if (s && s != last) {
            shadows.push_back(std::round((platform::timers().now() - 0) / 10) * 10);
            last = s;
        }
    }
    ASSERT_EQ(shadows.size(), 3u);
    EXPECT_NEAR(shadows[1] - shadows[0], 700, 20);
    EXPECT_NEAR(shadows[2] - shadows[1], 700, 20);

    h.advanceMs(2000);
    run(*b, MoveId::bossEmperorBeamUp);
    to(530);
    auto shadow = one(kShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_DOUBLE_EQ(shadow->x, hero().x);
    EXPECT_DOUBLE_EQ(shadow->y, hero().y + 12);
    to(780);
    EXPECT_EQ(one(kBeam), nullptr);
    const double full = hero().health;
    to(840);
    ASSERT_NE(one(kBeam), nullptr);
    auto box = one(kBox);
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->anchorY, 1);
    EXPECT_LT(hero().health, full);  // it rose under him
    EXPECT_FALSE(w().fight.isLagging);
    to(1460);
    EXPECT_TRUE(box->isRemoved());
    EXPECT_TRUE(shadow->isRemoved());

    h.advanceMs(1000);
    run(*b, MoveId::bossEmperorBeamUp, {.count = 4, .variant = game::Variant::simultaneous});
    to(530);
    const auto four = all(kShadow);
    EXPECT_EQ(four.size(), 4u);
    for (const auto& s : four) {
        EXPECT_LE(std::hypot(s->x - hero().x, s->y - 12 - hero().y), 60 + 1e-9);
    }
    to(1500);
    EXPECT_EQ(all(kShadow).size(), 0u);
}

}  // namespace
