#include "platform/render/asset_queries.hpp"

#include <algorithm>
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
namespace {
std::size_t utf8Length(const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

// With no font at all nothing is drawn; a monospace estimate still gives texts a size.
Point estimate(double size, const std::string& text, double wrap) {
    auto widthOf = [size](const std::string& line) { return utf8Length(line) * size * 0.6; };
    auto lines = layoutLines(text, wrap, widthOf);
    double w = 0;
    for (auto& l : lines) w = std::max(w, widthOf(l));
    return {wrap > 0 ? wrap : w, double(lines.size()) * size * 1.2};
}
}  // namespace

void installAssetQueries() {
    auto fonts = render::FontLibrary::shared();
    setTextMeasurer([fonts](const std::string& font, double size, const std::string& text,
                            double wrap) -> Point {
        TTF_Font* f = fonts->font(font, size);
        if (!f) return estimate(size, text, wrap);
        render::TextBlock b = render::layoutText(f, text, wrap, TextAlign::Left);
        return {b.width, double(b.height)};
    });

    auto sizes = std::make_shared<std::unordered_map<std::string, Point>>();
    setImageSizeProvider([sizes](const std::string& path) -> std::optional<Point> {
        auto file = resolveAsset(path);
        if (!file) return std::nullopt;  // a file added later is still found
        std::string key = file->string();
        if (auto it = sizes->find(key); it != sizes->end()) return it->second;
        auto size = render::readImageSize(*file);
        if (size) (*sizes)[key] = *size;
        return size;
    });
}

}  // namespace platform
