// Which elements of a fight meet each other in the solver. A pair that some rule reads must make
// a contact; one that nobody reads must not, as in a crowd those would be most of the world's
// contacts. Each row lays two sensor dots with the filters of the world's elements on one spot
// and steps the real physics.
#include <gtest/gtest.h>

#include <string>

#include "game/core/fixtures.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using platform::CollisionFilter;

// The filters by the element that carries them.
const CollisionFilter kPlain{};  // walls, props, the hero's feet and hurt box, his own blasts
const CollisionFilter kHeroReach = game::kHeroReachFilter;  // his aggro and targeting circles
const CollisionFilter kHeroLoot = game::kHeroLootFilter;
const CollisionFilter kLoot = game::kLootFilter;
const CollisionFilter kFeetOf1{.categoryBits = game::kUnitFeetCategory, .groupIndex = 1};
const CollisionFilter kHurtOf1 = [] {
    CollisionFilter f = game::kUnitHurtSensorFilter;
    f.groupIndex = 1;
    return f;
}();
const CollisionFilter kFeetOf2{.categoryBits = game::kUnitFeetCategory, .groupIndex = 2};
const CollisionFilter kBlow = game::kEnemyBlowFilter;  // melee boxes, blasts, lobbed bombs
const CollisionFilter kShotOf1 = game::enemyShotFilter(1);

class ContactFiltersTest : public world_test::WorldTest {
  protected:
    void SetUp() override { enterWorld(); }

    bool meet(const CollisionFilter& a, const CollisionFilter& b) {
        platform::Group& layer = *w().layers.worldLayer.lock();
        auto first = platform::newCircle(layer, 300, 900, 2);
        auto second = platform::newCircle(layer, 300, 900, 2);
        auto& physics = platform::physics();
        for (auto* dot : {first.get(), second.get()}) {
            platform::FixtureDef f = platform::FixtureDef::circle(2);
            f.isSensor = true;
            f.filter = dot == first.get() ? a : b;
            physics.addBody(*dot, platform::BodyType::Dynamic, {f});
        }
        bool met = false;
        physics.addCollisionListener(*first, [&](const platform::CollisionEvent& e) {
            met = met || (e.began() && e.other == second.get());
        });
        h.step(2);
        first->removeSelf();
        second->removeSelf();
        h.step();
        return met;
    }
};

TEST_F(ContactFiltersTest, ThePairsSomeRuleReadsMeetAndNoOthers) {
    const struct {
        const char* pair;
        CollisionFilter a, b;
        bool meets;
    } rows[] = {
        {"hero's loot circle, loot", kHeroLoot, kLoot, true},
        {"hero's loot circle, unit feet", kHeroLoot, kFeetOf1, false},
        {"hero's loot circle, shot", kHeroLoot, kShotOf1, false},
        {"hero's loot circle, wall", kHeroLoot, kPlain, false},
        {"loot, unit hurt box", kLoot, kHurtOf1, false},
        {"loot, blow", kLoot, kBlow, false},
        {"loot, loot", kLoot, kLoot, false},
        {"loot, hero's aggro circle", kLoot, kHeroReach, false},
        {"hero's aggro circle, unit hurt box", kHeroReach, kHurtOf1, true},
        {"hero's aggro circle, unit feet", kHeroReach, kFeetOf1, true},
        {"hero's aggro circle, prop", kHeroReach, kPlain, true},
        {"hero's aggro circle, shot", kHeroReach, kShotOf1, false},
        {"hero's aggro circle, blow", kHeroReach, kBlow, false},
        {"hero's hurt box, shot", kPlain, kShotOf1, true},
        {"hero's hurt box, blow", kPlain, kBlow, true},
        {"blow, unit feet", kBlow, kFeetOf1, false},
        {"blow, blow", kBlow, kBlow, false},
        {"unit hurt box, other unit's feet", kHurtOf1, kFeetOf2, false},
        {"unit feet, other unit's feet", kFeetOf1, kFeetOf2, true},
        {"shot, its thrower's hurt box", kShotOf1, kHurtOf1, true},
        {"shot, another unit's feet", kShotOf1, kFeetOf2, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(meet(r.a, r.b), r.meets) << r.pair;
    }
}

}  // namespace
