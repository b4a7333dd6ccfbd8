// What a sword blow does to what it touches: harvestables and chests, solid scenery, ships and
// the skull head, the angry robot, enemies and animals, and enemy shots.
#include "game/combat/sword_hits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/sword_moves.hpp"
#include "game/props/lootable_item.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "platform/core/random.hpp"

namespace {

using combat_test::CombatTest;
using game::MapProp;

class SwordHitTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        box_ = platform::newRect(*w().layers.worldLayer.lock(), hero().x + 20, hero().y, 4, 4);
    }

    // Every draw of the generator gives `value` (clamped into its range).
    static void drawsGive(int value) {
        platform::rng().script([value](int, int) { return value; });
    }
    // Every draw gives its range's lowest value.
    static void drawsGiveLowest() {
        platform::rng().script([](int lo, int) { return lo; });
    }

    // A sword contact's "began" with element `element` of `other`.
    void strike(platform::DisplayObject& other, int element = game::kHurt) {
        platform::CollisionEvent e;
        e.phase = platform::CollisionPhase::Began;
        e.self = box_.get();
        e.other = &other;
        e.selfElement = 1;
        e.otherElement = element;
        game::onAttackCollision(w(), e);
    }

    // A prop of `type` 40 units right of the hero, with the sequences a harvestable has.
    std::shared_ptr<MapProp> prop(const std::string& type, bool flower, bool solid = false) {
        game::PropElement element = game::PropElement::box(6, 4);
        game::PropRow def{.image = "Test/" + type + ".png",
                          .frames = 1,
                          .sequences = {{.name = "idle"}, {.name = "bloom"}, {.name = "dead"}},
                          .body = {solid ? element : element.asSensor()},
                          .type = propKind(type),
                          .objectCollider = solid,
                          .wall = false,
                          .flower = flower};
        return game::spawnProp(w(), def, hero().x + 40, hero().y);
    }

    // The items dropped since the last look: an item is made 50 ms after its drop, so the look
    // lets that time pass first.
    std::vector<game::LootPickup*> newLoot() {
        h.advanceMs(60);
        std::vector<game::LootPickup*> out;
        for (const auto& child : w().layers.worldLayer.lock()->children()) {
            auto* pickup = game::recordAs<game::LootPickup>(child.get());
            if (pickup && counted_.insert(pickup).second) out.push_back(pickup);
        }
        return out;
    }
    // How many items of that key have dropped since the last count of that key.
    int loot(const std::string& item) {
        h.advanceMs(60);
        int n = 0;
        for (const auto& child : w().layers.worldLayer.lock()->children()) {
            auto* pickup = game::recordAs<game::LootPickup>(child.get());
            if (pickup && pickup->lootItem.name == item && countedByName_.insert(pickup).second) {
                ++n;
            }
        }
        return n;
    }
    std::set<const void*> countedByName_;
    std::set<const void*> counted_;

    std::shared_ptr<platform::Rect> box_;
};

// ---- Harvestables

// Each kind's draw decides its drop: a table of draws and what they give.
TEST_F(SwordHitTest, AHarvestDropsWhatItsKindsDrawGives) {
    struct Case {
        const char* type;
        int draw;
        const char* item;  // nullptr: nothing
    };
    const Case cases[] = {
        {"tree", 1, "wood"},     {"tree", 3, "stick"},     {"tree", 5, nullptr},
        {"campTree", 1, "wood"}, {"campTree", 3, "stick"}, {"campTree", 4, nullptr},
        {"flower", 9, "chili"},  {"flower", 7, "flower"},  {"flower", 5, "cotton"},
        {"flower", 3, nullptr},  {"leaf", 3, "leaf"},      {"leaf", 7, nullptr},
        {"cactus", 2, "cactus"}, {"cactus", 5, "apple"},   {"skull", 2, "skull"},
        {"skull", 12, "stick"},  {"skull", 11, nullptr},   {"rock", 1, "rock"},
        {"bone", 1, "bone"},     {"crate", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " draw " + std::to_string(c.draw));
        drawsGive(c.draw);
        h.log().clear();
        auto p = prop(c.type, true);
        strike(*p, 1);
        EXPECT_TRUE(p->isDead);
        EXPECT_EQ(p->sequence(), "dead");
        const auto dropped = newLoot();
        ASSERT_EQ(dropped.size(), c.item ? 1u : 0u);
        if (c.item) {
            EXPECT_EQ(dropped[0]->lootItem.name, c.item);
            EXPECT_EQ(dropped[0]->lootItem.image,
                      std::string("Background/mapItems/") + c.item + ".png");
        }
        p->removeSelf();
        h.advanceMs(100);
    }
}

