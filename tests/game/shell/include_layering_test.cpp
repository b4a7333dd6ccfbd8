// The layers below the content reach upward only through the small interfaces the world scene
// binds (DialogueHost and the context's hooks for the shell, the world's hooks and the HUD's
// bindings for the visit, the hero and the HUD), never by including them. A stray include
// compiles fine and quietly ties the layers together, so it is checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What each layer may include of the game, bottom up: its own folder and the layers below it.
// The visit's mechanics sit on the HUD, the HUD on the hero, the hero on the world's records.
struct Layer {
    const char* folder;
    std::vector<std::string_view> mayInclude;
};

const std::vector<std::string_view> kShell = {"game/core/", "game/shell/", "game/portraits/"};
std::vector<std::string_view> plus(std::vector<std::string_view> below, std::string_view own) {
    below.push_back(own);
    return below;
}
const std::vector<std::string_view> kRecords = plus(kShell, "game/records/");
const std::vector<std::string_view> kHero = plus(kRecords, "game/hero/");
const std::vector<std::string_view> kHud = plus(kHero, "game/hud/");
const std::vector<std::string_view> kVisit = plus(kHud, "game/visit/");

const std::array<Layer, 7> kLayers = {{
    {"src/game/core", {"game/core/"}},
    {"src/game/shell", kShell},
    {"src/game/portraits", kShell},
    {"src/game/records", kRecords},
    {"src/game/hero", kHero},
    {"src/game/hud", kHud},
    {"src/game/visit", kVisit},
}};

bool startsWith(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

// Whether one quoted include keeps to its layer: the engine, the allowed game folders, or a file
// beside the includer. Angle-bracket includes are the system's and the libraries'.
bool allowedInclude(std::string_view path, const std::vector<std::string_view>& allowed) {
    if (startsWith(path, "platform/")) return true;
    if (startsWith(path, "game/")) {
        return std::any_of(allowed.begin(), allowed.end(),
                           [path](std::string_view folder) { return startsWith(path, folder); });
    }
    return path.find('/') == std::string_view::npos;
}

// "file:line: #include "path"" for every include of `source` that leaves the layer.
// Lines inside a block comment are passed over; a line comment cannot hold a directive.
std::vector<std::string> strayIncludes(const std::string& file, const std::string& source,
                                       const std::vector<std::string_view>& allowed) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::istringstream lines(source);
    std::string line;
    bool inComment = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        const bool wasInComment = inComment;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t next = line.find(inComment ? "*/" : "/*", at);
            if (next == std::string::npos) break;
            inComment = !inComment;
            at = next + 2;
        }
        std::smatch m;
        if (wasInComment || !std::regex_search(line, m, include)) continue;
        if (!allowedInclude(m[1].str(), allowed)) {
            out.push_back(file + ":" + std::to_string(number) + ": #include \"" + m[1].str() +
                          "\"");
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Layering, TheCheckNamesEachIncludeThatReachesAboveItsLayer) {
    // On a made-up file of the shell: each way of reaching above is named with its line.
    const std::string madeUp =
        "#include \"game/shell/story.hpp\"\n"
        "#include \"game/records/world.hpp\"\n"
        "#include <vector>\n"
        "  #  include \"game/combat/targeting.hpp\"\n"
        "#include \"platform/core/engine.hpp\"\n"
        "#include \"game/game.hpp\"\n"
        "/*\n"
        "#include \"game/hud/hud.hpp\"\n"
        "*/\n"
        "#include \"game/world/world_scene.hpp\"\n"
        "#include \"game/core/save_record.hpp\"\n"
        "#include \"../visit/pause.hpp\"\n";
    EXPECT_EQ(strayIncludes("made_up.cpp", madeUp, kShell),
              (std::vector<std::string>{
                  "made_up.cpp:2: #include \"game/records/world.hpp\"",
                  "made_up.cpp:4: #include \"game/combat/targeting.hpp\"",
                  "made_up.cpp:6: #include \"game/game.hpp\"",
                  "made_up.cpp:10: #include \"game/world/world_scene.hpp\"",
                  "made_up.cpp:12: #include \"../visit/pause.hpp\"",
              }));
    // The same lines in the visit's layer: only the content and the world scene are above it.
    EXPECT_EQ(strayIncludes("made_up.cpp", madeUp, kVisit),
              (std::vector<std::string>{
                  "made_up.cpp:4: #include \"game/combat/targeting.hpp\"",
                  "made_up.cpp:6: #include \"game/game.hpp\"",
                  "made_up.cpp:10: #include \"game/world/world_scene.hpp\"",
                  "made_up.cpp:12: #include \"../visit/pause.hpp\"",
              }));
    // And in the hero's, which sits below the HUD and the visit.
    EXPECT_EQ(strayIncludes("made_up.cpp",
                            "#include \"game/hud/hud_buttons.hpp\"\n"
                            "#include \"game/visit/pause.hpp\"\n"
                            "#include \"game/records/hero.hpp\"\n",
                            kHero),
              (std::vector<std::string>{"made_up.cpp:1: #include \"game/hud/hud_buttons.hpp\"",
                                        "made_up.cpp:2: #include \"game/visit/pause.hpp\""}));
}

TEST(Layering, EachLayerBelowTheContentIncludesOnlyTheLayersBelowIt) {
    const std::filesystem::path root = GLOAM_SOURCE_DIR;
    std::string report;
    for (const Layer& layer : kLayers) {
        ASSERT_TRUE(std::filesystem::is_directory(root / layer.folder)) << layer.folder;
        std::vector<std::filesystem::path> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root / layer.folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        EXPECT_FALSE(files.empty()) << layer.folder;
        for (const auto& f : files) {
            const std::string rel = std::filesystem::relative(f, root).generic_string();
            for (const std::string& s : strayIncludes(rel, readFile(f), layer.mayInclude)) {
                report += s + "\n";
            }
        }
    }
    EXPECT_TRUE(report.empty()) << "includes above their layer:\n" << report;
}

}  // namespace
