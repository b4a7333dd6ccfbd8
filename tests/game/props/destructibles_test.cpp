// The ships and their rings, the chests and their treasure keys, the crates, the smoke over lava
// and the torches.
#include <cmath>
#include <string>

#include "game/combat/loot.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/constructors.hpp"
#include "game/props/hit_points.hpp"
#include "game/props/lootable_item.hpp"
#include "props_fixture.hpp"

namespace {

using props_test::PropsTest;

class DestructiblesTest : public PropsTest {
  protected:
    // The newest pick-up of that item lying in the world layer.
    game::LootPickup* lying(const std::string& item) {
        // Without a world layer there is nothing to search, and the caller gets the same null as
        // for an item that is not there.
        auto layer = w().layers.worldLayer.lock();
        if (!layer) return nullptr;
        game::LootPickup* found = nullptr;
        for (const auto& child : layer->children()) {
            auto* loot = game::recordAs<game::LootPickup>(child.get());
            // The loop runs on after a match, so the last matching child wins. The pointer is
            // borrowed from the layer and must not be used once the pick-up is removed.
            if (loot && loot->lootItem.name == item) found = loot;
        }
        return found;
    }
    // Finds sprites that are in no prop list by their debug name, the last match winning. The cast
    // is unchecked, so the name must belong to a sprite.
    platform::Sprite* effect(const std::string& name) {
        platform::Sprite* found = nullptr;
        for (const auto& child : w().layers.main2Group.lock()->children()) {
            if (child->debugName == name) found = static_cast<platform::Sprite*>(child.get());
        }
        return found;
    }
};

// Each ship takes its blows on its base only, shows its bar from the first, and 800 ms after the
// last leaves its ring 2 units right of where it stood.
TEST_F(DestructiblesTest, EachShipFallsToItsBlowCountAndLeavesItsRing800MsLater) {
    struct Case {
        std::shared_ptr<game::MapProp> (*make)(game::World&, double, double);
        int blows;
        // How far the health bar lies above the ship's y.
        double barRise, anchorY;
        const char* ring;
    };
    const Case cases[] = {
        {game::createBgCampSpaceShipRed, 4, 30, 0.9, "redRing"},
        {game::createBgCampSpaceShipGreen, 6, 30, 0.9, "greenRing"},
        {game::createBgCampSpaceShipBlue, 9, 20, 0.9, "blueRing"},
        {game::createBgCampSpaceShipYellow, 12, 30, 0.8, "yellowRing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        auto ship = c.make(w(), hero().x + 40, hero().y);
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ship->spaceShip);
        EXPECT_EQ(ship->type, game::PropType::spaceShip);
        EXPECT_DOUBLE_EQ(ship->anchorY, c.anchorY);
        EXPECT_EQ(ship->sequence(), "ship");
        auto bar = ship->healthBar.lock();
        auto back = ship->healthBarBg.lock();
        ASSERT_TRUE(bar && back);
        // Both parts of the bar exist from the start but stay hidden until a blow counts.
        EXPECT_FALSE(bar->isVisible || back->isVisible);
        EXPECT_DOUBLE_EQ(bar->y, ship->y - c.barRise);
        // The background starts one unit further left than the bar itself.
        EXPECT_DOUBLE_EQ(back->x, ship->x - 9);
        EXPECT_DOUBLE_EQ(bar->x, ship->x - 8);
        EXPECT_EQ(bar->parent(), w().layers.main2Group.lock().get());

        for (int i = 0; i < 3; ++i) strike(*ship, game::kFeet);  // the upper sensor: nothing
        EXPECT_EQ(ship->hp, c.blows);
        EXPECT_FALSE(bar->isVisible);

        // Stops one blow short of the ship's count, leaving 1 hit point: the red ship takes 3 of
        // its 4 here.
        for (int blow = 1; blow < c.blows; ++blow) {
            strike(*ship, game::kHurt);
            h.advanceMs(150);
        }
        EXPECT_FALSE(ship->isDead);
        EXPECT_TRUE(bar->isVisible && back->isVisible);
        // The bar's scale is the share of hit points left, so 1 of 4 gives 0.25 for the red ship
        // and 1 of 12 for the yellow one.
        EXPECT_DOUBLE_EQ(bar->xScale, 1.0 / c.blows);
        // Kept from before the last blow, because the ring is measured against the place where the
        // ship stood.
        const double x = ship->x, y = ship->y;
        strike(*ship, game::kHurt);
        EXPECT_TRUE(ship->isDead);
        EXPECT_EQ(ship->sequence(), "dead");
        // The bar goes with the last blow itself, while the ship stays on in its "dead" sequence
        // until the ring comes.
        EXPECT_TRUE(bar->isRemoved() && back->isRemoved());
        strike(*ship, game::kHurt);  // dying: nothing
        EXPECT_EQ(ship->hp, 0);

        // The two waits bracket the 800 ms: at 780 the ship still stands and no ring lies there,
        // by 820 both have changed.
        h.advanceMs(780);
        EXPECT_EQ(lying(c.ring), nullptr);
        EXPECT_FALSE(ship->isRemoved());
        h.advanceMs(40);
        EXPECT_TRUE(ship->isRemoved());
        auto* ring = lying(c.ring);
        ASSERT_NE(ring, nullptr);
        EXPECT_DOUBLE_EQ(ring->x, x + 2);
        EXPECT_DOUBLE_EQ(ring->y, y);
        EXPECT_DOUBLE_EQ(ring->width, 12);
        EXPECT_EQ(ring->lootItem.image, std::string("Background/mapItems/") + c.ring + ".png");
        ring->removeSelf();
    }
}

TEST_F(DestructiblesTest, AShipDestroyedAsTheScreenIsLeftLeavesNoRing) {
    auto ship = game::createBgCampSpaceShipRed(w(), hero().x + 40, hero().y);
    // Four blows are the red ship's whole count. The wait after the last one leaves about 650 ms
    // before its ring is due.
    for (int blow = 0; blow < 4; ++blow) {
        strike(*ship, game::kHurt);
        h.advanceMs(150);
    }
    ASSERT_TRUE(ship->isDead);
    // Raised after the ship's death but before the ring is due, so it is the delayed step that has
    // to notice that the screen is being left.
    app().leavingStage = true;
    h.advanceMs(1000);
    EXPECT_EQ(lying("redRing"), nullptr);
}

// Only the hero's body takes the ring, not his loot sensor: it becomes the carried key item.
TEST_F(DestructiblesTest, TheRingIsTakenByTheHerosBodyIntoTheKeyItems) {
    auto ring = game::createLootableItem(w(), "redRing", "Background/mapItems/redRing.png",
                                         hero().x + 60, hero().y);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isMapObject && ring->isMapObject2 && ring->objectCollider);
    EXPECT_EQ(physics().bodyType(*ring), platform::BodyType::Static);
    EXPECT_TRUE(physics().element(*ring, 1)->isSensor);

