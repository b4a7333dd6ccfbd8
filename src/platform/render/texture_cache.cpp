/*
 * Finds or makes the textures for images, placeholders and texts, and keeps them in three maps
 * keyed by name. The calls for stage objects first try the entry pointer noted on the object, then
 * build a key and search a map, and only then load, draw or lay out new pixels. Memos, entries and
 * copies are tied together by two counters: the frame number, which dates each use, and the
 * generation, which voids the noted pointers whenever entries they may point to are erased. Each
 * frame's drawing belongs between beginFrame and endFrame, since endFrame drops what has gone
 * unused.
 */
#include "platform/render/texture_cache.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/placeholder.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/texture_variant.hpp"

namespace platform::render {
namespace {
// The colour is replaced outright while the pixel's alpha is multiplied by the gradient's, so
// glyph edges stay soft. The span is the whole surface, so a short line shows only part of the
// gradient. With red going from 0 to 1 over 5 columns, column 1 has t = 0.25 and gets 63.75 + 0.5,
// cut to 64. A surface one pixel wide takes the `from` colour.
void applyGradient(SDL_Surface* s, const Gradient& g) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = pixelRow(s, y);
        for (int x = 0; x < s->w; ++x) {
            float t = s->w > 1 ? float(x) / float(s->w - 1) : 0.f;
            auto mix = [t](float a, float b) { return std::clamp(a + (b - a) * t, 0.f, 1.f); };
            Uint32 p = row[x];
            Uint32 a = Uint32(float(p >> 24) * mix(g.from.a, g.to.a) + 0.5f);
            Uint32 r = Uint32(255.f * mix(g.from.r, g.to.r) + 0.5f);
            Uint32 gr = Uint32(255.f * mix(g.from.g, g.to.g) + 0.5f);
            Uint32 b = Uint32(255.f * mix(g.from.b, g.to.b) + 0.5f);
            row[x] = (a << 24) | (r << 16) | (gr << 8) | b;
        }
    }
}

// The key must hold everything that changes the rendered pixels, or two different texts would
// share one texture. It uses the font library's point size, so font sizes that come to the same
// point size share an entry.
std::string textKey(const Text& t) {
    std::string key = t.font();
    key += '\x1f' + std::to_string(FontLibrary::pointSize(t.fontSize()));
    key += '\x1f' + std::to_string(t.wrapWidth());
    key += '\x1f' + std::to_string(static_cast<int>(t.align()));
    if (t.gradient) {
        for (const Color& c : {t.gradient->from, t.gradient->to}) {
            key += '\x1f' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
                   std::to_string(c.b) + ',' + std::to_string(c.a);
        }
    }
    // The text may hold any character, so it goes last, where no later field can be confused with
    // it.
    key += '\x1f' + t.text();
    return key;
}

// The first number given is 1, so 0 never names a live generation. The counter is atomic, so
// caches made on different threads still get different numbers.
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A memo's inputs: what an entry found by its image file alone is chosen by.
constexpr std::uint64_t kFileItself = ~std::uint64_t{0};

// Packs the width into the top 16 bits, the height into the next 16 and the frame into the low 32:
// 64 by 32 at frame 5 gives 0x0040002000000005.
std::uint64_t sizeAndFrame(int w, int h, int frame) {
    return (std::uint64_t(std::uint16_t(w)) << 48) | (std::uint64_t(std::uint16_t(h)) << 32) |
           std::uint32_t(frame);
}

// A placeholder's look in the frame number's place (an image has no frame): a digest of what
// its key holds of the look, never all ones, so that a changed look is a changed memo.
int lookOf(const PlaceholderLook& look, int w, int h) {
    // 0 stands for the plain look; the digest below always has its lowest bit set and so cannot be
    // 0.
    if (!look.opaque && look.keepClear.empty()) return 0;
    auto edge = [](double v, int side) {
        // Cuts an edge just as the placeholder's key does, then adds 1 to make it unsigned. For a
        // side of 100, an edge at -8 is clamped to -1 and gives 0, and one at 250 is clamped to
        // 101 and gives 102.
        return static_cast<std::uint32_t>(static_cast<int>(std::clamp(v, -1.0, side + 1.0)) + 1);
    };
    const Bounds& c = look.keepClear;
    std::uint32_t digest = 2166136261u;
    for (std::uint32_t v :
         {look.opaque ? 1u : 0u, c.empty() ? 0u : 1u, c.empty() ? 0u : edge(std::floor(c.xMin), w),
          c.empty() ? 0u : edge(std::floor(c.yMin), h), c.empty() ? 0u : edge(std::ceil(c.xMax), w),
          c.empty() ? 0u : edge(std::ceil(c.yMax), h)}) {
        digest = (digest ^ v) * 16777619u;
    }
    // Clearing the top bit keeps the result from being -1, whose 32 one bits could help make up
    // kFileItself.
    return static_cast<int>((digest & 0x7FFFFFFFu) | 1u);
}

