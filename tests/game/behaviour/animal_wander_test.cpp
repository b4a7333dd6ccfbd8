// An animal's wander: right from home by its kind's reach, a stand, a graze, back home exactly,
// a graze there, and again; a dead animal stops where it is.
#include "game/behaviour/animal_wander.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "behaviour_fixture.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/random.hpp"

namespace {

using behaviour_test::BehaviourTest;

class WanderTest : public BehaviourTest {
  protected:
    std::shared_ptr<game::EnemyUnit> animal(const char* constructor) {
        return game::spawnNamed(w(), constructor, 900, 300);
    }
};

// With every draw at its low end: stand first (2.5 s), walk right, stand, walk back, graze at
// home, and off to the right again.
TEST_F(WanderTest, AnElkRoamsFortyUnitsRightAndComesBackExactlyHome) {
    platform::rng().script([](int lo, int) { return lo; });
    auto elk = animal("createElk");
    EXPECT_EQ(elk->sequence(), "idle");
    h.advanceMs(2450);
    EXPECT_DOUBLE_EQ(elk->x, 900);
    h.advanceMs(100);
    EXPECT_EQ(elk->sequence(), "right");
    EXPECT_EQ(elk->xScale, 1);
    h.advanceMs(1000);  // the shortest walk: 1 s
    EXPECT_DOUBLE_EQ(elk->x, 940);
    EXPECT_EQ(elk->sequence(), "idle");
    h.advanceMs(2500);
    EXPECT_EQ(elk->sequence(), "left");  // the short stand goes straight back
    EXPECT_EQ(elk->xScale, -1);
    h.advanceMs(2500);
    EXPECT_DOUBLE_EQ(elk->x, 900);
    EXPECT_DOUBLE_EQ(elk->y, 300);
    EXPECT_EQ(elk->sequence(), "eat");
    h.advanceMs(2500);
    EXPECT_EQ(elk->sequence(), "right");  // and round again
}

// With every draw at its high end: walk right first (a deer 50 units in 2.5 s), the long stand,
// a graze, and the slow walk back.
TEST_F(WanderTest, ADeerRoamsFiftyUnitsAndGrazesBeforeItWalksBack) {
    platform::rng().script([](int, int hi) { return hi; });
    auto deer = animal("createDeer");
    EXPECT_EQ(deer->sequence(), "right");
    h.advanceMs(2550);
    EXPECT_DOUBLE_EQ(deer->x, 950);
    EXPECT_EQ(deer->sequence(), "idle");
    h.advanceMs(4500);
    EXPECT_EQ(deer->sequence(), "eat");
    h.advanceMs(3500);
    EXPECT_EQ(deer->sequence(), "left");
    h.advanceMs(3500);
    EXPECT_DOUBLE_EQ(deer->x, 900);
}

// The damage handler stops a dying animal's movement; the wander itself starts no step after
// its death, not even the one its walk was leading to.
TEST_F(WanderTest, ADeadAnimalStartsNoFurtherStep) {
    platform::rng().script([](int, int hi) { return hi; });
    auto fox = animal("createFox");
    h.advanceMs(1000);
    EXPECT_GT(fox->x, 900);
    fox->isDead = true;
    h.advanceMs(1100);  // the walk's end
    EXPECT_DOUBLE_EQ(fox->x, 930);
    h.advanceMs(6000);
    EXPECT_EQ(fox->sequence(), "right");
    EXPECT_DOUBLE_EQ(fox->x, 930);
}

}  // namespace
