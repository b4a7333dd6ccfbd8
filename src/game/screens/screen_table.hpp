#pragma once
#include <optional>
#include <string_view>

#include "game/core/screen_numbers.hpp"

namespace game {

// One map screen: its number, its name, the number word its keys use ("map" + word is its visited
// flag, the word alone its campfire), and its size in map pixels.
struct ScreenInfo {
    int number;
    std::string_view mapName;
    std::string_view word;
    double width, height;
};

// The screen with that number, or nothing outside 1 to 26.
std::optional<ScreenInfo> screenInfo(int number);

}  // namespace game
