#include "platform/services/platform_info.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/log.hpp"

namespace platform {
namespace {
std::string& pretendName() {
    static std::string name;
    return name;
}

void desktopNoOp(const std::string& what) {
    log(what, ": nothing to do on ", platformName());
}
}  // namespace

std::string platformName() {
    if (!pretendName().empty()) return pretendName();
    std::string name = SDL_GetPlatform();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void setPlatformName(const std::string& name) {
    pretendName() = name;
}

void hideStatusBar() {
    desktopNoOp("Hide the status bar");
}

void setImmersiveMode(const std::string& mode) {
    desktopNoOp("System UI mode \"" + mode + "\"");
}

void activateMultitouch() {
    desktopNoOp("Multitouch");
}

}  // namespace platform
