/*
 * Maps game paths to files under one root folder, checking first the text of the path and then,
 * with links resolved, where the file lies on disk.
 */
#include "platform/core/assets.hpp"

#include <system_error>

#include "platform/core/log.hpp"

namespace platform {
namespace {
std::filesystem::path& root() {
    static std::filesystem::path r = "assets";
    return r;
}
}  // namespace

void setAssetRoot(const std::filesystem::path& r) {
    root() = r;
}
const std::filesystem::path& assetRoot() {
    return root();
}

bool isSafeAssetPath(const std::string& gamePath) {
    if (gamePath.empty()) return false;
    std::filesystem::path p(gamePath);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    if (gamePath.find('\\') != std::string::npos) return false;
    // Compares whole components, so "a/../b.png" is refused while "a..b.png" passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> resolveAsset(const std::string& gamePath) {
    if (!isSafeAssetPath(gamePath)) {
        logOnce("unsafe:" + gamePath, "Refused asset path outside the asset folder: " + gamePath);
        return std::nullopt;
    }
    std::filesystem::path full = root() / gamePath;
    std::error_code ec;
    // A folder is turned down here as well, not just a missing file.
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    // A link inside the folder may still point outside it.
    auto canonRoot = std::filesystem::weakly_canonical(root(), ec);
    auto canonFile = std::filesystem::weakly_canonical(full, ec);
    if (ec) return std::nullopt;
    // With root /g/assets, a link leading to /g/other/x.png gives "../other/x.png", whose first
    // component shows that it left the root.
    auto rel = canonFile.lexically_relative(canonRoot);
    if (rel.empty() || *rel.begin() == "..") {
        logOnce("unsafe:" + gamePath, "Refused asset path outside the asset folder: " + gamePath);
        return std::nullopt;
    }
    return full;
}

}  // namespace platform
