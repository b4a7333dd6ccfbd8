#pragma once
#include <string_view>

namespace game {

// How the content area is laid out on any screen. The whole area always stays visible; scenes
// that place things by the screen's edges also draw into the extra area around it.
struct ContentSettings {
    double width = 384;
    double height = 216;
    std::string_view scale = "letterbox";
    int fps = 60;
};

// What the build says about itself. Kept with the settings for the packaging; no game code
// reads it.
struct BuildInfo {
    std::string_view appName;
    std::string_view version;
    std::string_view packageId;
    std::string_view buildMode;
    int buildNumber = 0;
};

const ContentSettings& contentSettings();
const BuildInfo& buildInfo();

}  // namespace game
