/*
 * Turns the command line into an AppOptions and stops at the first mistake with one line of text
 * in `error`. parseOptions looks at the arguments alone, while checkOptionPaths asks the disk
 * about the files and folders they name. applyRendererEnvironment belongs after parseOptions,
 * since a renderer already named there wins over the environment. That order also means the
 * refusal of --renderer in a headless run concerns the command line only, not the environment
 * variable.
 */
#include "platform/app/options.hpp"

#include "platform/app/input_script.hpp"

#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/render/window_renderer.hpp"

namespace platform {
namespace {
// The whole of `s` must be the number: for "12x" from_chars stops at the x, so `p` is short of the
// end and the result is false, though `out` already holds 12. Empty text, leading spaces and a
// plus sign fail too.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// For a whole number that did not parse: a line that it is larger than `T` holds, with the
// largest it takes; empty when it is no whole number at all (or one below the smallest).
template <class T>
std::string tooLarge(const std::string& option, const std::string& s) {
    T out{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Reading s[0] needs no check for empty text, because out_of_range is reported only after
    // digits were read. For int, "99999999999" passes this test and gets the message;
    // "-99999999999" is out of range as well but is turned away by its sign.
    if (ec != std::errc::result_out_of_range || p != s.data() + s.size() || s[0] == '-') return {};
    return option + " " + s + " is too large: the largest it takes is " +
           std::to_string(std::numeric_limits<T>::max());
}
}  // namespace

const char* usageText() {
    return "Usage: gloamreach [--headless --frames N] [--input FILE]\n"
           "                  [--screenshot-at FRAME:FILE.png ...] [--seed N]\n"
           "                  [--data-dir DIR] [--assets DIR] [--content DIR]\n"
           "                  [--ads local|none] [--renderer auto|software|accelerated]\n"
           "                  [--state-hash]\n";
}

std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as it is, even one that starts with dashes: `--input
        // --headless` names a file called "--headless". Moving `i` here keeps the loop from
        // reading the value as an option of its own. When nothing follows, `out` stays as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // A run of no frames could only do nothing.
            if (!parseNumber(v, o.frames) || o.frames < 1) {
                // A value such as 0 does parse, so tooLarge returns empty text and the general
                // message below is used.
                error = tooLarge<int>(a, v);
                if (error.empty()) {
                    error = "--frames takes a whole number of at least 1, not \"" + v + "\"";
                }
                return std::nullopt;
            }
        } else if (a == "--input") {
            if (!value(o.inputFile)) return std::nullopt;
        } else if (a == "--screenshot-at") {
            if (!value(v)) return std::nullopt;
            // Only the first colon separates, so the file name may hold more of them:
            // "60:C:/a.png" is frame 60 and file "C:/a.png".
            auto colon = v.find(':');
            ScreenshotRequest r;
            // Something must follow the colon: in "60:" it sits at 2 and the size is 3, so 2 + 1 <
            // 3 fails. An empty frame, as in ":a.png", counts as shaped and is refused by
            // parseNumber.
            const bool shaped = colon != std::string::npos && colon + 1 < v.size();
            if (!shaped || !parseNumber(v.substr(0, colon), r.frame) || r.frame < 1) {
                error = shaped ? tooLarge<int>("--screenshot-at frame", v.substr(0, colon)) : "";
                if (error.empty()) {
                    error = "--screenshot-at takes FRAME:FILE.png, not \"" + v + "\"";
                }
                return std::nullopt;
            }
            r.file = v.substr(colon + 1);
            o.screenshots.push_back(r);
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Read into a plain number first, so that `o.seed` is set only by a good value and a
            // seed of 0 stays distinct from no seed. The type is unsigned, so "-1" does not parse.
            std::uint64_t s = 0;
            if (!parseNumber(v, s)) {
                error = tooLarge<std::uint64_t>(a, v);
                if (error.empty()) error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            if (o.ads != "local" && o.ads != "none") {
                error = "--ads takes local or none, not \"" + o.ads + "\"";
                return std::nullopt;
            }
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return std::nullopt;
            // `choice` serves only to test the word; what is kept is the text itself.
            render::RendererChoice choice;
            if (!render::parseRendererChoice(o.renderer, choice)) {
                error =
                    "--renderer takes auto, software or accelerated, not \"" + o.renderer + "\"";
                return std::nullopt;
            }
        } else if (a == "--state-hash") {
            o.printStateHash = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Rules between options wait until the loop is done, so their order on the command line does
    // not matter. Zero frames can only mean that --frames was not given, as the loop refuses
    // anything below 1.
    if (o.headless && o.frames == 0) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    if (o.headless && !o.renderer.empty()) {
        error = "--renderer chooses what draws a window; a headless run always draws in software";
        return std::nullopt;
    }
    if (o.printStateHash && !o.headless) {
        error = "--state-hash needs --headless --frames N";
        return std::nullopt;
    }
    for (const ScreenshotRequest& shot : o.screenshots) {
        // Without --frames there is no last frame to compare with. The last frame itself is
        // allowed: with --frames 60, a shot at 60 passes and one at 61 is refused.
        if (o.frames > 0 && shot.frame > o.frames) {
            error = "--screenshot-at " + std::to_string(shot.frame) + ":" + shot.file +
                    " asks for a frame after the last one (--frames " + std::to_string(o.frames) +
                    ")";
            return std::nullopt;
        }
    }
    return o;
}

bool applyRendererEnvironment(AppOptions& o, const char* value, std::string& error) {
    // A null and an empty variable both count as unset, and leave `o.renderer` empty.
    if (!o.renderer.empty() || !value || !*value) return true;
    render::RendererChoice choice;
    if (!render::parseRendererChoice(value, choice)) {
        error = std::string("GLOAMREACH_RENDERER takes auto, software or accelerated, not \"") +
                value + "\"";
        return false;
    }
    o.renderer = value;
    return true;
}

namespace {

// The nearest of `path` and its parents that exists (empty when none does, as for a relative path
// whose first part is missing: the current folder is then where it would be made).
std::filesystem::path nearestExisting(const std::filesystem::path& path) {
    std::error_code ec;
    for (std::filesystem::path p = path; !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p, ec)) return p;
        // The root folder is its own parent, so without this stop an absolute path could loop
        // forever. A relative path ends through the loop condition instead: "saves/a", then
        // "saves", then empty.
        if (p == p.parent_path()) break;
    }
    return {};
}

// The data folder is made at the first save: a path that is a file, or lies under one, could
// never hold a save, and the game would play on without saving anything.
bool checkDataDir(const std::string& dir, std::string& error) {
    if (dir.empty()) return true;
    std::error_code ec;
    const std::filesystem::path existing = nearestExisting(dir);
    // Missing folders are no mistake here as long as the nearest thing that exists is a folder.
    // For "/d/notes.txt/x" with notes.txt a file, the walk ends at "/d/notes.txt" and the path is
    // refused.
    if (existing.empty() || std::filesystem::is_directory(existing, ec)) return true;
    error =
        "--data-dir " + dir +
        (existing == std::filesystem::path(dir) ? std::string(" is a file, not a folder")
                                                : " lies under " + existing.string() + ", a file");
    return false;
}

// Every picture would be a placeholder from a folder that is not there.
bool checkAssetsDir(const std::string& dir, std::string& error) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    error = "--assets " + dir +
            (std::filesystem::exists(dir, ec) ? " is not a folder" : " does not exist");
    return false;
}

