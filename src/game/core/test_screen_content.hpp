#pragma once

namespace game {

// How many stand-in enemies and props a screen without its own builder places.
struct TestScreenContent {
    int enemies = 0;
    int props = 0;
};

}  // namespace game
