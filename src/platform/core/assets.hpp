#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The folder the game's art, sound and font files are read from.
void setAssetRoot(const std::filesystem::path& root);
const std::filesystem::path& assetRoot();

// The file for a game path ("Characters/hero2.png"), kept exactly as written (spaces, "+",
// capitals). A path that is absolute or climbs out of the root ("..") is refused: nullopt and a
// log line. A path that is acceptable but has no file also gives nullopt (without logging).
std::optional<std::filesystem::path> resolveAsset(const std::string& gamePath);
// Whether a game path is acceptable at all (not absolute, no "..", not empty).
bool isSafeAssetPath(const std::string& gamePath);

}  // namespace platform
