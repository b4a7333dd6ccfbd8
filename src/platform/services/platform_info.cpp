#include "platform/services/platform_info.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {
std::string& pretendName() {
    static std::string name;
    return name;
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

// A line for each of these would only say, at every start, that a desktop has no status bar.
void hideStatusBar() {}

void setImmersiveMode(const std::string&) {}

void activateMultitouch() {}

}  // namespace platform
