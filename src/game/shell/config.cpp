/*
 * Holds the layout settings and build details as compile-time constants and hands out references
 * that stay valid for the whole run.
 */
#include "game/shell/config.hpp"

namespace game {
namespace {

constexpr ContentSettings kContent{};

constexpr BuildInfo kBuild{
    .appName = "Gloamreach",
    .version = "0.1.0",
    .packageId = "com.gloamreach.game",
    .buildMode = "release",
    .buildNumber = 1,
};

}  // namespace

const ContentSettings& contentSettings() {
    return kContent;
}
const BuildInfo& buildInfo() {
    return kBuild;
}

}  // namespace game