    // The wait after the loot sensor's contact gives a delayed pick-up time to show; the ring must
    // still be there and the key item still 0.
    begin(hero(), game::kLoot, *ring, 1);
    h.advanceMs(500);
    EXPECT_FALSE(ring->isRemoved());
    EXPECT_EQ(w().gameData.integer("keyItems", "redRing"), 0);

    w().gameData.set("mapStage", "tutorialStory", 4);  // waiting for the red ring
    const int loots = played("loot");
    begin(hero(), game::kHurt, *ring, 1);
    EXPECT_EQ(played("loot"), loots + 1);
    // Taking the ring changes the running game data and the saved record together, marks the ring
    // as carried, moves the story stage from 4 to 5 and asks for its scenario once.
    EXPECT_EQ(w().gameData.integer("keyItems", "redRing"), 1);
    EXPECT_EQ(saved("keyItems", "redRing"), 1);
    EXPECT_TRUE(w().party.ringCarriedisCarried);
    EXPECT_EQ(w().gameData.integer("mapStage", "tutorialStory"), 5);
    EXPECT_EQ(scenarioRequests("scenarioRedRingAcquired"), 1);
    // The ring is removed only later, so a second contact can still reach it; the unchanged sound
    // count shows that it is ignored.
    begin(hero(), game::kHurt, *ring, 1);  // taken once
    EXPECT_EQ(played("loot"), loots + 1);
    h.advanceMs(150);
    EXPECT_TRUE(ring->isRemoved());
}

