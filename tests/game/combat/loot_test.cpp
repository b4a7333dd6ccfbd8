// Items that hop out, wait on the ground, fly to the hero and take effect.
#include "game/combat/loot.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "combat_fixture.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/item_names.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/services/inventory_intake.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/random.hpp"
#include "support/log_capture.hpp"

namespace {

using combat_test::CombatTest;
using combat_test::findByName;

// Frames start and end transitions and timers, so a time seen in the game lies within a few
// frames of the time asked for.
constexpr double kMargin = 3 * 1000.0 / 60;

class LootTest : public CombatTest {
  protected:
    static double now() { return platform::timers().now(); }
    // Runs frames up to the first one at or after `ms` past `t0`.
    void runTo(double t0, double ms) {
        while (now() < t0 + ms - 1e-6) h.step();
    }

    // The item lying (or flying) in the world or popping above it, if there is one.
    std::shared_ptr<game::LootPickup> lootInView() {
        auto* obj = findInView("loot");
        return obj ? std::static_pointer_cast<game::LootPickup>(obj->shared_from_this()) : nullptr;
    }

    // Drops an item beside the hero, where his loot sensor reaches it once it has landed, and
    // waits until its flight and pop are over (a level-up's stop included).
    void collect(const std::string& key, int experience = 0) {
        game::dropLoot(w(), key, game::lootIconPath(key), hero().x + 12, hero().y, experience);
        h.advanceMs(2500);
    }

    // An item lying far from the hero, with its body; `touch` brings the hero's sensor to it.
    // `made` is when it was made.
    std::shared_ptr<game::LootPickup> lyingItem(const std::string& key, double* made = nullptr) {
        if (made) *made = now();
        auto loot =
            game::createLootFromEnemy(w(), key, game::lootIconPath(key), hero().x + 300, hero().y);
        h.advanceMs(60);
        return loot;
    }
    void touch(game::LootPickup& loot) {
        ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, loot, 1,
                                                          hero(), game::kLoot));
    }

    nlohmann::json saved(const char* sub, const char* key) {
        auto record = savedRecord();
        if (!record || !record->contains(sub) || !(*record)[sub].contains(key)) return nullptr;
        return (*record)[sub][key];
    }
};

// With the hero beside the drop point his loot sensor overlaps the item all along: only the
// landing lets it be taken, whatever the draws for the hop's height and times, and a hit-stop
// during the hop puts the landing off by its length.
TEST_F(LootTest, AnItemCanBeTakenOnlyOnceItsHopHasLanded) {
    struct Case {
        bool highDraws;
        double hitStopMs;
        double landsAtMs;
    };
    for (const Case& c : {Case{false, 0, 480}, Case{true, 0, 560}, Case{false, 150, 630}}) {
        SCOPED_TRACE(c.landsAtMs);
        platform::rng().script([&c](int lo, int hi) { return c.highDraws ? hi : lo; });
        const double x = hero().x + 12, y = hero().y, t0 = now();
        game::dropLoot(w(), "clay", "Background/mapItems/clay.png", x, y);
        runTo(t0, 30);
        EXPECT_EQ(lootInView(), nullptr);
        runTo(t0, 50);
        auto loot = lootInView();
        ASSERT_NE(loot, nullptr);
        runTo(t0, 150);
        EXPECT_GT(loot->x, x);  // away from the hero, who stands to the left
        EXPECT_LT(loot->y, y);
        if (c.hitStopMs > 0) game::applyLagEffect(w(), c.hitStopMs);

        runTo(t0, c.landsAtMs - kMargin);
        EXPECT_FALSE(loot->isLooted);
        EXPECT_FALSE(platform::physics().isActive(*loot));
        EXPECT_LT(loot->y, y + 5);

        runTo(t0, c.landsAtMs + kMargin);
        EXPECT_TRUE(loot->isLooted);
        h.advanceMs(500);
        EXPECT_TRUE(loot->isRemoved());
    }
}

