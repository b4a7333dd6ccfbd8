#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace game {

// The file a folder must hold to be the game's data folder: without the scenario texts no
// dialogue plays.
inline constexpr const char* kScenarioFileName = "scenarios.json";

// Where the game's data folder (`data/`, the scenario texts and other content kept as data) is
// looked for at start-up. A folder named on the command line is the only one tried; without one,
// the folder beside the executable comes first (a moved game), then the installed one (found from
// the executable, wherever its prefix was moved), then the source tree's (a developer's build,
// run from its build folder).
struct ContentSearch {
    std::filesystem::path option;            // --content DIR, or empty
    std::filesystem::path besideExecutable;  // <executable's folder>/data
    std::filesystem::path installed;         // <prefix>/share/gloamreach for <prefix>/bin
    std::filesystem::path sourceTree;        // the source tree's data/ this build was made from
};

// The source tree's data folder, as the build recorded it.
std::filesystem::path sourceTreeContentFolder();

// The first folder of the search that holds the scenario file, or nullopt. `tried` (when given)
// receives every folder looked at, in order.
std::optional<std::filesystem::path> findContentFolder(const ContentSearch& search,
                                                       std::vector<std::filesystem::path>* tried);

// findContentFolder, saying at start-up where the data comes from, or, when no folder holds it,
// where it looked, what is lost without it and how to point the game at it.
std::optional<std::filesystem::path> locateContentFolder(const ContentSearch& search);

}  // namespace game
