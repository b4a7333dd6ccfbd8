#pragma once
#include "game/screens/screen_table.hpp"

namespace game {

struct World;

// A plain screen of the right size standing in for every map screen: a background, the mini-map
// with the hero's dot, one exit along the right edge to the next screen's test screen, and the
// stand-in enemies and props `ctx.testScreenContent` asks for (the benchmarks fill it). The
// screen behind the first exit (21) also stands one of every prop and bundle.
void buildTestScreen(World& w, const ScreenInfo& screen);

}  // namespace game