// An item left lying blinks out 10 s after its body came (50 ms after it was made) and is gone
// 700 ms later; the wait is a transition, so a hit-stop holds it. Story gems, key items and
// ability drops stay.
TEST_F(LootTest, MaterialsPotionsAndOrbsExpireAndKeepersStay) {
    struct Case {
        const char* key;
        bool expires;
        double hitStopMs = 0;
    };
    const Case cases[] = {{"clay", true},     {"bone", true},          {"healPotion", true},
                          {"exp", true},      {"unlistedThing", true}, {"sapphire", false},
                          {"heart", false},   {"redRing", false},      {"boneSoul", false},
                          {"run", false},     {"healLv2", false},      {"+Heal Potion", false},
                          {"clay", true, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stop " + std::to_string(c.hitStopMs));
        double made = 0;
        auto loot = lyingItem(c.key, &made);
        if (c.hitStopMs > 0) game::applyLagEffect(w(), c.hitStopMs);
        const double blinkAt = 50 + 10000 + c.hitStopMs;
        runTo(made, blinkAt - kMargin);
        EXPECT_DOUBLE_EQ(loot->alpha, 1);
        runTo(made, blinkAt + kMargin);
        EXPECT_DOUBLE_EQ(loot->alpha, c.expires ? 0 : 1);
        runTo(made, blinkAt + 700 - kMargin);
        EXPECT_FALSE(loot->isRemoved());
        runTo(made, blinkAt + 700 + kMargin);
        EXPECT_EQ(loot->isRemoved(), c.expires);
        loot->removeSelf();
    }
}

// A material touched while it blinks stops blinking and still reaches the inventory.
TEST_F(LootTest, AnItemTakenDuringItsBlinkStillCounts) {
    const int before = w().gameData.itemCount("clay");
    auto loot = lyingItem("clay");
    h.advanceMs(10000 + 600);  // the last blink step is 100 ms off
    ASSERT_FALSE(loot->isRemoved());
    touch(*loot);
    h.step();
    EXPECT_DOUBLE_EQ(loot->alpha, 1);
    h.advanceMs(600);
    EXPECT_EQ(w().gameData.itemCount("clay"), before + 1);
    EXPECT_TRUE(loot->isRemoved());
}

// What each kind of item does once it reaches the hero: the record, the save file, the scene
// it starts, the new-ability panel, the pop and the sound.
TEST_F(LootTest, EachKindOfItemTakesItsEffectAndIsSaved) {
    struct Case {
        const char* key;
        const char* sub;
        const char* field;
        nlohmann::json value;  // null: the count before, plus one
        const char* scenario;  // or nullptr
        bool panel;            // the new-ability panel opens
    };
    const Case cases[] = {
        {"bone", "inventory", "bone", nullptr, nullptr, false},
        {"clay", "inventory", "clay", nullptr, nullptr, false},
        {"mysteryKey", "inventory", "mysteryKey", nullptr, nullptr, false},
        {"sapphire", "inventory", "sapphire", nullptr, "scenarioSapphire", false},
        {"heart", "inventory", "heart", nullptr, "scenarioHeart4", false},
        {"greenRing", "keyItems", "greenRing", 1, nullptr, false},
        {"boneSoul", "keyItems", "boneSoul", nullptr, "scenarioBoneKey", false},
        {"run", "ability", "run", true, nullptr, true},
        {"comboLv2", "ability", "comboLv2", true, nullptr, true},
        {"healLv2", "ability", "healPotionLv2", true, nullptr, true},
        {"+Heal Potion", "extra", "potionMaxCapacity", 4, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const nlohmann::json expected =
            c.value.is_null() ? nlohmann::json(w().gameData.integer(c.sub, c.field) + 1) : c.value;
        const int sounds = played("loot");
        const int scenes = c.scenario ? scenarioRequests(c.scenario) : 0;

        collect(c.key);
        EXPECT_EQ(w().gameData.section(c.sub)[c.field], expected);
        EXPECT_EQ(saved(c.sub, c.field), expected);
        EXPECT_EQ(played("loot") - sounds, 1);
        if (c.scenario) {
            EXPECT_EQ(scenarioRequests(c.scenario) - scenes, 1);
        }
        EXPECT_EQ(lootInView(), nullptr);  // popped and gone
        // An ability drop opens its window, which holds the world until it is closed.
        auto* window = findInView("abilityWindow");
        EXPECT_EQ(window != nullptr, c.panel);
        if (window) {
            window->removeSelf();
            if (auto* rate = findInView("ratePopup")) rate->removeSelf();
            game::closeWindow(w(), game::WindowId::abilityAnnouncement);
        }
    }
    // The heal-potion upgrade is granted under its ability's name, never under the drop's.
    EXPECT_FALSE(w().gameData.ability().contains("healLv2"));
    // The inventory view counts with the record and shows the item's icon.
    EXPECT_EQ(w().hud.inventoryItems["clay"].quantity, w().gameData.itemCount("clay"));
    EXPECT_EQ(w().hud.inventoryItems["mysteryKey"].image, "Background/mapItems/mysteryKey.png");
}

// The potions carried never pass the cap, and the belt raises the cap without adding a potion.
// The count shows on the potion button and waits for the next screen change to be saved.
TEST_F(LootTest, PotionsStopAtTheCapAndTheBeltRaisesIt) {
    struct Case {
        const char* key;
        int carried, cap;
        int carriedAfter, capAfter;
    };
    const Case cases[] = {{"healPotion", 2, 3, 3, 3},
                          {"healPotion", 3, 3, 3, 3},
                          {"healPotion", 3, 4, 4, 4},
                          {"healPotion", 5, 4, 5, 4},
                          {"+Heal Potion", 2, 3, 2, 4}};
    auto button = w().hud.potionButton.lock();
    ASSERT_NE(button, nullptr);
    const nlohmann::json savedCount = saved("extra", "potionCapacity");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.carried));
        hero().potionCapacity = c.carried;
        w().gameData.set("extra", "potionMaxCapacity", c.cap);
        collect(c.key);
        EXPECT_EQ(hero().potionCapacity, c.carriedAfter);
        EXPECT_EQ(w().gameData.integer("extra", "potionMaxCapacity"), c.capAfter);
        if (std::string(c.key) == "healPotion") {
            EXPECT_EQ(button->getLabel(), std::to_string(c.carriedAfter));
        }
    }
    EXPECT_EQ(saved("extra", "potionCapacity"), savedCount);
}

