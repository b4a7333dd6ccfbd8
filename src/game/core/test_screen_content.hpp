#pragma once

namespace game {

// How many stand-in enemies and props the test field places (screens/test_field.hpp).
struct TestScreenContent {
    int enemies = 0;
    int props = 0;
};

}  // namespace game
