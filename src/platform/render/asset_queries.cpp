/*
 * Installs two callbacks: one measures text by laying it out in a real font, the other finds an
 * image's pixel size. Each closure shares ownership of its state, the font library or the size
 * cache, so that state outlives this call.
 */
#include "platform/render/asset_queries.hpp"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/assets.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/text.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/text_layout.hpp"

namespace platform {

void installAssetQueries() {
    auto fonts = render::FontLibrary::shared();
    setTextMeasurer([fonts](const std::string& font, double size, const std::string& text,
                            double wrap) -> Point {
        TTF_Font* f = fonts->font(font, size);
        if (!f) return estimateText(size, text, wrap);  // no font at all
        render::TextBlock b = render::layoutText(f, text, wrap, TextAlign::Left);
        return {b.width, double(b.height)};
    });

    auto sizes = std::make_shared<std::unordered_map<std::string, Point>>();
    setImageSizeProvider([sizes](const std::string& path) -> std::optional<Point> {
        auto file = resolveAsset(path);
        if (!file) return std::nullopt;  // a file added later is still found
        // Keyed by the resolved file rather than the name asked for, so a name that later resolves
        // elsewhere gets its own entry.
        std::string key = file->string();
        if (auto it = sizes->find(key); it != sizes->end()) return it->second;
        auto size = render::readImageSize(*file);
        // Only successes are stored: an unreadable file is tried again at the next query.
        if (size) (*sizes)[key] = *size;
        return size;
    });
}

}  // namespace platform