// Adding to `lastUsed` avoids an unsigned subtraction that could wrap. An entry last used in frame
// 10 still counts as used in frame 130; the sweep of frame 150 is the first to drop it.
bool unused(std::uint64_t lastUsed, std::uint64_t frame) {
    return lastUsed + TextureCache::kEvictAfterFrames < frame;
}

void evictVariants(std::unordered_map<std::string, CachedTexture>& map, std::uint64_t frame) {
    // A variant is looked up inside its entry, so its going voids no memo.
    for (auto& [key, e] : map) {
        std::erase_if(e.variants, [frame](const auto& v) { return unused(v.lastUsed, frame); });
    }
}
}  // namespace

SurfacePtr renderTextSurface(TTF_Font* font, const TextBlock& block,
                             const std::optional<Gradient>& gradient) {
    // A block without width gives no surface, which text() then records as an entry with nothing
    // to draw.
    if (block.pixelWidth <= 0) return nullptr;
    SurfacePtr out = newSurface(block.pixelWidth, block.height);
    if (!out) return nullptr;
    int y = 0;
    for (const auto& line : block.lines) {
        if (line.width > 0) {
            SurfacePtr glyphs(
                TTF_RenderUTF8_Blended(font, line.text.c_str(), {255, 255, 255, 255}));
            if (glyphs) {
                // Copies the glyph pixels with their alpha as they are. Blending would mix the
                // soft edges with what the surface already holds, and they would no longer be pure
                // white.
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
                SDL_Rect at{line.x, y, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs.get(), nullptr, out.get(), &at);
            }
        }
        // Advances for empty lines and failed renders too, so the lines below keep their places.
        y += block.lineSkip;
    }
    if (gradient) applyGradient(out.get(), *gradient);
    return out;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      root_(assetRoot()),
      generation_(nextGeneration()) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::~TextureCache() = default;

void TextureCache::beginFrame() {
    ++frame_;
    if (assetRoot() != root_) {
        // Another asset folder: what was missing may exist now, and the other way round.
        root_ = assetRoot();
        images_.clear();
        placeholders_.clear();
        placeholderPixels_ = 0;
        texts_.clear();
        forgetMemos();
    }
}

void TextureCache::forgetMemos() {
    // A new number makes every earlier memo fail the test in recalled(), without having to visit
    // the objects that hold them.
    generation_ = nextGeneration();
}

void TextureCache::endFrame() {
    // The budget is 8,388,608 pixels: four placeholders of 1920 by 1080 fit, a fifth goes past it.
    // Those used in this frame stay even when they alone exceed it.
    if (placeholderPixels_ > kPlaceholderPixelBudget) {
        // A placeholder whose size changes every frame (a zooming background) would otherwise
        // pile up a large texture a frame until eviction.
        dropPlaceholders([this](const CachedTexture& e) { return e.lastUsed < frame_; });
    }
    if (frame_ % 30 != 0) return;
    dropPlaceholders([this](const CachedTexture& e) { return unused(e.lastUsed, frame_); });
    if (std::erase_if(texts_,
                      [this](const auto& kv) { return unused(kv.second.lastUsed, frame_); })) {
        forgetMemos();
    }
    // Images lose only their copies here; the entries themselves, missing ones included, stay
    // until the asset folder changes.
    evictVariants(images_, frame_);
    evictVariants(placeholders_, frame_);
    evictVariants(texts_, frame_);
}

void TextureCache::dropPlaceholders(const std::function<bool(const CachedTexture&)>& drop) {
    const auto dropped = std::erase_if(placeholders_, [&](const auto& kv) {
        if (!drop(kv.second)) return false;
        // Takes back exactly what placeholder() added. An entry that could not be made has a size
        // of 0 by 0 and was never counted.
        placeholderPixels_ -= std::size_t(kv.second.w) * kv.second.h;
        return true;
    });
    if (dropped > 0) forgetMemos();
}

// The two kinds of empty answer differ: nullopt means the key was never tried, while a contained
// nullptr means it was tried and failed, so the caller must not try again.
std::optional<CachedTexture*> TextureCache::lookup(
    std::unordered_map<std::string, CachedTexture>& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    it->second.lastUsed = frame_;
    return it->second.tex ? &it->second : nullptr;
}

TexturePtr TextureCache::upload(SDL_Surface* s) {
    // Lets callers pass on the result of a failed load or render unchecked.
    if (!s) return nullptr;
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s));
    if (!t) {
        logOnce("texture-fail", std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    return t;
}

// The pointer returned stays good while other entries are added, since an unordered_map does not
// move its elements when it grows. The memos on the objects depend on this; only erasing the entry
// ends it.
CachedTexture* TextureCache::keep(std::unordered_map<std::string, CachedTexture>& map,
                                  std::string key, SurfacePtr pixels) {
    CachedTexture e;
    e.tex = upload(pixels.get());
    if (e.tex) {
        e.w = pixels->w;
        e.h = pixels->h;
        e.boxWidth = e.w;
        e.boxHeight = e.h;
        e.pixels = std::move(pixels);
    }
    e.lastUsed = frame_;
    auto& kept = map[std::move(key)] = std::move(e);  // a failure is remembered too
    return kept.tex ? &kept : nullptr;
}

CachedTexture* TextureCache::image(const std::string& path) {
    if (auto found = lookup(images_, path)) return *found;
    auto file = resolveAsset(path);  // logs a refused path itself
    if (!file) {
        if (isSafeAssetPath(path)) logOnce("missing-image:" + path, "Missing image: " + path);
        images_[path];  // remembered as missing
        return nullptr;
    }
    // A file that exists but cannot be decoded is kept as a failure as well, so it is not read
    // again on every request.
    return keep(images_, path, loadImageFile(*file));
}

CachedTexture* TextureCache::placeholder(const std::string& path, int w, int h, int frame,
                                         const PlaceholderLook& look) {
    // Clamped before the key is built, so all requests beyond the limit share one entry, and a
    // size of 0 still gives a 1 pixel side.
    w = std::clamp(w, 1, kMaxPlaceholderSide);
    h = std::clamp(h, 1, kMaxPlaceholderSide);
    std::string key =
        std::to_string(w) + 'x' + std::to_string(h) + '#' + std::to_string(frame) + '\x1f' + path;
    if (look.opaque) key += "\x1fopaque";
    if (const Bounds& c = look.keepClear; !c.empty()) {
        // Whole pixels, as the label's areas are cut; what lies beyond the box counts as its
        // edge.
        auto edge = [](double v, int side) {
            return std::to_string(static_cast<int>(std::clamp(v, -1.0, side + 1.0)));
        };
        key += '\x1f' + edge(std::floor(c.xMin), w) + ',' + edge(std::floor(c.yMin), h) + ',' +
               edge(std::ceil(c.xMax), w) + ',' + edge(std::ceil(c.yMax), h);
    }
    if (auto found = lookup(placeholders_, key)) return *found;
    CachedTexture* e =
        keep(placeholders_, std::move(key), makePlaceholder(path, w, h, frame, look));
    if (e) placeholderPixels_ += std::size_t(e->w) * e->h;
    return e;
}

CachedTexture* TextureCache::text(const Text& t) {
    if (t.text().empty()) return nullptr;
    std::string key = textKey(t);
    if (auto found = lookup(texts_, key)) return *found;
    TTF_Font* font = fonts_->font(t.font(), t.fontSize());
    // Unlike a failed render, a missing font leaves no entry, so the font is asked for again next
    // time.
    if (!font) return nullptr;
    TextBlock block = layoutText(font, t.text(), t.wrapWidth(), t.align());
    CachedTexture* e = keep(texts_, std::move(key), renderTextSurface(font, block, t.gradient));
    if (e) {
        // Replaces the pixel size set by keep(): the object is anchored by its measured box, which
        // can differ from the pixels drawn.
        e->boxWidth = block.width;
        e->boxHeight = block.height;
        e->gradient = t.gradient;
    }
    return e;
}

CachedTexture* TextureCache::recalled(const DisplayObject& o, std::uint64_t inputs) const {
    const DisplayObject::TextureMemo& m = o.textureMemo;
    // The generation must be tested before `entry` is touched, because a memo of an older
    // generation may point to an erased entry. A memo of the image file matches whatever the
    // inputs, as the file's texture does not depend on the size or frame asked for.
    if (m.generation != generation_ || (m.inputs != inputs && m.inputs != kFileItself)) {
        return nullptr;
    }
    auto* e = static_cast<CachedTexture*>(m.entry);
    // Without this an entry reached only through memos would look unused and be evicted while
    // still being drawn.
    e->lastUsed = frame_;
    return e;
}

CachedTexture* TextureCache::note(const DisplayObject& o, CachedTexture* e,
                                  std::uint64_t inputs) const {
    // A miss is not noted: it is looked for again, as the name lookup does.
    if (e) o.textureMemo = {generation_, e, inputs};
    return e;
}

CachedTexture* TextureCache::imageOf(const Image& o, bool& file) {
    const int w = static_cast<int>(std::lround(o.width)),
              h = static_cast<int>(std::lround(o.height));
    const std::uint64_t inputs = sizeAndFrame(w, h, lookOf(o.placeholderLook, w, h));
    if (CachedTexture* e = recalled(o, inputs)) {
        // recalled() accepts a memo of either kind, so the memo itself tells which one was found.
        file = o.textureMemo.inputs == kFileItself;
        return e;
    }
    if (CachedTexture* e = image(o.path())) {
        file = true;
        return note(o, e, kFileItself);
    }
    file = false;
    return note(o, placeholder(o.path(), w, h, 0, o.placeholderLook), inputs);
}

CachedTexture* TextureCache::sheetOf(const Sprite& o, bool& file) {
    // The sheet's own image needs no frame to be told apart: it is looked at first.
    if (CachedTexture* e = recalled(o, kFileItself)) {
        file = true;
        return e;
    }
    const SheetOptions& so = o.sheet().options();
    // Only a placeholder depends on the frame, so a sprite moving from frame 3 to 4 misses its
    // memo here and gets the placeholder numbered 4.
    const std::uint64_t inputs = sizeAndFrame(so.frameWidth, so.frameHeight, o.sheetFrame());
    if (CachedTexture* e = recalled(o, inputs)) {
        file = o.textureMemo.inputs == kFileItself;
        return e;
    }
    if (CachedTexture* e = image(o.sheet().path())) {
        file = true;
        return note(o, e, kFileItself);
    }
    file = false;
    return note(o, placeholder(o.sheet().path(), so.frameWidth, so.frameHeight, o.sheetFrame()),
                inputs);
}

CachedTexture* TextureCache::textOf(const Text& t) {
    if (t.text().empty()) return nullptr;
    // The gradient is compared with the one rendered, so a change to it that leaves the revision
    // alone still leads to a new texture.
    if (CachedTexture* e = recalled(t, t.revision()); e && e->gradient == t.gradient) return e;
    return note(t, text(t), t.revision());
}

SDL_Texture* TextureCache::variant(CachedTexture& e, const CopyStyle& style) {
    std::uint32_t key = style.key();
    for (auto& v : e.variants) {
        if (v.key == key) {
            v.lastUsed = frame_;
            return v.tex.get();
        }
    }
    // White copies are exempt from the limit: with 8 copies kept, another tint is refused but a
    // white one is still made.
    if (!e.pixels || (!style.white && e.variants.size() >= kMaxVariants)) return nullptr;
    SurfacePtr s = makeVariant(e.pixels.get(), style);
    TexturePtr t = upload(s.get());
    if (!t) return nullptr;
    e.variants.push_back({key, std::move(t), frame_});
    // The texture is owned by the entry. It stays in place when the vector grows, but the pointer
    // must not be kept across frames, since eviction destroys the texture.
    return e.variants.back().tex.get();
}

CacheCounts TextureCache::counts() const {
    // Images that are missing are left out of this count, whereas the placeholder and text counts
    // include entries that failed.
    std::size_t imgs = std::count_if(images_.begin(), images_.end(),
                                     [](const auto& kv) { return kv.second.tex != nullptr; });
    std::size_t variants = 0;
    for (auto* map : {&images_, &placeholders_, &texts_}) {
        for (const auto& [key, e] : *map) variants += e.variants.size();
    }
    return {imgs, placeholders_.size(), texts_.size(), variants};
}

}  // namespace platform::render
