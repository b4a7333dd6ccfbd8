// Which elements of the world meet each other in the solver. A pair that some rule reads must
// make a contact; one that nobody reads must not, as in a crowd those would be most of the
// world's contacts. Every kind of element there is has its say with every other: each pair lays
// two sensor dots with the two filters on one spot and steps the real physics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/behaviour/fight_fixture.hpp"
#include "game/behaviour/special_attacks.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/core/fixtures.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using game::ElementKind;
using platform::CollisionFilter;

// An element on the spot: its kind and, for a kind in a unit's collision group, the unit (1 or 2),
// so that a pair of one unit's own elements and a pair of two units' elements both have a say.
struct Element {
    ElementKind kind;
    std::int16_t unit = 0;
};
std::string nameOf(const Element& e) {
    std::string name(game::elementKindName(e.kind));
    if (e.unit) name += " of unit " + std::to_string(e.unit);
    return name;
}

const Element kElements[] = {
    {ElementKind::plain},       {ElementKind::heroReach},    {ElementKind::heroLoot},
    {ElementKind::loot},        {ElementKind::enemyBlow},    {ElementKind::unitFeet, 1},
    {ElementKind::unitHurt, 1}, {ElementKind::enemyShot, 1}, {ElementKind::unitFeet, 2},
    {ElementKind::unitHurt, 2}, {ElementKind::enemyShot, 2},
};
// Row by row and column by column in the order above: X meets, . does not.
//  - Loot meets the hero's loot circle alone, and that circle nothing else.
//  - The hero's aggro and targeting circles read units and props, never shots or blows.
//  - A blow meets only what is plain (the hero's hurt box), never a unit, a shot or a blow.
//  - A unit's hurt sensor is for blows, shots and the hero: another unit's feet or hurt sensor
//    pass it by, while units meet each other with their feet.
//  - A shot reaches its own thrower (struck back), never another unit, shot or blow.
// clang-format off
const char* const kMeets[] = {
    // plain reach hLoot loot blow | feet1 hurt1 shot1 | feet2 hurt2 shot2
    "X X . . X  X X X  X X X",  // plain
    "X X . . .  X X .  X X .",  // heroReach
    ". . . X .  . . .  . . .",  // heroLoot
    ". . X . .  . . .  . . .",  // loot
    "X . . . .  . . .  . . .",  // enemyBlow
    "X X . . .  X X X  X . .",  // unitFeet of unit 1
    "X X . . .  X X X  . . .",  // unitHurt of unit 1
    "X . . . .  X X X  . . .",  // enemyShot of unit 1
    "X X . . .  X . .  X X X",  // unitFeet of unit 2
    "X X . . .  . . .  X X X",  // unitHurt of unit 2
    "X . . . .  . . .  X X X",  // enemyShot of unit 2
};
// clang-format on

// The matrix's marks of row `i`, blanks left out.
std::string marksOf(std::size_t i) {
    std::string marks;
    for (const char c : std::string(kMeets[i])) {
        if (c == 'X' || c == '.') marks += c;
    }
    return marks;
}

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

// The matrix has a say about every kind there is, twice for a kind in a unit's group, and says
// the same of a pair read either way.
TEST(ContactFilterMatrix, EveryKindOfElementHasItsRowAndColumn) {
    for (const auto& [kind, name] : game::kElementKindNames) {
        int rows = 0;
        for (const Element& e : kElements) rows += e.kind == kind;
        EXPECT_EQ(rows, game::inUnitGroup(kind) ? 2 : 1)
            << name << ": the contact-filter matrix has no say about it";
    }
    ASSERT_EQ(std::size(kMeets), std::size(kElements));
    for (std::size_t i = 0; i < std::size(kElements); ++i) {
        ASSERT_EQ(marksOf(i).size(), std::size(kElements)) << nameOf(kElements[i]);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_EQ(marksOf(i)[j], marksOf(j)[i])
                << nameOf(kElements[i]) << " and " << nameOf(kElements[j]);
        }
    }
}

