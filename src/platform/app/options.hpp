#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScreenshotRequest {
    int frame = 0;
    std::string file;
};

// Command-line options of the game binary.
struct AppOptions {
    bool headless = false;
    int frames = 0;  // headless: how many frames to run (0 = until the game quits, window only)
    std::string inputFile;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::uint64_t> seed;
    std::string dataDir;     // empty: $XDG_DATA_HOME/gloamreach
    std::string assetsDir;   // empty: "assets" beside the executable
    std::string contentDir;  // the game's data folder; empty: the game looks for it
    std::string ads = "local";
    // In a window: "auto", "software" or "accelerated"; empty until the command line or
    // GLOAMREACH_RENDERER says (auto then).
    std::string renderer;
    bool printStateHash = false;  // headless: print the state hash after the last frame
    bool help = false;
};

// Parses argv; on a mistake returns nullopt and sets `error` to a line for the user. An option
// that could only do nothing (a screenshot of a frame past --frames) is a mistake too.
std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
// Checks what the options name on disk, before the run starts: --input must be a file that can
// be read, --content a folder. False with `error` set to a line for the user otherwise.
bool checkOptionPaths(const AppOptions& options, std::string& error);
const char* usageText();
// The renderer named by GLOAMREACH_RENDERER (`value`, null when unset) where the command line
// named none; false with `error` set when it names no renderer.
bool applyRendererEnvironment(AppOptions& options, const char* value, std::string& error);

}  // namespace platform
