// The shell and the portraits sit below the world: they reach it only through the small
// interfaces the world scene implements (DialogueHost, the context's hooks), never by including
// it. A stray include compiles fine and quietly ties the layers together, so it is checked here.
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

// What the shell may include of the game: the game core and its own two folders.
constexpr std::array<std::string_view, 3> kAllowedGameFolders = {"game/core/", "game/shell/",
                                                                 "game/portraits/"};

bool startsWith(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

// Whether one quoted include keeps to the shell's layer: the engine, the allowed game folders,
// or a file beside the includer. Angle-bracket includes are the system's and the libraries'.
bool allowedInclude(std::string_view path) {
    if (startsWith(path, "platform/")) return true;
    if (startsWith(path, "game/")) {
        return std::any_of(kAllowedGameFolders.begin(), kAllowedGameFolders.end(),
                           [path](std::string_view folder) { return startsWith(path, folder); });
    }
    return path.find('/') == std::string_view::npos;
}

// "file:line: #include "path"" for every include of `source` that leaves the shell's layer.
// Lines inside a block comment are passed over; a line comment cannot hold a directive.
std::vector<std::string> strayIncludes(const std::string& file, const std::string& source) {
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
        if (!allowedInclude(m[1].str())) {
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

TEST(ShellLayering, TheShellAndThePortraitsIncludeNothingAboveThem) {
    // The check itself, on a made-up file: each way of reaching above is named with its line.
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
    EXPECT_EQ(strayIncludes("made_up.cpp", madeUp),
              (std::vector<std::string>{
                  "made_up.cpp:2: #include \"game/records/world.hpp\"",
                  "made_up.cpp:4: #include \"game/combat/targeting.hpp\"",
                  "made_up.cpp:6: #include \"game/game.hpp\"",
                  "made_up.cpp:10: #include \"game/world/world_scene.hpp\"",
                  "made_up.cpp:12: #include \"../visit/pause.hpp\"",
              }));

    const std::filesystem::path root = GLOAM_SOURCE_DIR;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"src/game/shell", "src/game/portraits"}) {
        ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    std::vector<std::string> stray;
    for (const auto& f : files) {
        const std::string rel = std::filesystem::relative(f, root).generic_string();
        for (std::string& s : strayIncludes(rel, readFile(f))) stray.push_back(std::move(s));
    }
    std::string report;
    for (const auto& s : stray) report += s + "\n";
    EXPECT_TRUE(stray.empty()) << "includes above the shell's layer:\n" << report;
}

}  // namespace
