// Bodies that overlap make a contact only where some rule listens: in a crowd's fight the others
// would be most of the world's contacts. These are the contacts the world's steps find, none of
// them simulated.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "fight_fixture.hpp"
#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_shots.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"

namespace {

using behaviour_test::FightTest;

// The objects (and their elements) that `obj`'s body began to touch.
class Met {
  public:
    explicit Met(platform::DisplayObject& obj) {
        platform::physics().addCollisionListener(obj, [this](const platform::CollisionEvent& e) {
            if (e.began()) met_.insert({e.other, e.otherElement});
        });
    }
    bool any(const platform::DisplayObject& other) const {
        return std::any_of(met_.begin(), met_.end(),
                           [&](const auto& m) { return m.first == &other; });
    }
    bool element(const platform::DisplayObject& other, int element) const {
        return met_.count({&other, element}) > 0;
    }
    void clear() { met_.clear(); }

  private:
    std::set<std::pair<const platform::DisplayObject*, int>> met_;
};

TEST_F(FightTest, OverlappingBodiesMeetOnlyWhereARuleListens) {
    auto archer = fighter("archer", 150);
    auto guard = fighter("guard", 150, 3);  // on the archer's feet
    Met byArcher(*archer);
    h.step(2);
    // Units push each other with their feet; their hurt sensors meet no unit.
    EXPECT_TRUE(byArcher.element(*guard, game::kFeet));
    EXPECT_FALSE(byArcher.element(*guard, game::kHurt));

    // A shot meets the unit that threw it (it may be struck back at it), no other unit.
    game::shootEnemyProjectile(w(), *archer, "attack_left");
    auto shot = one("Background/arrow.png");
    ASSERT_NE(shot, nullptr);
    Met byShot(*shot);
    platform::physics().setLinearVelocity(*shot, 0, 0);
    guard->x = archer->x - 60;
    guard->y = archer->y;
    h.step(2);
    byShot.clear();
    shot->x = guard->x;
    shot->y = guard->y - 8;
    h.step(2);
    EXPECT_FALSE(byShot.any(*guard));
    shot->x = archer->x;
    shot->y = archer->y - 8;
    h.step(2);
    EXPECT_TRUE(byShot.element(*archer, game::kHurt));

    // An enemy's blow meets the hero, not the units it covers.
    auto layer = w().layers.worldLayer.lock();
    auto blow = game::hitArea(*layer, hero().x, hero().y, 400, 120);
    game::addSensorBody(*blow);
    Met byBlow(*blow);
    h.step(2);
    EXPECT_TRUE(byBlow.element(hero(), game::kHurt));
    EXPECT_FALSE(byBlow.any(*archer));
    EXPECT_FALSE(byBlow.any(*guard));
}

}  // namespace