// A tree stands up again 30 s after its harvest (the 30 ms hit-stop on top) and yields again;
// a rock stays broken and a second blow on it does nothing.
TEST_F(SwordHitTest, ATreeGrowsBackAfterThirtySecondsWhileARockStaysBroken) {
    drawsGive(1);
    auto tree = prop("tree", true);
    auto rock = prop("rock", true);
    strike(*tree, 1);
    EXPECT_EQ(played("wood"), 1);
    EXPECT_TRUE(w().fight.isLagging);
    EXPECT_EQ(loot("wood"), 1);
    h.advanceMs(40);
    strike(*rock, 1);
    EXPECT_EQ(played("rock"), 1);
    EXPECT_EQ(loot("rock"), 1);
    h.advanceMs(29740);
    EXPECT_TRUE(tree->isDead);
    h.advanceMs(200);
    EXPECT_FALSE(tree->isDead);
    EXPECT_EQ(tree->sequence(), "bloom");
    strike(*tree, 1);
    EXPECT_EQ(loot("wood"), 1);

    h.advanceMs(100);
    strike(*rock, 1);
    EXPECT_EQ(loot("rock"), 0);
    EXPECT_EQ(played("rock"), 1);
    h.advanceMs(60000);
    EXPECT_TRUE(rock->isDead);
}

// A grass tuft, cactus or flower comes back after 10 s, a camp tree after 50 s; a crate and a
// chest are removed after 500 and 400 ms, and a blow on them meanwhile only jolts (no push: the
// prop is dead).
TEST_F(SwordHitTest, EachKindStandsUpOrGoesAfterItsOwnTime) {
    struct Case {
        const char* type;
        bool solid;
        double ms;
        bool removed;
        const char* sound;
    };
    const Case cases[] = {
        {"leaf", false, 10000, false, "grass"},    {"cactus", false, 10000, false, "grass"},
        {"campTree", false, 50000, false, "wood"}, {"crate", true, 500, true, "rock"},
        {"treasure", true, 400, true, "wood"},
    };
    drawsGive(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto p = prop(c.type, true, c.solid);
        const int before = played(c.sound);
        strike(*p, 1);
        EXPECT_EQ(played(c.sound), before + 1);
        if (c.removed) {
            h.advanceMs(100);
            const int rocks = played("rock");
            strike(*p, 1);  // dead but still solid
            EXPECT_EQ(played("rock"), rocks + 1);
            EXPECT_FALSE(hero().pushBack);
        }
        h.advanceMs(c.ms - 100 - (c.removed ? 100 : 0));
        EXPECT_FALSE(p->isRemoved());
        EXPECT_TRUE(p->isDead);
        h.advanceMs(150);
        EXPECT_EQ(p->isRemoved(), c.removed);
        EXPECT_EQ(p->isDead, c.removed);
        p->removeSelf();
    }
}