// A second touch while the item flies does not take it twice.
TEST_F(LootTest, AnItemIsTakenOnceHoweverOftenTheSensorTouchesIt) {
    const int before = w().gameData.itemCount("clay");
    auto loot = lyingItem("clay");
    touch(*loot);
    h.step();
    touch(*loot);
    h.step();
    h.advanceMs(600);
    EXPECT_EQ(w().gameData.itemCount("clay"), before + 1);
}

// A ring is held once; picked up on the screen of the activator that takes it, it clears that
// activator's key flag, elsewhere it leaves the flags alone. The red ring plays its scene while
// the tutorial waits for it.
TEST_F(LootTest, ARingIsHeldOnceAndClearsItsActivatorsKeyOnItsScreen) {
    struct Case {
        const char* ring;
        int activatorNumber;
        const char* keyFlag;
        bool cleared;
    };
    const Case cases[] = {{"redRing", 1, "leftCenterMiddleKey", true},
                          {"greenRing", 2, "upCenterDownKey", true},
                          {"blueRing", 3, "rightUpMiddleKey", true},
                          {"yellowRing", 4, "leftLeftUpAboveUpKey", true},
                          {"yellowRing", 3, "leftLeftUpAboveUpKey", false},
                          {"redRing", 0, "leftCenterMiddleKey", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ring) + " at " + std::to_string(c.activatorNumber));
        w().gameData.set("blockers", c.keyFlag, true);
        w().gameData.set("keyItems", c.ring, 0);
        w().screen.activatorNumber = c.activatorNumber;
        w().party.ringCarriedisCarried = false;
        for (int times = 0; times < 2; ++times) {
            game::addItemToKeyInventory(w(), {c.ring, game::lootIconPath(c.ring)});
        }
        EXPECT_EQ(saved("keyItems", c.ring), 1);
        EXPECT_EQ(saved("blockers", c.keyFlag), !c.cleared);
        EXPECT_TRUE(w().party.ringCarriedisCarried);
    }

    const int scenes = scenarioRequests("scenarioRedRingAcquired");
    for (int tutorial : {3, 4, 5}) {
        w().gameData.set("mapStage", "tutorialStory", tutorial);
        game::addItemToKeyInventory(w(), {"redRing", game::lootIconPath("redRing")});
        EXPECT_EQ(saved("mapStage", "tutorialStory"), tutorial == 4 ? 5 : tutorial);
    }
    EXPECT_EQ(scenarioRequests("scenarioRedRingAcquired") - scenes, 1);
}

