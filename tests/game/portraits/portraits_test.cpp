/*
 * Checks the portrait definitions against a table of expected keys, images, sizes and sides, then
 * their placement, then keys that must have no portrait. Portraits are created through newPortrait
 * into a Group, and the group's child count shows what was added.
 */
#include "game/portraits/portraits.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The size is a single number because width and height must both equal it.
struct Expected {
    const char* key;
    const char* image;
    double size;
    bool left;
};

// Every speaker with a face, as the dialogue shows them.
const Expected kExpected[] = {
    {"Hero", "portraits/hero2.png", 128, true},
    {"HeroAngry", "portraits/heroAngry.png", 128, true},
    {"Robot", "portraits/robot2.png", 128, false},
    {"RobotRed", "portraits/robotRed.png", 128, false},
    {"Merchant", "portraits/merchant2.png", 128, false},
    {"MerchantBread", "portraits/merchantBread.png", 128, false},
    {"Grandma", "portraits/grandma.png", 128, false},
    {"Scavenger", "portraits/scavenger.png", 128, false},
    {"Blacksmith", "portraits/blacksmith.png", 120, false},
    {"Crafter", "portraits/crafter.png", 128, false},
    {"SkullVendor", "portraits/skullVendor.png", 128, false},
    {"BloodKing", "portraits/bloodKing.png", 128, false},
    {"HeartHoarder", "portraits/heartHoarder.png", 128, false},
    {"Father", "portraits/father.png", 128, false},
};

TEST(Portraits, EverySpeakerHasItsImageSizeAndSide) {
    // With equal counts and every expected key found below, a portrait added to the game without a
    // row here fails the test.
    ASSERT_EQ(game::portraitDefinitions().size(), std::size(kExpected));
    platform::Group layer;
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(game::hasPortrait(e.key));
        EXPECT_EQ(game::portraitOnLeft(e.key), e.left);

        auto image = game::newPortrait(layer, e.key);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->path(), e.image);
        EXPECT_EQ(image->width, e.size);
        EXPECT_EQ(image->height, e.size);
        EXPECT_EQ(image->debugName, e.key);
        EXPECT_EQ(image->parent(), &layer);
    }
    // Counted after each local image has gone out of scope, so the layer must still hold one child
    // per key.
    EXPECT_EQ(layer.numChildren(), static_cast<int>(std::size(kExpected)));
}

TEST(Portraits, KeysAreUniqueAndPlacedWhereTheDialogueExpects) {
    std::set<std::string> keys;
    for (const game::PortraitDef& p : game::portraitDefinitions()) {
        SCOPED_TRACE(std::string(p.key));
        // insert gives false in second when the key is already in the set.
        EXPECT_TRUE(keys.insert(std::string(p.key)).second) << "listed twice";
        // The box sits 60 below the centre; portraits stand above it, inside the screen.
        EXPECT_GT(p.xFraction, 0);
        EXPECT_LT(p.xFraction, 1);
        // Zero is allowed, as for Blacksmith; Robot is raised by 10.
        EXPECT_LE(p.yOffset, 0);
    }
    // Right-hand speakers stand at 0.75 or 0.8 of the width, and Hero, on the left, at 0.25.
    EXPECT_EQ(game::findPortrait("Blacksmith")->xFraction, 0.75);
    EXPECT_EQ(game::findPortrait("Blacksmith")->yOffset, 0);
    EXPECT_EQ(game::findPortrait("Robot")->xFraction, 0.8);
    EXPECT_EQ(game::findPortrait("Robot")->yOffset, -10);
    EXPECT_EQ(game::findPortrait("Father")->xFraction, 0.75);
    EXPECT_EQ(game::findPortrait("Hero")->xFraction, 0.25);
}

TEST(Portraits, ANarratorHasNoPortraitAndAddsNothing) {
    platform::Group layer;
    // Keys must match exactly: "hero" differs from "Hero" in case and "Hero " by a trailing space.
    for (const char* key : {"OldMan", "", "hero", "Hero ", "Narrator"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(game::hasPortrait(key));
        // False also means a portrait on the right, so it takes hasPortrait to tell that there is
        // none.
        EXPECT_FALSE(game::portraitOnLeft(key));
        EXPECT_EQ(game::findPortrait(key), nullptr);
        EXPECT_EQ(game::newPortrait(layer, key), nullptr);
    }
    EXPECT_EQ(layer.numChildren(), 0);
}

}  // namespace
