#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "platform/services/platform_info.hpp"
#include "support/harness.hpp"

namespace shell_test {

// A headless app for the shell's tests, starting from launch values: an empty sound registry,
// fresh application state, the desktop's platform name.
class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        game::resetAppState();
        game::audioManager().reset();
    }
    ~ShellTest() override {
        game::audioManager().reset();
        platform::setPlatformName("");
    }

    // The paths of the recorded calls of one kind, in order.
    std::vector<std::string> pathsOf(const std::string& op) {
        std::vector<std::string> out;
        for (const auto& c : h.audio().callsOf(op)) out.push_back(c.path);
        return out;
    }
    int count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    testing_support::Harness h;
};

}  // namespace shell_test
