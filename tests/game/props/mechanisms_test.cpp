// The pole tank and its gate table, the activators as talk spots, the dirt patch, and the puzzle
// objects solved with the hero's abilities: the skull head by the sword, the lava by the freeze.
#include <string>

#include "game/combat/enemy_damage.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/loot.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/constructors.hpp"
#include "game/records/enemy_unit.hpp"
#include "props_fixture.hpp"

namespace {

using game::TalkTarget;
using props_test::PropsTest;

class MechanismTest : public PropsTest {
  protected:
    std::shared_ptr<game::EnemyUnit> tank() {
        std::shared_ptr<game::EnemyUnit> found;
        for (const auto& ref : w().screen.enemyList) {
            auto e = ref.lock();
            if (e && !e->isDead && e->type == game::UnitType::ballTankActivator) found = e;
        }
        return found;
    }
    std::shared_ptr<platform::DisplayObject> child(platform::Group& layer, const char* name) {
        std::shared_ptr<platform::DisplayObject> found;
        for (const auto& c : layer.children()) {
            if (c->debugName == name) found = c;
        }
        return found;
    }
};

// What each numbered tank opens when it falls: the gate's key, cleared and saved, and the list
// its unlock opens; the hub's tank has no number and opens the hub's own gate.
TEST_F(MechanismTest, EachPoleTankOpensItsGateWhenItsTankFalls) {
    struct Case {
        int number;  // 0: none
        const char* key;
        std::optional<game::AreaLock> list;
    };
    const Case cases[] = {
        {1, "downCenterUp", game::AreaLock::smallArea},
        {2, "rightUpDown", game::AreaLock::smallArea},
        {3, "leftUpDown", game::AreaLock::smallArea},
        {4, "centerUpAboveUpRight", game::AreaLock::blockArea},
        {5, "leftDownRight", game::AreaLock::area},
        {6, "rightDownLeft", game::AreaLock::area},
        {7, "ugLeftRight", game::AreaLock::area},
        {8, "leftLeftLeft", game::AreaLock::smallArea},
        {9, "farRightCenterDown", game::AreaLock::area},
        {10, "leftUpAboveUp", game::AreaLock::area},
        {11, "ugDownMiddle", game::AreaLock::smallArea},
        {12, "ugUpLeftMiddle", game::AreaLock::area},
        {0, nullptr, std::nullopt},
    };
    int hubUnlocks = 0;
    w().screen.hooks[static_cast<std::size_t>(game::ScreenHook::unlockAreaOne)] =
        [&](game::World&) { ++hubUnlocks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        game::createBgPoleTank(w(), 900, 500,
                               c.number ? std::optional<int>(c.number) : std::nullopt);
        auto pole = listed("createBgPoleTank");
        ASSERT_NE(pole, nullptr);
        EXPECT_TRUE(pole->isMapObject && pole->objectCollider);
        EXPECT_FALSE(pole->isMapObject2 || pole->wall);
        EXPECT_DOUBLE_EQ(physics().element(*pole, 1)->density, 10);
        auto unit = tank();
        ASSERT_NE(unit, nullptr);
        EXPECT_DOUBLE_EQ(unit->x, 900);
        EXPECT_DOUBLE_EQ(unit->y, 475);
        EXPECT_EQ(unit->number, c.number);

        std::shared_ptr<game::MapProp> post;
        if (c.list) {
            post = game::createBgCratesmallBlocker(w(), 600, 700);
            w().screen.blockerList(*c.list) = {post};
        }
        game::enemyTakeDamage(w(), *unit, unit->health + 1000);
        EXPECT_TRUE(unit->isDead);
        if (c.key) {
            EXPECT_FALSE(w().gameData.flag("blockers", c.key, true));
            EXPECT_EQ(saved("blockers", c.key), false);
            EXPECT_TRUE(post->isDead);
        } else {
            EXPECT_EQ(hubUnlocks, 1);
        }
        h.advanceMs(1500);
        EXPECT_FALSE(pole->isRemoved());  // the pole stays
        if (c.list) w().screen.blockerList(*c.list).clear();
    }
}

// The ring activator stands 4 right of its point on its plate and offers the talk button to the
// hero's feet only while no enemy is engaged with him.
TEST_F(MechanismTest, TheRingActivatorIsATalkSpotWhileNoEnemyIsEngaged) {
    auto activator = game::createBgActivator(w(), 800, 400, 3, "blue");
    ASSERT_NE(activator, nullptr);
    EXPECT_DOUBLE_EQ(activator->x, 804);
    EXPECT_EQ(activator->number, 3);
    EXPECT_EQ(w().screen.activatorNumber, 3);
    EXPECT_FLOAT_EQ(activator->fill.g, 1);  // the colour word is the builder's to apply
    auto plate = child(*w().layers.worldLayer.lock(), "floorPlate");
    ASSERT_NE(plate, nullptr);
    EXPECT_DOUBLE_EQ(plate->x, 800);
    EXPECT_DOUBLE_EQ(plate->y, 409);
    EXPECT_TRUE(activator->isMapObject && activator->objectCollider && activator->wall);
    EXPECT_EQ(physics().element(*activator, 1)->radius, 20);

    w().fight.enemyEngaged = true;
    begin(hero(), game::kFeet, *activator, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    end(hero(), game::kFeet, *activator, 1);
    w().fight.enemyEngaged = false;
    begin(hero(), game::kFeet, *activator, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::activator);
    end(hero(), game::kFeet, *activator, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
}

TEST_F(MechanismTest, ThePlainCircuitWaitsForTheHugeBossAndTheEnergizedOneAlwaysTalks) {
    auto plain = game::createBgCircuitActivator(w(), 800, 400);
    auto energized = game::createBgCircuitActivator(w(), 900, 400, "green");
    EXPECT_EQ(plain->type, game::PropType::circuitActivator);
    EXPECT_EQ(energized->type, game::PropType::energizedCircuitActivator);
    EXPECT_FLOAT_EQ(energized->fill.r, 0.6f);
    EXPECT_EQ(w().screen.activatorNumber, 0);

    begin(hero(), game::kFeet, *plain, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    end(hero(), game::kFeet, *plain, 1);
    begin(hero(), game::kFeet, *energized, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::energizedCircuitActivator);
    end(hero(), game::kFeet, *energized, 1);
    w().gameData.set("boss", "huge", false);
    begin(hero(), game::kFeet, *plain, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::circuitActivator);
}

TEST_F(MechanismTest, TheDirtPatchStartsItsSceneOnceAtItsStoryStep) {
    const auto count = listedCount();
    game::createBgDirt(w(), 800, 400);
    EXPECT_EQ(listedCount(), count);
    auto dirt = std::dynamic_pointer_cast<game::MapProp>(
        child(*w().layers.groundLayer.lock(), "createBgDirt"));
    ASSERT_NE(dirt, nullptr);
    EXPECT_EQ(dirt->type, game::PropType::dirtStory);
    w().gameData.set("mapStage", "warningStory", 8);
    begin(hero(), game::kFeet, *dirt, 1);
    EXPECT_EQ(w().gameData.integer("mapStage", "warningStory"), 9);
    EXPECT_EQ(saved("mapStage", "warningStory"), 9);
    EXPECT_EQ(scenarioRequests("scenarioWarning7"), 1);
    end(hero(), game::kFeet, *dirt, 1);
    begin(hero(), game::kFeet, *dirt, 1);
    EXPECT_EQ(scenarioRequests("scenarioWarning7"), 1);
}

// Seven blows of the sword on its base: the bar at 1/7 after the sixth, and 800 ms after the
// seventh the bone soul lies 5 right of it.
TEST_F(MechanismTest, TheSkullHeadFallsToSevenBlowsAndLeavesTheBoneSoul) {
    auto skull = game::createBgSkullHeadActivator(w(), hero().x + 40, hero().y, 4);
    EXPECT_EQ(w().screen.boneNumber, 4);
    EXPECT_DOUBLE_EQ(skull->healthBar.lock()->y, skull->y - 20);
    strike(*skull, game::kFeet);
    EXPECT_EQ(skull->hp, 7);
    for (int blow = 1; blow <= 6; ++blow) {
        strike(*skull, game::kHurt);
        h.advanceMs(150);
    }
    EXPECT_FALSE(skull->isDead);
    EXPECT_DOUBLE_EQ(skull->healthBar.lock()->xScale, 1.0 / 7);
    strike(*skull, game::kHurt);
    EXPECT_TRUE(skull->isDead);
    EXPECT_EQ(skull->sequence(), "dead");
    h.advanceMs(900);
    EXPECT_TRUE(skull->isRemoved());
    bool soul = false;
    for (const auto& c : w().layers.worldLayer.lock()->children()) {
        auto* loot = game::recordAs<game::LootPickup>(c.get());
        soul = soul || (loot && loot->lootItem.name == "boneSoul");
    }
    EXPECT_TRUE(soul);
}

// A freeze puts a burning lava out: its key is cleared when it thaws. Only lavas 2 and 3 offer
// the talk button, and the one touched becomes the screen's lava.
TEST_F(MechanismTest, AFrozenLavaThawsAwayAndClearsItsKey) {
    game::createBgBurningLava(w(), 700, 400, 1);
    auto one = listed("createBgBurningLava");
    game::createBgBurningLava(w(), 800, 400, 2);
    auto two = listed("createBgBurningLava");
    game::createBgBurningLava(w(), 900, 400, 3);
    auto three = listed("createBgBurningLava");
    EXPECT_EQ(w().screen.lavaNumber, 3);
    EXPECT_TRUE(one->isLava && one->objectCollider);

    begin(hero(), game::kFeet, *two, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::lava);
    EXPECT_EQ(w().screen.lavaNumber, 2);
    end(hero(), game::kFeet, *two, 1);
    w().screen.lavaNumber = 1;
    begin(hero(), game::kFeet, *one, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    end(hero(), game::kFeet, *one, 1);

    game::freezeEnemy(w(), *one, 1000);
    EXPECT_TRUE(one->isFrozen);
    h.advanceMs(1100);
    EXPECT_TRUE(one->isRemoved());
    EXPECT_EQ(saved("blockers", "centerUpAboveUp"), false);

    // The story lava is none of these: nothing freezes it.
    game::createBgBurningLavaStory(w(), 600, 400);
    auto story = listed("createBgBurningLavaStory");
    EXPECT_EQ(story->type, game::PropType::Story);
    EXPECT_FALSE(story->isLava || story->objectCollider);
    EXPECT_EQ(story->number, 0);
}

// The numbered puzzle objects as they stand: what breaks or puts them out reads these flags.
TEST_F(MechanismTest, ThePuzzleObjectsStandWithTheirFlagsAndNumbers) {
    game::createBgSmallRock(w(), 700, 400, 5);
    auto small = listed("createBgSmallRock");
    EXPECT_TRUE(small->isBombable && !small->isBombableBig);
    EXPECT_EQ(small->type, game::PropType::bomb);
    EXPECT_EQ(small->number, 5);
    EXPECT_EQ(small->sequence(), "rock");
    game::createBgBigRock(w(), 700, 400);
    auto big = listed("createBgBigRock");
    EXPECT_TRUE(big->isBombableBig && !big->isBombable);
    EXPECT_EQ(big->number, 0);
    EXPECT_FALSE(physics().element(*big, 1)->isSensor);

    game::createBgPurpleFire(w(), 700, 400, 1);
    auto purple = listed("createBgPurpleFire");
    EXPECT_EQ(purple->type, game::PropType::purple);
    EXPECT_DOUBLE_EQ(purple->xScale, 2);
    EXPECT_DOUBLE_EQ(physics().element(*purple, 2)->width, 32);  // the body is not scaled

    auto fire = game::createBgBlueFire(w(), 700, 400, 2, false, false);
    EXPECT_EQ(fire->parent(), w().layers.main2Group.lock().get());
    EXPECT_EQ(physics().bodyType(*fire), platform::BodyType::Dynamic);
    h.advanceMs(500);
    EXPECT_DOUBLE_EQ(fire->x, 700);  // it stays where it is put

    const auto count = listedCount();
    game::createBgCampFirePit(w(), 700, 400, 13);
    EXPECT_EQ(listedCount(), count);
    auto campfire = std::dynamic_pointer_cast<game::MapProp>(w().screen.campFire.lock());
    ASSERT_NE(campfire, nullptr);
    EXPECT_EQ(campfire->type, game::PropType::campFire);
    EXPECT_EQ(campfire->number, 13);
    EXPECT_EQ(campfire->sequence(), "coal");
    EXPECT_TRUE(campfire->isMapObject);
    EXPECT_FALSE(campfire->isMapObject2);
    EXPECT_NE(child(*w().layers.groundLayer.lock(), "firePit"), nullptr);
}

}  // namespace