// A chest gives its material (a healing potion for any other) and, keyed by one of the record's
// treasure keys, is saved opened at once.
TEST_F(SwordHitTest, AChestGivesItsMaterialAndIsSavedOpened) {
    struct Case {
        const char* material;
        const char* number;
        const char* item;
        bool saved;
    };
    const Case cases[] = {
        {"gold", "five", "gold", true},        {"feather", "secondtwentyseven", "feather", true},
        {"banana", "one", "healPotion", true}, {"iron", "twentyeight", "iron", false},
        {"iron", "", "iron", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        h.log().clear();
        auto chest = prop("treasure", true, true);
        chest->treasure = c.material;
        chest->treasureNumber = c.number;
        strike(*chest, 1);
        EXPECT_EQ(loot(c.item), 1);
        auto saved = savedRecord();
        ASSERT_TRUE(saved);
        if (c.saved) {
            EXPECT_FALSE(w().gameData.flag("treasure", c.number, true));
            EXPECT_EQ((*saved)["treasure"][c.number], false);
        } else {
            EXPECT_FALSE((*saved)["treasure"].contains(c.number));
        }
        h.advanceMs(500);
    }
}

// ---- Solid scenery

TEST_F(SwordHitTest, SolidSceneryOnlyJoltsTheHero) {
    using Flag = bool MapProp::*;
    const std::pair<const char*, Flag> kinds[] = {
        {"pullable", &MapProp::isPullable},     {"small rock", &MapProp::isBombable},
        {"big rock", &MapProp::isBombableBig},  {"blocker", &MapProp::blocker},
        {"collider", &MapProp::objectCollider},
    };
    for (const auto& [what, flag] : kinds) {
        SCOPED_TRACE(what);
        auto p = prop("pillar", false);
        (*p).*flag = true;
        const int rocks = played("rock");
        strike(*p, 1);
        EXPECT_TRUE(hero().pushBack);
        EXPECT_TRUE(w().fight.isLagging);
        EXPECT_EQ(played("rock"), rocks + 1);
        EXPECT_FALSE(p->isDead);
        p->removeSelf();
        h.advanceMs(150);
    }
    // A lootable item lying on the map (a ship's ring) is an object collider as well; a drop
    // hopping out of a kill is not.
    auto ring = game::createLootableItem(w(), "redRing", "Background/mapItems/redRing.png",
                                         hero().x + 40, hero().y);
    ASSERT_TRUE(ring);
    strike(*ring, 1);
    EXPECT_TRUE(hero().pushBack);
    ring->removeSelf();
    h.advanceMs(150);
    auto drop = game::createLootFromEnemy(w(), "clay", "Background/mapItems/clay.png",
                                          hero().x + 40, hero().y);
    strike(*drop, 1);
    EXPECT_FALSE(hero().pushBack);
    drop->removeSelf();
    h.advanceMs(150);

    // Plain scenery without any of those flags is not touched at all.
    auto plain = prop("pillar", false);
    strike(*plain, 1);
    EXPECT_FALSE(hero().pushBack);
    EXPECT_FALSE(w().fight.isLagging);
}

// ---- Ships and the skull head

// A red ship breaks on its fourth blow on its base (its bar gone at once) and 800 ms later leaves
// the red ring 2 units right of where it stood; the skull head breaks on its seventh and drops a
// bone soul 5 units right.
TEST_F(SwordHitTest, ShipsAndTheSkullHeadBreakOnTheirLastPointAndLeaveTheirReward) {
    struct Case {
        const char* what;
        bool MapProp::*flag;
        int hp;
        const char* sound;
        double rewardDx;
    };
    const Case cases[] = {
        {"red ship", &MapProp::spaceShip, 4, "metal", 2},
        {"skull head", &MapProp::skullHeadActivator, 7, "bone", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.log().clear();
        auto target = prop(c.what, false, true);
        target->objectCollider = false;
        (*target).*c.flag = true;
        target->color = "red";
        target->hp = target->maxHp = c.hp;
        auto layer = w().layers.worldLayer.lock();
        auto back = platform::newRect(*layer, target->x, target->y - 20, 20, 3);
        auto bar = platform::newRect(*layer, target->x, target->y - 20, 20, 3);
        bar->isVisible = back->isVisible = false;
        target->healthBar = bar;
        target->healthBarBg = back;

        strike(*target, game::kFeet);  // its sensor above: nothing
        EXPECT_EQ(target->hp, c.hp);
        for (int blow = 1; blow < c.hp; ++blow) {
            const int sounds = played(c.sound);
            strike(*target);
            EXPECT_EQ(target->hp, c.hp - blow);
            EXPECT_TRUE(bar->isVisible && back->isVisible);
            EXPECT_DOUBLE_EQ(bar->xScale, double(c.hp - blow) / c.hp);
            EXPECT_TRUE(hero().pushBack);
            EXPECT_EQ(played(c.sound), sounds + 1);
            h.advanceMs(150);
        }
        EXPECT_FALSE(target->isDead);
        strike(*target);
        EXPECT_TRUE(target->isDead);
        EXPECT_EQ(target->sequence(), "dead");
        EXPECT_EQ(played("explode"), 1);
        EXPECT_TRUE(bar->isRemoved() && back->isRemoved());
        EXPECT_FALSE(hero().pushBack);  // the destroying blow pushes nothing
        strike(*target);                // destroyed: ignored
        EXPECT_EQ(target->hp, 0);

        const double x = target->x, y = target->y;
        h.advanceMs(750);
        EXPECT_FALSE(target->isRemoved());
        EXPECT_TRUE(isListed(*target));
        h.advanceMs(100);
        EXPECT_TRUE(target->isRemoved());
        EXPECT_FALSE(isListed(*target));  // nothing the screen keeps points at it any more
        if (c.flag == &MapProp::spaceShip) {
            auto* ring = find(*layer, "redRing");
            ASSERT_NE(ring, nullptr);
            EXPECT_DOUBLE_EQ(ring->x, x + c.rewardDx);
            EXPECT_DOUBLE_EQ(ring->y, y);
            // A pick-up for the key items, lying still.
            const auto lying = newLoot();
            ASSERT_EQ(lying.size(), 1u);
            EXPECT_EQ(lying[0]->lootItem.name, "redRing");
        } else {
            const auto dropped = newLoot();
            ASSERT_EQ(dropped.size(), 1u);
            EXPECT_EQ(dropped[0]->lootItem.name, "boneSoul");
            // Landed: 8 units further from the hero (at its left) and 5 below the drop point.
            h.advanceMs(600);
            EXPECT_NEAR(dropped[0]->x, x + c.rewardDx + 8, 1e-6);
            EXPECT_NEAR(dropped[0]->y, y + 5, 1e-6);
        }
        h.audio().clearCalls();
    }
}

// ---- The angry robot

// Eight blows outside the story fights count the robot down; the ninth calms it and starts its
// story. It takes one blow per 200 ms, and during a story boss's fight the count stands still.
TEST_F(SwordHitTest, TheAngryRobotComesToItsSensesOnTheNinthBlow) {
    robot().angry = true;
    for (int blow = 1; blow <= 8; ++blow) {
        strike(robot(), game::kFeet);
        EXPECT_FALSE(robot().isHittable);
        EXPECT_DOUBLE_EQ(robot().brightness, 1);
        strike(robot(), game::kFeet);  // within its 200 ms: not taken
        EXPECT_EQ(robot().wakeUpCall, 8 - blow);
        h.advanceMs(250);
        EXPECT_TRUE(robot().isHittable);
        EXPECT_DOUBLE_EQ(robot().brightness, 0);
    }
    EXPECT_TRUE(robot().angry);
    EXPECT_EQ(scenarioRequests("scenarioRobotStory"), 0);
    strike(robot(), game::kFeet);
    EXPECT_FALSE(robot().angry);
    EXPECT_EQ(scenarioRequests("scenarioRobotStory"), 1);
}

TEST_F(SwordHitTest, DuringAStoryBossFightTheRobotsCountStands) {
    robot().angry = true;
    w().fight.bossFight.row = 0;
    for (int blow = 1; blow <= 12; ++blow) {
        strike(robot(), game::kFeet);
        h.advanceMs(250);
    }
    EXPECT_EQ(robot().wakeUpCall, 8);
    EXPECT_TRUE(robot().angry);
    // A calm robot is not hit at all.
    robot().angry = false;
    strike(robot(), game::kFeet);
    EXPECT_TRUE(robot().isHittable);
}

// ---- Enemies and animals

// The sword's damage by the combo counter at the moment of contact, with a hero of strength 27,
// power 3 and sword power 12 against defence and gear of 10 in all: the third step (and a charge
// strike at counter 0) rolls 1 to luck and adds a tenth; the first and second steps roll 0 to
// luck.
TEST_F(SwordHitTest, AnEnemyTakesTheSwordsDamageForTheStepThatHitIt) {
    struct Case {
        const char* what;
        int counter;
        bool charged;
        int def;
        bool shielded;
        double damage;
    };
    const Case cases[] = {
        {"third step, roll 1", 0, false, 6, false, 36},
        {"charge strike at 0", 0, true, 6, false, 43},
        {"first step, roll 0", 1, false, 6, false, 32},
        {"second step, roll 0", 2, false, 6, false, 32},
        {"charge strike at 1", 1, true, 6, false, 38},
        {"raw value below 0", 1, false, 60, false, 1},
        {"third step, raw below 0", 0, false, 60, false, 1},
        {"shielded", 1, false, 6, true, 0},
        {"shielded, charged", 0, true, 6, true, 0},
    };
    drawsGiveLowest();
    hero().str = 27;
    hero().power = 3;
    hero().luck = 4;
    w().party.swordPower = 12;
    double x = hero().x + 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto enemy = spawn(kindOf(game::UnitType::guard), x, hero().y + 200, false);
        x += 40;
        enemy->def = c.def;
        enemy->gear = 4;
        enemy->shielded = c.shielded;
        enemy->health = 1000;
        hero().attackCounter = c.counter;
        hero().flashAttack = c.charged;
        w().fight.currentTarget.reset();
        strike(*enemy);
        EXPECT_DOUBLE_EQ(1000 - enemy->health, c.damage);
        EXPECT_EQ(w().fight.currentTarget.lock(), enemy);
        EXPECT_TRUE(enemy->isAggro);
        EXPECT_EQ(hero().pushBack, !c.charged);
        h.advanceMs(200);
    }
}

TEST_F(SwordHitTest, AnEnemyIsStruckOnlyOnItsHurtSensorAndNeverWhileInvincible) {
    auto enemy = spawn(kindOf(game::UnitType::guard), hero().x + 200, hero().y + 200, false);
    enemy->health = 100;
    strike(*enemy, game::kFeet);
    EXPECT_DOUBLE_EQ(enemy->health, 100);
    enemy->isInvinsible = true;
    strike(*enemy);
    EXPECT_DOUBLE_EQ(enemy->health, 100);
    EXPECT_FALSE(enemy->isAggro);
    EXPECT_FALSE(w().fight.isLagging);
    EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);

    // A living target stays the target when another enemy is struck.
    enemy->isInvinsible = false;
    auto other = spawn(kindOf(game::UnitType::guard), hero().x + 240, hero().y + 200, false);
    w().fight.currentTarget = other;
    strike(*enemy);
    EXPECT_LT(enemy->health, 100);
    EXPECT_EQ(w().fight.currentTarget.lock(), other);
}

