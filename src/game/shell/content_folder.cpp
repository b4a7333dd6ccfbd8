/*
 * Finds the data folder by testing candidate paths in order for the scenario file, and logs the
 * outcome.
 */
#include "game/shell/content_folder.hpp"

#include <sstream>
#include <system_error>

#include "platform/core/log.hpp"

namespace game {

std::filesystem::path sourceTreeContentFolder() {
    return GLOAM_SOURCE_DATA_DIR;
}

std::optional<std::filesystem::path> findContentFolder(const ContentSearch& search,
                                                       std::vector<std::filesystem::path>* tried) {
    std::vector<std::filesystem::path> places;
    if (!search.option.empty()) {
        // The named folder replaces the list, so a wrong one is not rescued by the usual places.
        places = {search.option};
    } else {
        places = {search.besideExecutable, search.installed, search.sourceTree};
    }
    for (const auto& dir : places) {
        // An empty path joined with the file name would test the working directory instead.
        if (dir.empty()) continue;
        if (tried) tried->push_back(dir);
        // With an error code, a folder that cannot be read counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / kScenarioFileName, ec)) return dir;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> locateContentFolder(const ContentSearch& search) {
    std::vector<std::filesystem::path> tried;
    auto found = findContentFolder(search, &tried);
    if (found) {
        platform::log("Game data from ", found->string());
        return found;
    }
    std::ostringstream where;
    for (std::size_t i = 0; i < tried.size(); ++i) where << (i ? ", " : "") << tried[i].string();
    platform::log("Cannot find the game's data folder: no ", kScenarioFileName, " in ", where.str(),
                  ". No dialogue will play. Put the data folder beside the game, ",
                  "or name it with --content DIR.");
    return std::nullopt;
}

}  // namespace game