// The key is saved at the blow, before the item lands and whether or not it is picked up; a key
// that is none of the record's treasure keys saves nothing, and an unknown material gives a heal
// potion.
TEST_F(DestructiblesTest, AChestSavesItsKeyAtTheBlowAndDropsItsMaterial) {
    struct Case {
        void (*make)(game::World&, double, double, const std::string&, const std::string&);
        const char* name;
        const char* material;
        const char* key;
        // The item expected on the ground, which differs from the material only where the material
        // is unknown: "banana" gives a heal potion.
        const char* drops;
        bool saves;
    };
    const Case cases[] = {
        {game::createBgTeasureBox2, "createBgTeasureBox2", "gold", "secondfive", "gold", true},
        {game::createBgTeasureBox3, "createBgTeasureBox3", "healPotion", "twentyseven",
         "healPotion", true},
        {game::createBgTeasureBox1, "createBgTeasureBox1", "banana", "one", "healPotion", true},
        {game::createBgTeasureBox3, "createBgTeasureBox3", "iron", "nowhere", "iron", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.make(w(), hero().x + 40, hero().y, c.material, c.key);
        // The makers return nothing, so the chest is looked up by name. createBgTeasureBox3 serves
        // two cases, and the earlier chest is gone by the time the later one is made.
        auto chest = listed(c.name);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->sequence(), "close");
        EXPECT_TRUE(chest->objectCollider);
        const auto before = savedRecord();
        strike(*chest, 1);
        EXPECT_TRUE(chest->isDead);
        EXPECT_EQ(chest->sequence(), "dead");
        if (c.saves) {
            // An opened chest is stored as false under its key, in the running data and in the
            // saved record.
            EXPECT_FALSE(w().gameData.flag("treasure", c.key, true));
            EXPECT_EQ(saved("treasure", c.key), false);
        } else {
            // The whole record is compared, so an unknown key must not leave even a new entry
            // behind.
            EXPECT_EQ(savedRecord(), before);
        }
        // Taken right after the blow: the second strike and the item's landing must both leave the
        // record as it is here, which ties the save to the blow alone.
        const auto afterBlow = savedRecord();
        strike(*chest, 1);  // opened: nothing more
        h.advanceMs(60);
        EXPECT_NE(lying(c.drops), nullptr);
        EXPECT_EQ(savedRecord(), afterBlow);
        h.advanceMs(400);
        EXPECT_TRUE(chest->isRemoved());
        // Cleared away because the second and third cases both drop a heal potion, and a leftover
        // one would satisfy the next search.
        lying(c.drops)->removeSelf();
    }
}

TEST_F(DestructiblesTest, CratesTakeTheirColourAndTheRockKeepsItsFootWhenBroken) {
    game::createBgCrate(w(), 900, 400, "brown");
    auto brown = listed("createBgCrate");
    // One channel of the fill is enough to tell each colour: green 0.75 for brown, red 0.45 for
    // black, and red left at 1 for blue.
    EXPECT_FLOAT_EQ(brown->fill.g, 0.75f);
    game::createBgCrateSmall(w(), 900, 400, "black");
    EXPECT_FLOAT_EQ(listed("createBgCrateSmall")->fill.r, 0.45f);
    game::createBgCrateMedium(w(), 900, 400, "blue");
    EXPECT_FLOAT_EQ(listed("createBgCrateMedium")->fill.r, 1);

    game::createBgMediumRock(w(), hero().x + 40, hero().y);
    auto rock = listed("createBgMediumRock");
    // The blow goes to element 2; element 1 is the foot that has to stay solid afterwards.
    strike(*rock, 2);
    EXPECT_TRUE(rock->isDead);
    h.advanceMs(60);
    EXPECT_NE(lying("rock"), nullptr);
    // A full minute, far beyond the delays after which ships and chests vanish, to show that a
    // broken rock is not removed at all.
    h.advanceMs(60000);
    EXPECT_FALSE(rock->isRemoved());
    EXPECT_TRUE(physics().hasBody(*rock));
    EXPECT_FALSE(physics().element(*rock, 1)->isSensor);
}