// A deer, elk, fox or rat takes the hero's power and is neither targeted nor roused; a crow or a
// townsperson is not touched.
TEST_F(SwordHitTest, FourKindsOfAnimalTakeTheHerosPower) {
    struct Case {
        const char* type;
        game::EnemyRow::Role role;
        bool struck;
    };
    const Case cases[] = {
        {"deer", game::EnemyRow::Role::Animal, true},
        {"elk", game::EnemyRow::Role::Animal, true},
        {"fox", game::EnemyRow::Role::Animal, true},
        {"rat", game::EnemyRow::Role::Animal, true},
        {"merchant", game::EnemyRow::Role::Townsperson, false},
    };
    hero().power = 7;
    double x = hero().x + 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto unit = spawn(kindOf(c.type, {.role = c.role}), x, hero().y + 200);
        x += 40;
        unit->health = 100;
        unit->isHittable = true;
        strike(*unit);
        EXPECT_DOUBLE_EQ(100 - unit->health, c.struck ? 7 : 0);
        EXPECT_EQ(w().fight.isLagging, c.struck);
        EXPECT_FALSE(unit->isAggro);
        EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);
        h.advanceMs(200);
    }
}

// ---- Enemy shots

class DeflectTest : public SwordHitTest {
  protected:
    // A shot at (x, y) flying at 100 units a second.
    std::shared_ptr<game::EnemyProjectile> shot(double x, double y) {
        auto sheet = platform::newImageSheet("Test/shot.png", {.frameWidth = 6, .frameHeight = 6});
        auto s = platform::newSprite<game::EnemyProjectile>(*w().layers.worldLayer.lock(), sheet,
                                                            {{.name = "fly"}});
        game::setCategory(*s, game::Category::enemyShot);
        s->x = x;
        s->y = y;
        s->smackable = true;
        s->speedBox = 100;
        platform::FixtureDef f = platform::FixtureDef::circle(3);
        f.isSensor = true;
        platform::physics().addBody(*s, platform::BodyType::Dynamic, {f});
        platform::physics().setLinearVelocity(*s, -100, 0);
        return s;
    }
    platform::Point velocity(platform::DisplayObject& obj) {
        return platform::physics().linearVelocity(obj);
    }
};

