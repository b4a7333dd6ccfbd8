#include "platform/render/font_library.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace platform::render {

std::shared_ptr<FontLibrary> FontLibrary::shared() {
    static std::weak_ptr<FontLibrary> instance;
    auto lib = instance.lock();
    if (!lib) {
        lib = std::make_shared<FontLibrary>();
        instance = lib;
    }
    return lib;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Fonts go before SDL_ttf is released by `libs_`.
    open_.clear();
}

int FontLibrary::pointSize(double size) {
    // Half sizes (5.5) round up: a pixel font reads better a point larger than smaller.
    return std::max(1, static_cast<int>(std::lround(size)));
}

std::string& FontLibrary::fileFor(const std::string& name) {
    // Keyed by the asset root too: tests and runs may point it elsewhere.
    std::string key = assetRoot().string() + '\n' + name;
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    std::string file;
    if (auto found = resolveAsset(name)) {
        file = found->string();
    } else {
        logOnce("missing-font:" + name, "Missing font: " + name + " (using DejaVu Sans Mono)");
        file = kFallbackFont;
    }
    return files_[key] = file;
}

TTF_Font* FontLibrary::fallbackFont(double size) {
    if (!libs_.fontsReady()) return nullptr;
    auto key = std::make_pair(std::string(kFallbackFont), pointSize(size));
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(kFallbackFont, key.second));
    if (!f) {
        logOnce("no-fallback-font", std::string("Could not open ") + kFallbackFont + ": " +
                                        TTF_GetError() + " (placeholders go unlabelled)");
    }
    return (open_[key] = std::move(f)).get();  // a failure is remembered too
}

TTF_Font* FontLibrary::font(const std::string& name, double size) {
    if (!libs_.fontsReady()) return nullptr;
    int pt = pointSize(size);
    std::string& file = fileFor(name);
    auto key = std::make_pair(file, pt);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();

    FontPtr f(TTF_OpenFont(file.c_str(), pt));
    if (!f && file != kFallbackFont) {
        logOnce("bad-font:" + file, "Could not open font " + name + ": " + TTF_GetError() +
                                        " (using DejaVu Sans Mono)");
        file = kFallbackFont;  // for every size from now on
        key.first = kFallbackFont;
        if (auto fb = open_.find(key); fb != open_.end()) return fb->second.get();
        f.reset(TTF_OpenFont(kFallbackFont, pt));
    }
    if (!f) {
        logOnce("no-font",
                std::string("No font could be opened, texts are not drawn: ") + TTF_GetError());
    }
    return (open_[key] = std::move(f)).get();  // a failure is remembered too
}

}  // namespace platform::render
