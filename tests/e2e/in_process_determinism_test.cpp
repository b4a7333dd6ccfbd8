#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/shell/save_load.hpp"
#include "platform/app/input_script.hpp"
#include "platform/app/state_hash.hpp"
#include "support/harness.hpp"

namespace {

const std::string kFlows = std::string(GLOAM_SOURCE_DIR) + "/tests/e2e/data/";

std::vector<platform::ScriptedEvent> readScript(const std::string& name) {
    std::ifstream in(kFlows + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string err;
    auto events = platform::parseInputScript(text.str(), err);
    EXPECT_TRUE(events) << name << ": " << err;
    return events ? *events : std::vector<platform::ScriptedEvent>{};
}

struct Ending {
    std::uint64_t hash = 0;
    std::vector<std::string> lines;
    std::string scene;  // where the flow ended
    int screen = 0;     // the map screen the save file names at the end
};

// One launch of the game in this process, played by the script as the headless runner plays it.
Ending play(const std::vector<platform::ScriptedEvent>& script, int frames) {
    testing_support::Harness h({.seed = 7});
    game::startGame(h.app());
    for (int frame = 1; frame <= frames; ++frame) {
        platform::injectScripted(h.engine().input(), script, frame);
        h.step();
    }
    Ending end{platform::stateHash(h.engine(), &h.app().physics()),
               platform::describeState(h.engine(), &h.app().physics()),
               h.engine().scenes().currentName()};
    if (auto save = h.readDataFile(game::saveFileName(1))) {
        end.screen = nlohmann::json::parse(*save)["mapStage"]["no"].get<int>();
    }
    return end;
}

// The lines of `a` that `b` lacks, at most `limit` of them.
std::string onlyIn(const std::vector<std::string>& a, const std::vector<std::string>& b,
                   std::size_t limit = 40) {
    std::string out;
    std::size_t n = 0;
    for (const auto& line : a) {
        if (std::find(b.begin(), b.end(), line) != b.end()) continue;
        if (++n <= limit) out += "  " + line + "\n";
    }
    if (n > limit) out += "  ... and " + std::to_string(n - limit) + " more\n";
    return out;
}

}  // namespace

// A second launch in the same process must play exactly like the first: nothing of the first
// run may linger in the game and steer the second.
TEST(InProcessDeterminism, ASecondLaunchInTheSameProcessEndsInTheSameState) {
    struct Flow {
        const char* script;
        int frames;
        int screen;  // the flow ends in the world on this screen
    };
    for (const Flow& flow :
         // The start screen's exit stays closed while its ball boss lives: the walk east ends
         // at its posts, still on the start screen.
         {Flow{"title-to-world.txt", 700, 20}, Flow{"walk-to-exit.txt", 2300, 20}}) {
        SCOPED_TRACE(flow.script);
        const auto script = readScript(flow.script);
        const Ending first = play(script, flow.frames);
        // The flow must get where it claims to, or two runs agreeing would prove little.
        EXPECT_EQ(first.scene, "map");
        EXPECT_EQ(first.screen, flow.screen);
        const Ending second = play(script, flow.frames);
        EXPECT_EQ(platform::formatStateHash(first.hash), platform::formatStateHash(second.hash))
            << flow.script << " after " << flow.frames << " frames\nonly in the first launch:\n"
            << onlyIn(first.lines, second.lines) << "only in the second launch:\n"
            << onlyIn(second.lines, first.lines);
    }
}
