#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "platform/render/cache_counts.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/sdl_handles.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/texture_variant.hpp"

namespace platform::render {

// A texture ready to draw, with the pixels it was made from (for its variants).
// `boxWidth`/`boxHeight` are the extent the object is anchored by (a text's measured box); the
// texture's pixels are `w` by `h`.
struct CachedTexture {
    SurfacePtr pixels;
    TexturePtr tex;
    int w = 0, h = 0;
    double boxWidth = 0, boxHeight = 0;
    std::uint64_t lastUsed = 0;
    std::optional<Gradient> gradient;  // a text's, as rendered

    struct Variant {
        std::uint32_t key;
        TexturePtr tex;
        std::uint64_t lastUsed;
    };
    std::vector<Variant> variants;
};

// The textures of one SDL renderer: image files by game path (kept), placeholders and rendered
// texts (evicted when unused for a while, so changing counters and shrinking bars do not pile
// up), and their tinted, white or mirrored copies (evicted likewise).
class TextureCache {
  public:
    // Frames an unused placeholder, text or variant survives.
    static constexpr std::uint64_t kEvictAfterFrames = 120;
    // Tinted or mirrored copies kept per texture; past that, tints are modulated when drawn.
    static constexpr std::size_t kMaxVariants = 8;
    // Placeholder pixels past which those not drawn this frame are dropped at once.
    static constexpr std::size_t kPlaceholderPixelBudget = 8u << 20;

    TextureCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void beginFrame();
    void endFrame();

    // The image file's texture; nullptr when it is missing or refused (logged once per path).
    CachedTexture* image(const std::string& path);
    // The stand-in for a missing image at a pixel size, with a frame number when positive.
    CachedTexture* placeholder(const std::string& path, int w, int h, int frame,
                               const PlaceholderLook& look = {});
    // The text's lines rendered white (or in its gradient); nullptr when there is nothing to
    // draw or no font.
    CachedTexture* text(const Text& t);

    // The textures of the stage's objects, as the three above find them by name, but found by
    // name only once: the entry is then noted on the object (its textureMemo) and used while
    // what chose it stays the same (an image's size, a sprite's frame, a text's revision and
    // gradient) and the cache has let no entry go. `file` tells the image file itself from its
    // placeholder (for a sheet, the placeholder of the frame shown).
    CachedTexture* imageOf(const Image& o, bool& file);
    CachedTexture* sheetOf(const Sprite& o, bool& file);
    CachedTexture* textOf(const Text& t);

    // A copy of the entry's pixels as `style` says; nullptr if it cannot be made (or, for a
    // tinted copy, the entry already has its fill of them).
    SDL_Texture* variant(CachedTexture& e, const CopyStyle& style);
    // SDL's software renderer modulates colours and flips images far slower than it copies
    // them, so there tints and mirroring are drawn from pre-made copies.
    bool prefersCopies() const { return software_; }

    CacheCounts counts() const;

  private:
    // The entry under `key`, marked as used; nullptr inside for one that could not be made.
    std::optional<CachedTexture*> lookup(std::unordered_map<std::string, CachedTexture>& map,
                                         const std::string& key);
    void dropPlaceholders(const std::function<bool(const CachedTexture&)>& drop);
    // The noted entry, if the memo is this cache's, still good and was chosen by `inputs` (or by
    // the file alone); marked as used.
    CachedTexture* recalled(const DisplayObject& o, std::uint64_t inputs) const;
    CachedTexture* note(const DisplayObject& o, CachedTexture* e, std::uint64_t inputs) const;
    // Entries were let go: every memo taken before is void.
    void forgetMemos();
    TexturePtr upload(SDL_Surface* s);
    CachedTexture* keep(std::unordered_map<std::string, CachedTexture>& map, std::string key,
                        SurfacePtr pixels);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    bool software_ = false;
    std::filesystem::path root_;
    std::uint64_t frame_ = 0;
    std::uint64_t generation_ = 0;  // unique among all caches: a memo of another is never ours
    std::unordered_map<std::string, CachedTexture> images_;  // tex null: missing
    std::unordered_map<std::string, CachedTexture> placeholders_;
    std::size_t placeholderPixels_ = 0;
    std::unordered_map<std::string, CachedTexture> texts_;
};

// The pixels of a laid-out text in white, or filled with `gradient` from left to right.
SurfacePtr renderTextSurface(TTF_Font* font, const TextBlock& block,
                             const std::optional<Gradient>& gradient);

}  // namespace platform::render
