/*
 * Answers a screen number with its name, key word and size from a constant table. The caller gets
 * a copy of the row, whose string views point at literals and so stay valid for the whole run.
 */
#include "game/screens/screen_table.hpp"

#include <array>

namespace game {
namespace {

// Rows for upright screens pass these two in swapped order, so screen 21 is 1080 wide and 1620
// high.
constexpr double kWide = 1620, kHigh = 1080;

// Screens 21, 22 and 24 stand upright; screen 20, where a new game starts, is a low strip.
constexpr std::array<ScreenInfo, 26> kScreens = {{
    {1, "mapLeftCenter", "one", kWide, kHigh},
    {2, "mapCenterCenter", "two", kWide, kHigh},
    {3, "mapCenterDown", "three", kWide, kHigh},
    {4, "mapRightCenter", "four", kWide, kHigh},
    {5, "mapCenterUp", "five", kWide, kHigh},
    {6, "mapLeftUp", "six", kWide, kHigh},
    {7, "mapLeftDown", "seven", kWide, kHigh},
    {8, "mapRightUp", "eight", kWide, kHigh},
    {9, "mapRightDown", "nine", kWide, kHigh},
    {10, "mapFarRightCenter", "ten", kWide, kHigh},
    {11, "mapFarRightDown", "eleven", kWide, kHigh},
    {12, "mapFarRightUp", "twelve", kWide, kHigh},
    {13, "mapLeftUpAbove", "thirteen", kWide, kHigh},
    {14, "mapCenterUpAbove", "fourteen", kWide, kHigh},
    {15, "mapRightUpAbove", "fifteen", kWide, kHigh},
    {16, "mapFarRightUpAbove", "sixteen", kWide, kHigh},
    {17, "mapLeftLeftDown", "seventeen", kWide, kHigh},
    {18, "mapLeftLeftUp", "eighteen", kWide, kHigh},
    {19, "mapLeftLeftUpAbove", "nineteen", kWide, kHigh},
    {20, "mapLeftLeftCenter", "twenty", kWide, 600},
    {21, "mapUnderGroundUp", "twentyone", kHigh, kWide},
    {22, "mapUnderGroundDown", "twentytwo", kHigh, kWide},
    {23, "mapUnderGroundMiddle", "twentythree", kWide, kHigh},
    {24, "mapUnderGroundRight", "twentyfour", kHigh, kWide},
    {25, "mapUnderGroundLeft", "twentyfive", kWide, kHigh},
    {26, "mapUnderGroundUpLeft", "twentysix", kWide, kHigh},
}};

}  // namespace

std::optional<ScreenInfo> screenInfo(int number) {
    // Checked before indexing, so 0, negative and too large numbers give nothing instead of
    // reading outside the table.
    if (number < kFirstScreen || number > kLastScreen) return std::nullopt;
    // The row is picked by position, without comparing its `number`, so the rows must stay in
    // number order without gaps: number 20 reads index 19, the 1620 by 600 strip.
    return kScreens[number - 1];
}

}  // namespace game