// The deflect needs the ability and a first combo step, or its second level for any swing.
TEST_F(DeflectTest, OnlyASwingTheDeflectRulesAllowStrikesAShotBack) {
    struct Case {
        bool deflect, deflectLv2, firstAttack, smackable, struck;
    };
    const Case cases[] = {
        {false, false, true, true, false}, {true, false, true, true, true},
        {true, false, false, true, false}, {true, true, false, true, true},
        {false, true, true, true, false},  {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.deflect << c.deflectLv2 << c.firstAttack << c.smackable);
        w().gameData.set("ability", "deflect", c.deflect);
        w().gameData.set("ability", "deflectLv2", c.deflectLv2);
        hero().firstAttack = c.firstAttack;
        auto s = shot(box_->x + 10, box_->y);
        s->smackable = c.smackable;
        strike(*s, 1);
        EXPECT_EQ(s->smacked, c.struck);
        // A shot not struck back is not touched at all.
        EXPECT_NEAR(velocity(*s).x, c.struck ? 180 : -100, 1e-3);
        EXPECT_DOUBLE_EQ(s->xScale, c.struck ? 1.2 : 1);
        EXPECT_EQ(w().fight.isLagging, c.struck);
        s->removeSelf();
        h.advanceMs(150);
    }
}

// Without a target the shot flies on away from the sword; with one it flies at the target, even
// behind the hero; aimed at the box's own point it goes the way the hero faces.
TEST_F(DeflectTest, AStruckShotFliesAtTheTargetAt1Point8TimesItsSpeed) {
    w().gameData.set("ability", "deflect", true);
    hero().firstAttack = true;

    auto away = shot(box_->x, box_->y + 10);
    strike(*away, 1);
    EXPECT_NEAR(velocity(*away).x, 0, 1e-3);
    EXPECT_NEAR(velocity(*away).y, 180, 1e-3);
    EXPECT_EQ(played("slash2"), 1);
    h.advanceMs(150);

    auto target = spawn(kindOf(game::UnitType::guard), box_->x - 300, box_->y, false);
    w().fight.currentTarget = target;
    auto back = shot(box_->x + 10, box_->y);
    strike(*back, 1);
    EXPECT_NEAR(velocity(*back).x, -180, 1e-3);
    EXPECT_NEAR(velocity(*back).y, 0, 1e-3);
    EXPECT_TRUE(back->smacked);
    h.advanceMs(150);

    // The shot and the box on one point and no target: no direction of their own.
    w().fight.currentTarget.reset();
    hero().direction = game::Direction::up;
    auto onBox = shot(box_->x, box_->y);
    strike(*onBox, 1);
    const platform::Point v = velocity(*onBox);
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_NEAR(v.x, 0, 1e-3);
    EXPECT_NEAR(v.y, -180, 1e-3);
}

