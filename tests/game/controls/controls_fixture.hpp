#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/hud/hud_actions.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/engine.hpp"

namespace controls_test {

// A visit of the test screen (screen 20 of a new game: 1620 by 600 map pixels, the hero at
// (150, 120)) on a 3x window, so the visible screen is exactly the content area: 384 by 216.
class ControlsTest : public ::testing::Test, public world_test::WorldRun {
  protected:
    static constexpr double kRight = 384, kBottom = 216;
    // A point inside the joystick's region, and one right of it.
    static constexpr double kStickX = 80, kStickY = 150;
    static constexpr double kOutsideX = 300;

    void SetUp() override { enterWorld(); }

    // Leaves the visit for a scene of no consequence, so that the next enterWorld is a new one.
    void leaveWorld() {
        platform::scenes().registerScene("idle",
                                         [] { return std::make_unique<platform::Scene>(); });
        ASSERT_TRUE(platform::scenes().gotoScene("idle"));
        h.step(2);
    }

    void touch(platform::TouchPhase phase, double x, double y, int id = 0) {
        h.touch(id, phase, x, y);
    }
    // Puts a finger on the joystick and pushes the knob by (dx, dy): two frames, the second
    // already moving the hero.
    void push(double dx, double dy, int id = 0) {
        touch(platform::TouchPhase::Began, kStickX, kStickY, id);
        touch(platform::TouchPhase::Moved, kStickX + dx, kStickY + dy, id);
    }
    void release(int id = 0) { touch(platform::TouchPhase::Ended, kStickX, kStickY, id); }

    game::HudButton& button(game::ButtonRef ref) { return *(w().hud.*ref).lock(); }
    // The objects of a layer with that debug name.
    int countNamed(platform::Group& layer, const std::string& name) {
        int n = 0;
        for (const auto& c : layer.children()) n += c->debugName == name && !c->isRemoved();
        return n;
    }
};

}  // namespace controls_test
