#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace game {

// One speaker's portrait: the image shown beside the dialogue box while that speaker talks, and
// where it stands. Placement is a fraction of the content width across and an offset from the
// content centre down (negative is up).
struct PortraitDef {
    std::string_view key;
    std::string_view image;
    double width = 128, height = 128;
    double xFraction = 0.8;
    double yOffset = -10;
};

// Every speaker that has a portrait, in the order the dialogue layer stacks them.
std::span<const PortraitDef> portraitDefinitions();

// The row for a speaker key, or nullptr for a speaker without a portrait (narration).
const PortraitDef* findPortrait(std::string_view key);
bool hasPortrait(std::string_view key);
// The hero's portraits face the others from the left; everybody else stands on the right. False
// for a key without a portrait.
bool portraitOnLeft(std::string_view key);

// Makes the portrait image of `key` at its size on top of `parent`, named after the key; nullptr
// (and nothing added) for a key without a portrait.
std::shared_ptr<platform::Image> newPortrait(platform::Group& parent, std::string_view key);

}  // namespace game
