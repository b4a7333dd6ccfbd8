// What the fights rely on in a placed unit or prop: how handlers recognise it, that every attack
// kind fights through the one loop, and the damage handler every fighting unit shares.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"

namespace {

using combat_test::CombatTest;

// Collision handlers and walks over the world layer know an object only by its category.
TEST_F(CombatTest, PlacedUnitsAndPropsAreKnownByTheirCategory) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    auto deer =
        spawn(kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}), 1240, 400);
    auto tree = game::spawnProp(w(),
                                {.image = "Test/tree.png",
                                 .body = {game::PropElement::box(6, 4)},
                                 .type = game::PropType::tree,
                                 .isTree = true},
                                1280, 400);
    auto plain = platform::newRect(*w().layers.worldLayer.lock(), 1300, 400, 4, 4);

    for (platform::DisplayObject* unit : {static_cast<platform::DisplayObject*>(guard.get()),
                                          static_cast<platform::DisplayObject*>(deer.get())}) {
        EXPECT_EQ(game::categoryOf(*unit), game::Category::unit);
        EXPECT_EQ(game::recordAs<game::EnemyUnit>(unit), unit);
        EXPECT_EQ(game::recordAs<game::MapProp>(unit), nullptr);
        EXPECT_TRUE(game::worldObject(unit)->isEnemy);
    }
    EXPECT_EQ(game::categoryOf(*tree), game::Category::prop);
    EXPECT_EQ(game::recordAs<game::MapProp>(tree.get()), tree.get());
    EXPECT_EQ(game::recordAs<game::EnemyUnit>(tree.get()), nullptr);
    EXPECT_TRUE(game::worldObject(tree.get())->isTree);
    EXPECT_TRUE(game::worldObject(tree.get())->isMapObject);

    EXPECT_EQ(game::categoryOf(*plain), game::Category::none);
    EXPECT_EQ(game::worldObject(plain.get()), nullptr);
    EXPECT_EQ(game::recordAs<game::EnemyUnit>(plain.get()), nullptr);
}

// Whatever its attack kind, an aggressive unit attacks on the loop's rhythm, and carries the
// kind's name for the handlers that read `kind`.
TEST_F(CombatTest, EveryAttackKindFightsThroughTheOneAttackLoop) {
    double x = 1200;
    for (const auto& [kind, name] : game::kUnitKindNames) {
        if (!game::isFightingKind(kind)) continue;
        SCOPED_TRACE(std::string(name));
        auto e = spawn(kindOf(game::UnitType::guard, {.kind = kind, .attackSpeed = 1000}), x, 400);
        x += 40;
        EXPECT_EQ(e->kind, kind);
        EXPECT_EQ(game::unitKindName(e->kind), name);
        game::setAggro(w(), *e, true);
        // Standing where it is: far from the hero, a chase would turn it home and end the loop.
        e->state = game::EnemyState::idle;
        h.advanceMs(420);
        EXPECT_TRUE(e->isAttacking);
        h.advanceMs(320);
        EXPECT_FALSE(e->isAttacking);
        h.advanceMs(700);  // the next round, attackSpeed after the first
        EXPECT_TRUE(e->isAttacking);
        e->removeSelf();
    }
    auto deer = spawn(kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}), x, 400);
    EXPECT_EQ(deer->kind, game::UnitKind::animal);
}

TEST_F(CombatTest, TheDamageHandlerSparesTheDeadAndTheUnhittable) {
    const struct {
        const char* name;
        bool dead, hittable;
        double lost;
    } rows[] = {
        {"alive and hittable", false, true, 7},
        {"dead", true, true, 0},
        {"unhittable", false, false, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto e = spawn(kindOf(game::UnitType::guard, {.def = 50}), 1200, 400, false);
        e->isDead = r.dead;
        e->isHittable = r.hittable;
        const double before = e->health;
        game::enemyTakeDamage(w(), *e, 7);  // no defence comes off
        EXPECT_DOUBLE_EQ(e->health, before - r.lost);
        e->removeSelf();
    }
}

}  // namespace