// A bone soul is counted one more each time (from none when a save held fewer) and carried by
// the robot; taken at the screen's bone lock, that lock's key flag clears, and a screen without
// one of the locks clears nothing.
TEST_F(LootTest, BoneSoulsAddUpAreCarriedAndClearTheirLocksKey) {
    struct Case {
        int boneNumber;
        int before, after;
        const char* keyFlag;  // cleared, or nullptr
    };
    const Case cases[] = {{4, 1, 2, "leftLeftUpLeftKey"},
                          {1, 0, 1, "ugUpDownKey"},
                          {6, -3, 1, "farRightUpLeftKey"},
                          {2, 0, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boneNumber);
        w().gameData = record();
        w().gameData.set("keyItems", "boneSoul", c.before);
        w().screen.boneNumber = c.boneNumber;
        w().party.boneSoulCarriedisCarried = false;
        game::addItemToKeyInventory(w(), {"boneSoul", game::lootIconPath("boneSoul")});
        EXPECT_EQ(saved("keyItems", "boneSoul"), c.after);
        EXPECT_TRUE(w().party.boneSoulCarriedisCarried);
        for (const char* key : {"ugUpDownKey", "leftLeftUpLeftKey", "farRightUpLeftKey"}) {
            const bool cleared = c.keyFlag && std::string(c.keyFlag) == key;
            EXPECT_EQ(saved("blockers", key), !cleared) << key;
        }
    }
    // A key item that is neither a ring nor a soul is only saved.
    w().gameData.set("keyItems", "circuit", 1);
    game::addItemToKeyInventory(w(), {"circuit", game::lootIconPath("circuit")});
    EXPECT_EQ(saved("keyItems", "circuit"), 1);
}

// An item made while the hero is dead gets no body: it neither expires nor can be taken.
TEST_F(LootTest, AnItemMadeWhileTheHeroIsDeadJustLies) {
    hero().isDead = true;
    auto loot = lyingItem("clay");
    EXPECT_FALSE(platform::physics().hasBody(*loot));
    h.advanceMs(12000);
    EXPECT_FALSE(loot->isRemoved());
}

// The catalogue's rows: every key once, a plain name, and only the kinds that are meant to stay
// never expire.
TEST(ItemCatalog, EveryKeyIsListedOnceAndOnlyKeepersStay) {
    std::set<std::string> seen;
    for (const game::ItemRow& row : game::itemCatalog()) {
        const bool keeper = row.group == game::ItemGroup::storyGem ||
                            row.group == game::ItemGroup::keyItem ||
                            row.group == game::ItemGroup::abilityDrop;
        EXPECT_EQ(row.expires, !keeper);
        for (const game::CatalogKey& k : row.keys) {
            SCOPED_TRACE(std::string(k.key));
            EXPECT_TRUE(seen.insert(std::string(k.key)).second);
            EXPECT_TRUE(game::isPlainItemName(k.key));
            EXPECT_EQ(game::itemInfo(k.key).key, &k);
            if (row.group == game::ItemGroup::storyGem) {
                EXPECT_FALSE(k.scenario.empty());
            }
            EXPECT_EQ(row.effect == game::PickUpEffect::ability, !k.abilityFlag.empty());
        }
    }
}

// Icons by the catalogue's folders; a key that is no plain name (a doctored save or drop table)
// never becomes a path outside the icons: it gets the unknown item's icon and one log line.
TEST(ItemCatalog, IconsComeFromTheRowsFolderAndHostileKeysGetThePlaceholder) {
    testing_support::LogCapture log;
    struct Case {
        const char* key;
        const char* icon;
    };
    const Case cases[] = {
        {"clay", "Background/mapItems/clay.png"},
        {"redRing", "Background/mapItems/redRing.png"},
        {"exp", "Background/mapItems/exp2.png"},
        {"run", "Background/abilities/run.png"},
        {"+Heal Potion", "Background/abilities/+Heal Potion.png"},
        {"newThing", "Background/mapItems/newThing.png"},
        {"../../../.ssh/id_rsa", game::kUnknownItemImage},
        {"clay.png\n", game::kUnknownItemImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.clear();
        EXPECT_EQ(game::lootIconPath(c.key), c.icon);
        EXPECT_EQ(log.lines().size(), std::string(c.icon) == game::kUnknownItemImage ? 1u : 0u);
    }
}

}  // namespace