// ---- Through the game

// By keys, through the HUD buttons and the physics: a swing to the right harvests a tree, opens a
// chest and fells a weak stand-in enemy standing there, each struck once; a held key is a charge
// strike once the upgrade is owned; the dodge key sprints while held and dodges on release.
TEST_F(SwordHitTest, ByKeysTheHeroSwingsChargesAndDodgesThroughWhatStandsBesideHim) {
    drawsGive(1);
    hero().direction = game::Direction::right;
    hero().stamina = 100;
    auto enemy = spawn(kindOf(game::UnitType::guard), hero().x + 27, hero().y + 4, false);
    enemy->def = enemy->gear = 0;
    enemy->health = 20;
    auto tree = prop("tree", true);
    tree->x = hero().x + 30;
    tree->y = hero().y - 6;
    auto chest = prop("treasure", true, true);
    chest->x = hero().x + 24;
    chest->y = hero().y - 12;
    chest->treasure = "silver";
    chest->treasureNumber = "twenty";
    h.press("a");
    h.advanceMs(600);
    EXPECT_TRUE(tree->isDead);
    EXPECT_EQ(loot("wood"), 1);
    EXPECT_EQ(loot("silver"), 1);
    EXPECT_EQ((*savedRecord())["treasure"]["twenty"], false);
    EXPECT_TRUE(chest->isRemoved());
    // Struck, made the target and killed by the blow; its death lets the target go again.
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);

    enemy->removeSelf();  // out of the dash's way
    w().gameData.set("ability", "comboLv2", true);
    h.advanceMs(1000);
    const double x = hero().x;
    h.key("a", platform::KeyPhase::Down);
    h.step(17);
    h.key("a", platform::KeyPhase::Up);
    h.step();
    EXPECT_TRUE(hero().flashAttack);
    h.advanceMs(300);
    EXPECT_NEAR(hero().x - x, 50, 9);  // 500 units a second for 100 ms

    h.advanceMs(500);
    h.key("s", platform::KeyPhase::Down);
    h.step(5);
    EXPECT_TRUE(hero().isSprinting);
    EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1.2);
    h.key("s", platform::KeyPhase::Up);
    h.step();
    EXPECT_TRUE(hero().dashing());
    h.advanceMs(400);
    EXPECT_FALSE(hero().dashing());
    EXPECT_FALSE(hero().isSprinting);
}

}  // namespace
