#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/start_up.hpp"
#include "platform/services/platform_info.hpp"
#include "support/harness.hpp"

namespace shell_test {

// A headless app for the shell's tests, starting from launch values: a fresh game context (an
// empty sound registry, fresh application state) kept by the app as the game keeps it, and the
// desktop's platform name.
class ShellTest : public ::testing::Test {
  protected:
    ShellTest() { h.app().keep(ctx_); }
    ~ShellTest() override { platform::setPlatformName(""); }

    // What lives as long as the app: a fresh one for every test.
    game::GameContext& ctx() { return *ctx_; }
    game::AppState& app() { return ctx_->app; }
    game::AudioManager& sounds() { return ctx_->sounds; }

    // The game's own entry with this test's context: every scene registered, then the start-up.
    void startGame() {
        game::registerGameScenes(ctx());
        game::startUp(h.app(), ctx());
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

  private:
    std::shared_ptr<game::GameContext> ctx_ = std::make_shared<game::GameContext>();
};

}  // namespace shell_test
