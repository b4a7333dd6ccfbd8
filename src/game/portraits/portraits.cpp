/*
 * Keeps the table of character portraits and makes images from its rows. Lookups by key go through
 * findPortrait, so an unknown key is caught in one place: it yields nullptr, which the other
 * functions turn into false or a null image. newPortrait applies the row's size and name but not
 * `xFraction` or `yOffset`, so placing the image is left to its caller.
 */
#include "game/portraits/portraits.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/display/factory.hpp"

namespace game {
namespace {

// The common portrait is 128 units square, on the right, 10 units above the centre line.
constexpr std::array kPortraits = {
    PortraitDef{.key = "Hero", .image = "portraits/hero2.png", .xFraction = 0.25},
    PortraitDef{.key = "HeroAngry", .image = "portraits/heroAngry.png", .xFraction = 0.25},
    PortraitDef{.key = "Robot", .image = "portraits/robot2.png"},
    PortraitDef{.key = "RobotRed", .image = "portraits/robotRed.png"},
    PortraitDef{.key = "Merchant", .image = "portraits/merchant2.png"},
    PortraitDef{.key = "MerchantBread", .image = "portraits/merchantBread.png"},
    PortraitDef{.key = "Grandma", .image = "portraits/grandma.png"},
    PortraitDef{.key = "Scavenger", .image = "portraits/scavenger.png"},
    PortraitDef{.key = "Blacksmith",
                .image = "portraits/blacksmith.png",
                .width = 120,
                .height = 120,
                .xFraction = 0.75,
                .yOffset = 0},
    PortraitDef{
        .key = "Crafter", .image = "portraits/crafter.png", .xFraction = 0.75, .yOffset = 0},
    PortraitDef{.key = "SkullVendor", .image = "portraits/skullVendor.png", .xFraction = 0.75},
    PortraitDef{.key = "BloodKing", .image = "portraits/bloodKing.png", .xFraction = 0.75},
    PortraitDef{.key = "HeartHoarder", .image = "portraits/heartHoarder.png", .xFraction = 0.75},
    PortraitDef{.key = "Father", .image = "portraits/father.png", .xFraction = 0.75},
};

}  // namespace

std::span<const PortraitDef> portraitDefinitions() {
    return kPortraits;
}

// Keys match exactly, case included, so "Hero" and "HeroAngry" find separate rows. The pointer
// refers to the constant table and stays valid for the whole run.
const PortraitDef* findPortrait(std::string_view key) {
    auto it = std::find_if(kPortraits.begin(), kPortraits.end(),
                           [key](const PortraitDef& p) { return p.key == key; });
    return it == kPortraits.end() ? nullptr : &*it;
}

bool hasPortrait(std::string_view key) {
    return findPortrait(key) != nullptr;
}

// An unknown key gives false, just as a portrait on the right does. The hero's 0.25 counts as
// left, the blacksmith's 0.75 does not.
bool portraitOnLeft(std::string_view key) {
    const PortraitDef* p = findPortrait(key);
    return p && p->xFraction < 0.5;
}

// The result is null for an unknown key, so a caller has to test it or ask hasPortrait first.
std::shared_ptr<platform::Image> newPortrait(platform::Group& parent, std::string_view key) {
    const PortraitDef* p = findPortrait(key);
    if (!p) return nullptr;
    auto image = platform::newImageRect(parent, std::string(p->image), p->width, p->height);
    image->debugName = std::string(p->key);
    return image;
}

}  // namespace game