// A screenshot into a folder that is not there, or onto a folder, would fail only when its frame
// comes.
bool checkScreenshotFolders(const std::vector<ScreenshotRequest>& shots, std::string& error) {
    for (const ScreenshotRequest& shot : shots) {
        const std::string named = "--screenshot-at " + std::to_string(shot.frame) + ":" + shot.file;
        const std::filesystem::path folder = std::filesystem::path(shot.file).parent_path();
        std::error_code ec;
        if (std::filesystem::is_directory(shot.file, ec)) {
            error = named + ": " + shot.file + " is a folder, not a file to write the picture to";
            return false;
        }
        // A bare name like "shot.png" has an empty parent path, which means the current folder and
        // needs no check.
        if (folder.empty() || std::filesystem::is_directory(folder, ec)) continue;
        error = named + ": the folder " + folder.string() + " does not exist";
        return false;
    }
    return true;
}

}  // namespace

bool checkOptionPaths(const AppOptions& o, std::string& error) {
    if (!o.inputFile.empty()) {
        // Empty text from inputScriptFileProblem means there is nothing to report, so the result
        // can go straight into `error`.
        error = inputScriptFileProblem(o.inputFile);
        if (!error.empty()) return false;
    }
    if (!o.contentDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.contentDir, ec)) {
            error = "--content " + o.contentDir + " is not a folder";
            return false;
        }
    }
    // The && stops at the first check that fails, so `error` keeps that check's message and no
    // later one replaces it.
    return checkDataDir(o.dataDir, error) && checkAssetsDir(o.assetsDir, error) &&
           checkScreenshotFolders(o.screenshots, error);
}

}  // namespace platform
