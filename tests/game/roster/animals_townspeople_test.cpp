// The harmless characters as the hero meets them: animals wander and are walked through,
// townspeople stand still, offer their talk and block the way with their base.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/controls/controls_fixture.hpp"
#include "game/core/talk_target.hpp"
#include "game/hero/hero.hpp"
#include "game/roster/constructors.hpp"
#include "roster_fixture.hpp"

namespace {

using game::EnemyRow;
using Role = EnemyRow::Role;
using roster_test::RosterTest;

std::vector<const EnemyRow*> rowsOf(Role role) {
    std::vector<const EnemyRow*> rows;
    for (const EnemyRow* row : game::rosterRows()) {
        if (row->role == role) rows.push_back(row);
    }
    return rows;
}

// Neither form has a health bar, so the first frame drops both from the enemy list: no state step
// and no scan reaches them. An animal stays slowed by a hit-stop; a townsperson never is.
TEST_F(RosterTest, AnimalsAndTownspeopleLeaveTheEnemyListOnTheirFirstFrame) {
    std::vector<std::pair<std::shared_ptr<game::EnemyUnit>, Role>> placed;
    for (Role role : {Role::Animal, Role::Townsperson}) {
        for (const EnemyRow* row : rowsOf(role)) placed.emplace_back(place(row->constructor), role);
    }
    ASSERT_EQ(placed.size(), 14u);
    h.step();
    for (const auto& [unit, role] : placed) {
        SCOPED_TRACE(unit->type);
        EXPECT_FALSE(listed(w().screen.enemyList, unit.get()));
        EXPECT_EQ(listed(w().fight.timeScaledList, unit.get()), role == Role::Animal);
        EXPECT_FALSE(unit->isRemoved());
    }
}

// An animal starts its wander at once from where it was placed; the deer roams further than the
// elk, the elk further than the fox and the rat.
TEST_F(RosterTest, AnAnimalWalksFromItsHomeByItsKindsReachAndThenStands) {
    struct Case {
        const char* constructor;
        double reach, walkMs;
    };
    for (const Case& c : {Case{"createDeer", 50, 1500}, Case{"createElk", 40, 1000},
                          Case{"createFox", 30, 1000}, Case{"createRat", 30, 1000}}) {
        SCOPED_TRACE(c.constructor);
        // The first choice walks, to the right, in the shortest time; then it stands.
        platform::rng().script([](int lo, int hi) { return lo == 1 && hi == 2 ? 2 : lo; });
        auto animal = place(c.constructor, {}, 900, 300);
        EXPECT_EQ(animal->sequence(), "right");
        h.advanceMs(c.walkMs + 50);
        EXPECT_DOUBLE_EQ(animal->x, 900 + c.reach);
        EXPECT_DOUBLE_EQ(animal->y, 300);
        EXPECT_DOUBLE_EQ(animal->initialX, 900);
        EXPECT_EQ(animal->sequence(), "idle");
        EXPECT_TRUE(animal->isPlaying());
        animal->removeSelf();
    }
}

// A townsperson stays where it was placed, playing its one sequence for ever: the merchant in
// green, the scavenger, the flamer and the old man facing left.
TEST_F(RosterTest, ATownspersonStandsPlayingItsOneSequence) {
    const std::set<std::string> mirrored = {"createEnemyScavengerNpc", "createEnemyFlamer",
                                            "createEnemyOldMan"};
    std::vector<std::pair<const EnemyRow*, std::shared_ptr<game::EnemyUnit>>> people;
    for (const EnemyRow* row : rowsOf(Role::Townsperson)) {
        people.emplace_back(row, place(row->constructor));
    }
    EXPECT_EQ(game::createEnemyMerchantGreen(w(), 1200, 400)->sequence(), "green");
    h.advanceMs(5000);
    for (const auto& [row, u] : people) {
        SCOPED_TRACE(u->type);
        EXPECT_EQ(u->sequence(), row->startSequence);
        EXPECT_TRUE(u->isPlaying());
        EXPECT_DOUBLE_EQ(u->xScale, mirrored.count(std::string(row->constructor)) ? -1 : 1);
        EXPECT_DOUBLE_EQ(u->x, 1200);
        EXPECT_DOUBLE_EQ(u->y, 400);
    }
}

// The hero walking up to someone is offered the talk before the solid base stops him, and
// walking away takes the offer back. Animals he walks straight through.
class WalkUpTest : public controls_test::ControlsTest {
  protected:
    // Runs right from where he stands for two seconds; true when the talk with `type` was on
    // offer at some frame.
    bool walkRight(const std::string& type = "") {
        bool offered = false;
        push(20, 0);
        for (int i = 0; i < 120; ++i) {
            h.step();
            offered = offered || game::talkTargetName(w().story.talkingTo) == type;
        }
        release();
        h.step();
        return offered;
    }
};

// One fresh visit for each townsperson, whom the hero walks straight at.
class WalkUpToTownspersonTest : public WalkUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(WalkUpToTownspersonTest, ItOffersItsTalkAndItsBaseStopsTheHero) {
    const auto people = rowsOf(Role::Townsperson);
    ASSERT_EQ(people.size(), 10u);
    const EnemyRow& row = *people[GetParam()];
    const std::string type(game::unitTypeName(row.type));
    SCOPED_TRACE(type);
    auto person = game::spawnNamed(w(), row.constructor, hero().x + 70, hero().y);
    EXPECT_TRUE(walkRight(type));
    EXPECT_LT(hero().x, person->x + row.hurt.x);
    EXPECT_EQ(game::talkTargetName(w().story.talkingTo), type);

    push(-20, 0);
    h.step(60);
    release();
    h.step();
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
}

INSTANTIATE_TEST_SUITE_P(EachTownsperson, WalkUpToTownspersonTest, ::testing::Range(0, 10));

TEST_F(WalkUpTest, TheHeroWalksThroughAnAnimal) {
    const double x0 = hero().x, y0 = hero().y;
    for (const EnemyRow* row : rowsOf(Role::Animal)) {
        SCOPED_TRACE(row->type);
        hero().x = x0;
        hero().y = y0;
        platform::rng().script([](int lo, int) { return lo; });  // the animal stands still
        auto animal = game::spawnNamed(w(), row->constructor, x0 + 40, y0);
        walkRight();
        EXPECT_GT(hero().x, animal->x + 40);
        animal->removeSelf();
        h.step();
    }
}

}  // namespace
