#pragma once
#include "game/screens/screen_table.hpp"

namespace game {

// What the test screen holds besides the hero and the robot (the benchmark fills it).
struct TestScreenContent {
    int enemies = 0;
    int props = 0;
};
void setTestScreenContent(TestScreenContent content);

// A plain screen of the right size standing in for every map screen: a background, the mini-map
// with the hero's dot, and one exit along the right edge to the next screen's test screen.
void buildTestScreen(const ScreenInfo& screen);

}  // namespace game