TEST_F(DestructiblesTest, TakeDamage2NeverGoesBelowNothingAndSparesTheDead) {
    auto skull = game::createBgSkullHeadActivator(w(), 900, 400, 1);
    game::takeDamage2(*skull, 3);
    // The skull starts with 7 hit points: 7 - 3 leaves 4, and its bar shrinks to 4/7. The next
    // blow of 10 would reach -6 and is held at 0.
    EXPECT_EQ(skull->hp, 4);
    EXPECT_DOUBLE_EQ(skull->healthBar.lock()->xScale, 4.0 / 7);
    game::takeDamage2(*skull, 10);
    EXPECT_EQ(skull->hp, 0);
    EXPECT_FALSE(skull->isDead);  // the striker decides
    // Hit points are given back by hand so that a blow taken while dead would show as a change.
    skull->hp = 2;
    skull->isDead = true;
    game::takeDamage2(*skull, 1);
    EXPECT_EQ(skull->hp, 2);
}

// The smoke plays once, again after 1500 to 1800 ms and then every 1600 to 2000 ms, until the
// screen is left; it is no prop and lies in no list.
TEST_F(DestructiblesTest, LavaSmokeReplaysOnItsOwnWaitsUntilTheScreenIsLeft) {
    const auto listedBefore = listedCount();
    // Pins the waits to their lower ends: 1500 ms before the first replay and 1600 ms before the
    // next.
    drawLowest();
    game::createBgLavaSmoke(w(), 900, 400);
    platform::Sprite* smoke = effect("lavaSmoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(listedCount(), listedBefore);
    // One run lasts 900 ms, which is why the smoke has stopped at each check made 1000 ms after a
    // start.
    EXPECT_DOUBLE_EQ(smoke->sequenceTime("smoke"), 900);
    EXPECT_DOUBLE_EQ(smoke->anchorY, 1);
    EXPECT_TRUE(smoke->isPlaying());
    h.advanceMs(1000);
    EXPECT_FALSE(smoke->isPlaying());
    h.advanceMs(520);  // 1500 in
    EXPECT_TRUE(smoke->isPlaying());
    h.advanceMs(1000);
    EXPECT_FALSE(smoke->isPlaying());
    // The clock now stands at about 3140 ms, just past the replay due at 1500 + 1600 = 3100.
    h.advanceMs(620);  // 1600 after the replay
    EXPECT_TRUE(smoke->isPlaying());
    h.advanceMs(1000);
    app().leavingStage = true;
    h.advanceMs(2000);
    EXPECT_FALSE(smoke->isPlaying());
    app().leavingStage = false;
}

TEST_F(DestructiblesTest, TorchesBurnAboveTheWorldWithoutABody) {
    game::createBgTorch(w(), 900, 400);
    game::createBgTorchSide(w(), 900, 400, true);
    game::createBgTorchSide(w(), 900, 400);
    auto torch = listed("createBgTorch");
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->parent(), w().layers.main2Group.lock().get());
    EXPECT_FALSE(physics().hasBody(*torch));
    // The torch is in the screen's list and can be found by name there, yet it does not count as a
    // map object and has no body to touch.
    EXPECT_FALSE(torch->isMapObject);
    EXPECT_EQ(torch->sequence(), "fire");
    EXPECT_DOUBLE_EQ(torch->xScale, 0.8);
    auto plain = listed("createBgTorchSide");
    EXPECT_DOUBLE_EQ(plain->xScale, 0.8);
    // Both side torches share one debug name, so the lookup by name gives only one of them. The
    // mirrored one is told apart by its negative x scale, and the whole list is walked to find
    // exactly one.
    int mirrored = 0;
    for (const auto& ref : w().screen.mapObjectList) {
        auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
        if (p && p->debugName == "createBgTorchSide" && p->xScale == -0.8) ++mirrored;
    }
    EXPECT_EQ(mirrored, 1);
}

}  // namespace