TEST_F(ContactFiltersTest, EachPairOfElementsMeetsAsTheMatrixSays) {
    for (std::size_t i = 0; i < std::size(kElements); ++i) {
        for (std::size_t j = i; j < std::size(kElements); ++j) {
            const Element& a = kElements[i];
            const Element& b = kElements[j];
            const bool meets = marksOf(i)[j] == 'X';
            EXPECT_EQ(
                meet(game::elementFilter(a.kind, a.unit), game::elementFilter(b.kind, b.unit)),
                meets)
                << nameOf(a) << " and " << nameOf(b) << (meets ? " should meet" : " should not");
        }
    }
    // The names the game's code uses are those kinds' filters.
    const CollisionFilter shot = game::enemyShotFilter(7);
    EXPECT_EQ(shot.groupIndex, 7);
    EXPECT_EQ(shot.maskBits, game::elementFilter(ElementKind::enemyShot).maskBits);
}

// What the game makes carries the filter of its kind: the hero's five elements, a unit's feet
// and hurt sensor in its own group, loot, the lobbed bomb (a blow), a boss's shot in its boss's
// group. A thing given another kind's filter would meet what its kind's row says it must not.
class ElementKindsTest : public behaviour_test::FightTest {
  protected:
    void expectKind(const platform::DisplayObject& obj, int element, ElementKind kind,
                    std::int16_t unit, const std::string& what) {
        SCOPED_TRACE(what + ", element " + std::to_string(element));
        const auto info = platform::physics().element(obj, element);
        ASSERT_TRUE(info);
        const CollisionFilter want = game::elementFilter(kind, unit);
        EXPECT_EQ(info->filter.categoryBits, want.categoryBits) << game::elementKindName(kind);
        EXPECT_EQ(info->filter.maskBits, want.maskBits) << game::elementKindName(kind);
        EXPECT_EQ(info->filter.groupIndex, want.groupIndex) << game::elementKindName(kind);
    }
    static std::int16_t groupOf(const platform::DisplayObject& obj) {
        return platform::physics().element(obj, game::kFeet)->filter.groupIndex;
    }
};

TEST_F(ElementKindsTest, EachElementTheGameMakesCarriesTheFilterOfItsKind) {
    const ElementKind heroKinds[] = {ElementKind::plain, ElementKind::plain, ElementKind::heroReach,
                                     ElementKind::heroReach, ElementKind::heroLoot};
    for (int i = 0; i < 5; ++i) expectKind(hero(), i + 1, heroKinds[i], 0, "the hero");

    auto guard = fighter(game::UnitType::guard, -120);
    const std::int16_t group = groupOf(*guard);
    EXPECT_NE(group, 0);
    expectKind(*guard, game::kFeet, ElementKind::unitFeet, group, "a unit");
    expectKind(*guard, game::kHurt, ElementKind::unitHurt, group, "a unit");

    auto loot = game::createLootFromEnemy(w(), "bone", game::lootIconPath("bone"), 900, 500);
    h.advanceMs(60);
    expectKind(*loot, 1, ElementKind::loot, 0, "loot");

    auto gunner = fighter(game::UnitType::gunner, -80, -20);
    game::lobEnemyBomb(w(), *gunner, hero());
    for (int frames = 0; !one("lobbedBomb") && frames < 40; ++frames) h.step();
    ASSERT_NE(one("lobbedBomb"), nullptr);
    expectKind(*one("lobbedBomb"), 1, ElementKind::enemyBlow, 0, "the lobbed bomb");

    auto boss = fighter(game::UnitType::tarnished, 200);
    auto shot = game::launchBossShot(w(), *boss,
                                     {.image = "Background/photon.png",
                                      .width = 12,
                                      .height = 3,
                                      .x = 700,
                                      .y = 500,
                                      .vx = 0,
                                      .vy = 0});
    ASSERT_NE(shot, nullptr);
    expectKind(*shot, 1, ElementKind::enemyShot, groupOf(*boss), "a boss's shot");
}

}  // namespace
