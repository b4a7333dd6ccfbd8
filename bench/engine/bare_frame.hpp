#pragma once
// A frame drawn straight through SDL, as the render benchmarks' bare twin: an SDL software
// renderer on an offscreen surface of the engine's frame size, one texture per image file (read
// with SDL_image) and per text (laid out and rendered with SDL_ttf as the engine lays it out),
// and a flat list of the cheapest SDL calls that draw each object right, in drawing order:
// SDL_RenderCopy(Ex) for pictures, SDL_RenderFillRect for upright boxes (without blending when
// they are opaque, as nothing shows through them) and SDL_RenderGeometry for what only
// triangles draw (circles, rounded boxes, lines, turned boxes: cut up once, as the engine cuts
// them). What lies wholly outside the frame is left out. The list is read from the engine's
// objects (where each stands, which frame it shows, its tint and alpha), once or again for each
// frame (`retake`), and replayed by `draw`.
//
// The software renderer modulates colours and mirrors images far slower than it copies them, so
// a hand-written program for it bakes tinted, mirrored and white copies up front; so does this,
// as the engine's texture cache does. A missing file draws the engine's own placeholder pixels,
// kept the right way up as the engine keeps them (neither mirrored nor turned half round), so
// the placeholder case draws the same picture too.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/core/assets.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/placeholder.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sdl_handles.hpp"
#include "platform/render/shape_mesh.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/texture_cache.hpp"

class BareFrame {
  public:
    // The stage as it stands now, drawn into a `width` by `height` frame whose pixel (0, 0) is
    // the content point (left, top).
    BareFrame(platform::Stage& stage, int width, int height) {
        fontsReady_ = TTF_Init() == 0;
        IMG_Init(IMG_INIT_PNG);
        surface_ = platform::render::newSurface(width, height);
        sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        const platform::Letterbox& box = stage.letterbox();
        left_ = std::floor(box.originX + 1e-9);
        top_ = std::floor(box.originY + 1e-9);
        collect(stage.root(), 1.0);
    }

    // The draw list made again from the stage as it stands now; what was read or made for
    // earlier lists (images, texts, tinted copies) is kept.
    void retake(platform::Stage& stage) {
        ops_.clear();
        skipped_ = 0;
        const platform::Letterbox& box = stage.letterbox();
        left_ = std::floor(box.originX + 1e-9);
        top_ = std::floor(box.originY + 1e-9);
        collect(stage.root(), 1.0);
    }

    ~BareFrame() {
        ops_.clear();
        textures_.clear();
        sdl_.reset();
        if (fontsReady_) TTF_Quit();
    }

    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    bool ready() const { return sdl_ != nullptr; }

    void draw() {
        SDL_Renderer* r = sdl_.get();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (const Op& op : ops_) {
            if (const Copy* c = std::get_if<Copy>(&op)) {
                SDL_SetTextureAlphaMod(c->tex, c->alpha);
                const SDL_Rect* src = c->whole ? nullptr : &c->src;
                if (c->angle == 0) {
                    SDL_RenderCopy(r, c->tex, src, &c->dst);
                } else {
                    const SDL_FRect dst{float(c->dst.x), float(c->dst.y), float(c->dst.w),
                                        float(c->dst.h)};
                    SDL_RenderCopyExF(r, c->tex, src, &dst, c->angle, &c->center, SDL_FLIP_NONE);
                }
            } else if (const Fill* f = std::get_if<Fill>(&op)) {
                // Nothing shows through an opaque box: it is filled without blending.
                const bool opaque = f->color.a == 255;
                if (opaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, f->color.r, f->color.g, f->color.b, f->color.a);
                SDL_RenderFillRect(r, &f->rect);
                if (opaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            } else {
                const Mesh& m = std::get<Mesh>(op);
                SDL_RenderGeometry(r, nullptr, m.vertices.data(), int(m.vertices.size()),
                                   m.indices.data(), int(m.indices.size()));
            }
        }
        SDL_RenderFlush(r);
    }

    SDL_Surface* frame() const { return surface_.get(); }
    int filesLoaded() const { return filesLoaded_; }
    int placeholders() const { return placeholders_; }
    // Objects of a kind or a placement this list does not draw (none in the benchmarks' scenes).
    int skipped() const { return skipped_; }

  private:
    struct Copy {
        SDL_Texture* tex;
        bool whole;
        SDL_Rect src, dst;
        double angle;
        SDL_FPoint center;
        Uint8 alpha;
    };
    struct Fill {
        SDL_Rect rect;
        SDL_Color color;
    };
    // Triangles worked out once (a circle's, as the engine cuts it up).
    struct Mesh {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    using Op = std::variant<Copy, Fill, Mesh>;
    using Key = std::tuple<std::string, std::uint32_t, bool, bool>;  // source, tint, mirror, white

    static Uint8 byte(double v) {
        return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
    }
    static int roundPx(double v) { return static_cast<int>(std::floor(v + 0.5)); }

    void collect(const platform::DisplayObject& o, double parentAlpha) {
        using platform::ObjectKind;
        if (!o.isVisible || o.isRemoved()) return;
        const double a = parentAlpha * std::clamp(o.alpha, 0.0, 1.0);
        if (a <= 0) return;
        switch (o.kind()) {
            case ObjectKind::Group:
                for (const auto& child : static_cast<const platform::Group&>(o).children())
                    collect(*child, a);
                return;
            case ObjectKind::Image:
                image(static_cast<const platform::Image&>(o), a);
                return;
            case ObjectKind::Sprite:
                sprite(static_cast<const platform::Sprite&>(o), a);
                return;
            case ObjectKind::Text:
                text(static_cast<const platform::Text&>(o), a);
                return;
            case ObjectKind::Rect:
                rect(o, a);
                return;
            case ObjectKind::RoundedRect:
                roundedRect(static_cast<const platform::RoundedRect&>(o), a);
                return;
            case ObjectKind::Circle:
                circle(static_cast<const platform::Circle&>(o), a);
                return;
            case ObjectKind::Line:
                line(static_cast<const platform::Line&>(o), a);
                return;
        }
    }

    // Pixels to draw from, read or made once, under a name of their own.
    struct Source {
        std::string key;
        SDL_Surface* pixels = nullptr;
        bool upright = false;  // a placeholder, whose label the engine never mirrors
    };

    Source source(std::string key, const auto& make) {
        auto& s = sources_[key];
        if (!s) s = make();
        return {std::move(key), s.get()};
    }

    // The image file, or the engine's placeholder when it is missing.
    Source fileOrPlaceholder(const std::string& path, int w, int h, int frame,
                             const platform::PlaceholderLook& look = {}) {
        if (auto file = platform::resolveAsset(path)) {
            Source s = source("file:" + path, [&] {
                platform::render::SurfacePtr raw(IMG_Load(file->string().c_str()));
                if (raw) ++filesLoaded_;
                return platform::render::SurfacePtr(
                    raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                        : nullptr);
            });
            if (s.pixels) return s;
        }
        const platform::Bounds& c = look.keepClear;
        std::string key = "placeholder:";
        key += path;
        for (double v : {double(w), double(h), double(frame)})
            key.append(":").append(std::to_string(v));
        if (look.opaque) key += ":opaque";
        if (!c.empty()) {
            for (double v : {c.xMin, c.yMin, c.xMax, c.yMax})
                key.append(":").append(std::to_string(v));
        }
        Source s = source(std::move(key), [&] {
            ++placeholders_;
            return platform::render::makePlaceholder(path, w, h, frame, look);
        });
        s.upright = true;
        return s;
    }

    // A texture of the source's pixels, tinted, mirrored or white.
    SDL_Texture* texture(const Source& from, SDL_Color tint, bool mirrored, bool white) {
        SDL_Surface* src = from.pixels;
        const std::uint32_t rgb =
            white ? 0xFFFFFFu : (Uint32(tint.r) << 16) | (tint.g << 8) | tint.b;
        auto& t = textures_[Key{from.key, rgb, mirrored, white}];
        if (t) return t.get();
        platform::render::SurfacePtr baked = platform::render::newSurface(src->w, src->h);
        for (int y = 0; y < src->h; ++y) {
            const Uint32* in = platform::render::pixelRow(src, y);
            Uint32* out = platform::render::pixelRow(baked.get(), y);
            for (int x = 0; x < src->w; ++x) {
                const Uint32 p = in[mirrored ? src->w - 1 - x : x];
                const Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255,
                             g = ((p >> 8) & 0xFF) * tint.g / 255, b = (p & 0xFF) * tint.b / 255;
                out[x] = white ? (p & 0xFF000000u) | 0x00FFFFFFu
                               : (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
            }
        }
        t.reset(SDL_CreateTextureFromSurface(sdl_.get(), baked.get()));
        if (t) {
            SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
        }
        return t.get();
    }

    // Where an object's w by h picture (anchored by the object's anchor over bw by bh) lands.
    void quad(const platform::DisplayObject& o, const Source& from, const SDL_Rect* part, double w,
              double h, double bw, double bh, double alpha) {
        SDL_Surface* pixels = from.pixels;
        if (!pixels) return;
        const platform::Affine t = o.contentTransform();
        // The scale on screen, its groups' included: an upright chain gives it straight, a
        // turned one (of evenly scaled groups) through the object's own scale.
        double sx = t.a, sy = t.d, angle = 0;
        if (std::abs(t.b) >= 1e-9 || std::abs(t.c) >= 1e-9) {
            const double k =
                std::sqrt(std::abs(t.a * t.d - t.b * t.c) / std::abs(o.xScale * o.yScale));
            sx = o.xScale * k;
            sy = o.yScale * k;
            angle = std::fmod(o.rotation, 360.0);
        }
        // The engine reads a half turn as a mirror both ways, and never mirrors a placeholder:
        // one turned half round is drawn the right way up in the same box.
        if (from.upright && std::abs(std::abs(angle) - 180.0) < 1e-9) {
            angle = 0;
            sx = -sx;
            sy = -sy;
        }
        if (sy < 0 && sx < 0 && !from.upright && angle == 0) {
            angle = 180;
            sx = -sx;
            sy = -sy;
        }
        if (sy < 0 && !from.upright) {
            ++skipped_;
            return;
        }
        const double tx = t.tx - left_, ty = t.ty - top_;
        const double l = -o.anchorX * bw, tp = -o.anchorY * bh;
        const double px = tx + std::min(sx * l, sx * (l + w)),
                     py = ty + std::min(sy * tp, sy * (tp + h));
        Copy c{};
        c.dst.x = roundPx(px);
        c.dst.y = roundPx(py);
        c.dst.w = roundPx(px + std::abs(sx) * w) - c.dst.x;
        c.dst.h = roundPx(py + std::abs(sy) * h) - c.dst.y;
        c.angle = angle;
        c.center = {static_cast<float>(tx - c.dst.x), static_cast<float>(ty - c.dst.y)};
        if (c.dst.w <= 0 || c.dst.h <= 0) return;
        const SDL_Rect frame{0, 0, surface_->w, surface_->h};
        if (c.angle == 0 && !SDL_HasIntersection(&c.dst, &frame)) return;
        const bool mirrored = sx < 0 && !from.upright;
        c.whole = part == nullptr;
        if (part)
            c.src = mirrored ? SDL_Rect{pixels->w - part->x - part->w, part->y, part->w, part->h}
                             : *part;
        const SDL_Color tint{byte(o.fill.r), byte(o.fill.g), byte(o.fill.b), 255};
        const Uint8 a = byte(alpha * o.fill.a);
        const double flash = std::clamp(o.brightness, 0.0, 1.0);
        if (flash < 1) {
            c.tex = texture(from, tint, mirrored, false);
            c.alpha = a;
            if (c.tex) ops_.push_back(c);
        }
        if (flash > 0) {
            c.tex = texture(from, tint, mirrored, true);
            c.alpha = byte(a / 255.0 * flash);
            if (c.tex) ops_.push_back(c);
        }
    }

    void image(const platform::Image& o, double alpha) {
        if (o.width <= 0 || o.height <= 0) return;
        const int w = static_cast<int>(std::lround(o.width)),
                  h = static_cast<int>(std::lround(o.height));
        quad(o, fileOrPlaceholder(o.path(), w, h, 0, o.placeholderLook), nullptr, o.width, o.height,
             o.width, o.height, alpha);
    }

    void sprite(const platform::Sprite& o, double alpha) {
        if (o.width <= 0 || o.height <= 0) return;
        const platform::ImageSheet& sheet = o.sheet();
        const int frame = o.sheetFrame();
        if (platform::resolveAsset(sheet.path())) {
            const platform::FrameRect fr = sheet.frameRect(frame);
            const SDL_Rect part{fr.x, fr.y, fr.w, fr.h};
            quad(o, fileOrPlaceholder(sheet.path(), 0, 0, 0), &part, o.width, o.height, o.width,
                 o.height, alpha);
            return;
        }
        const auto& so = sheet.options();
        quad(o, fileOrPlaceholder(sheet.path(), so.frameWidth, so.frameHeight, frame), nullptr,
             o.width, o.height, o.width, o.height, alpha);
    }

    // Laid out and rendered once as the engine lays it out (lines, wrap, alignment, gradient).
    void text(const platform::Text& o, double alpha) {
        namespace render = platform::render;
        if (o.text().empty() || !fontsReady_) return;
        std::string key = "text:" + o.font() + ":" + std::to_string(o.fontSize()) + ":" +
                          std::to_string(o.wrapWidth()) + ":" +
                          std::to_string(static_cast<int>(o.align()));
        if (o.gradient) {
            for (const platform::Color& c : {o.gradient->from, o.gradient->to}) {
                for (float v : {c.r, c.g, c.b, c.a}) key.append(":").append(std::to_string(v));
            }
        }
        key += ":" + o.text();
        TTF_Font* font = fonts_->font(o.font(), o.fontSize());
        if (!font) return;
        double boxW = 0, boxH = 0;
        const Source s = source(key, [&] {
            const render::TextBlock block =
                render::layoutText(font, o.text(), o.wrapWidth(), o.align());
            return render::renderTextSurface(font, block, o.gradient);
        });
        if (!s.pixels) return;
        const render::TextBlock block =
            render::layoutText(font, o.text(), o.wrapWidth(), o.align());
        boxW = block.width;
        boxH = block.height;
        quad(o, s, nullptr, s.pixels->w, s.pixels->h, boxW, boxH, alpha);
    }

    static SDL_Color shapeColor(const platform::Color& c, double alpha, double flash) {
        auto lift = [flash](float v) { return v + (1.0 - v) * flash; };
        return SDL_Color{byte(lift(c.r)), byte(lift(c.g)), byte(lift(c.b)), byte(c.a * alpha)};
    }

    void circle(const platform::Circle& o, double alpha) {
        const double r = o.radius;
        if (r <= 0) return;
        const platform::Affine c = o.contentTransform();
        const platform::Affine t{c.a, c.b, c.c, c.d, c.tx - left_, c.ty - top_};
        const double cx = (0.5 - o.anchorX) * 2 * r, cy = (0.5 - o.anchorY) * 2 * r;
        const double flash = std::clamp(o.brightness, 0.0, 1.0);
        const double sw = std::clamp(o.strokeWidth, 0.0, r);
        const int segs =
            platform::render::arcSegments(r * std::max(t.scaleX(), std::abs(t.scaleY())), 1.0);
        platform::render::ShapeMesh mesh;
        const auto outer = platform::render::circleOutline(cx, cy, r, segs);
        if (o.fill.a > 0) mesh.fillConvex(outer, t, shapeColor(o.fill, alpha, flash));
        if (sw > 0 && o.stroke.a > 0) {
            mesh.fillBand(outer, platform::render::circleOutline(cx, cy, r - sw, segs), t,
                          shapeColor(o.stroke, alpha, flash));
        }
        this->mesh(mesh);
    }

    // The object's transform onto the frame.
    platform::Affine onFrame(const platform::DisplayObject& o) const {
        const platform::Affine c = o.contentTransform();
        return {c.a, c.b, c.c, c.d, c.tx - left_, c.ty - top_};
    }

    // Shapes are cut into triangles as the engine cuts them: SDL draws any other outline only
    // as triangles.
    // One that falls wholly outside the frame is left out, as any program leaves out what it
    // cannot see.
    void mesh(const platform::render::ShapeMesh& m) {
        if (m.empty()) return;
        float x0 = m.vertices()[0].position.x, x1 = x0, y0 = m.vertices()[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : m.vertices()) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        if (x1 < 0 || y1 < 0 || x0 > surface_->w || y0 > surface_->h) return;
        ops_.push_back(Mesh{m.vertices(), m.indices()});
    }

    // An upright box is one or five rectangles (its fill, its outline's four sides), snapped to
    // whole pixels as the engine snaps them; a turned one is triangles.
    void rect(const platform::DisplayObject& o, double alpha) {
        namespace render = platform::render;
        const double w = o.width, h = o.height;
        if (w <= 0 || h <= 0) return;
        const platform::Affine t = onFrame(o);
        const double left = -o.anchorX * w, top = -o.anchorY * h;
        const double flash = std::clamp(o.brightness, 0.0, 1.0);
        const double sw = std::clamp(o.strokeWidth, 0.0, std::min(w, h) / 2);
        const bool filled = o.fill.a > 0, stroked = sw > 0 && o.stroke.a > 0;
        const SDL_Color fill = shapeColor(o.fill, alpha, flash),
                        stroke = shapeColor(o.stroke, alpha, flash);
        if (std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9) {
            auto box = [&](const std::array<platform::Point, 4>& corners, SDL_Color c) {
                float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const platform::Point q = t.apply(corners[i].x, corners[i].y);
                    const float x = std::floor(float(q.x) + 0.5f),
                                y = std::floor(float(q.y) + 0.5f);
                    x0 = i == 0 ? x : std::min(x0, x);
                    x1 = i == 0 ? x : std::max(x1, x);
                    y0 = i == 0 ? y : std::min(y0, y);
                    y1 = i == 0 ? y : std::max(y1, y);
                }
                const SDL_Rect r{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
                const SDL_Rect frame{0, 0, surface_->w, surface_->h};
                if (r.w > 0 && r.h > 0 && SDL_HasIntersection(&r, &frame)) {
                    ops_.push_back(Fill{r, c});
                }
            };
            if (filled) box(render::rectOutline(left, top, w, h), fill);
            if (stroked) {
                const auto bands = render::rectBandBoxes(left, top, w, h, sw);
                for (const auto& b : bands.all()) box(b, stroke);
            }
            return;
        }
        render::ShapeMesh m;
        const auto outer = render::rectOutline(left, top, w, h);
        if (filled) m.fillConvex(outer, t, fill);
        if (stroked) {
            m.fillBand(outer, render::rectOutline(left + sw, top + sw, w - 2 * sw, h - 2 * sw), t,
                       stroke);
        }
        mesh(m);
    }

    void roundedRect(const platform::RoundedRect& o, double alpha) {
        namespace render = platform::render;
        const double w = o.width, h = o.height, radius = o.cornerRadius;
        if (w <= 0 || h <= 0) return;
        if (radius <= 0) {
            rect(o, alpha);
            return;
        }
        const platform::Affine t = onFrame(o);
        const double left = -o.anchorX * w, top = -o.anchorY * h;
        const double flash = std::clamp(o.brightness, 0.0, 1.0);
        const double sw = std::clamp(o.strokeWidth, 0.0, std::min(w, h) / 2);
        const int segs = render::arcSegments(radius * t.scaleX(), 0.25);
        auto outline = [&](double inset) {
            return render::roundedRectOutline(left + inset, top + inset, w - 2 * inset,
                                              h - 2 * inset, std::max(0.0, radius - inset), segs);
        };
        render::ShapeMesh m;
        const auto outer = outline(0);
        if (o.fill.a > 0) m.fillConvex(outer, t, shapeColor(o.fill, alpha, flash));
        if (sw > 0 && o.stroke.a > 0) {
            m.fillBand(outer, outline(sw), t, shapeColor(o.stroke, alpha, flash));
        }
        mesh(m);
    }

    void line(const platform::Line& o, double alpha) {
        const bool fills = o.filled && o.fill.a > 0 && o.points().size() >= 3;
        const bool strokes = o.strokeWidth > 0 && o.stroke.a > 0;
        if (!fills && !strokes) return;
        const platform::Affine t = onFrame(o);
        const double flash = std::clamp(o.brightness, 0.0, 1.0);
        platform::render::ShapeMesh m;
        if (fills) m.fillConvex(o.points(), t, shapeColor(o.fill, alpha, flash));
        if (strokes) {
            m.strokePolyline(o.points(), o.strokeWidth, t, shapeColor(o.stroke, alpha, flash));
        }
        mesh(m);
    }

    bool fontsReady_ = false;
    std::shared_ptr<platform::render::FontLibrary> fonts_ = platform::render::FontLibrary::shared();
    platform::render::SurfacePtr surface_;
    platform::render::RendererPtr sdl_;
    double left_ = 0, top_ = 0;
    std::map<std::string, platform::render::SurfacePtr> sources_;
    std::map<Key, platform::render::TexturePtr> textures_;
    std::vector<Op> ops_;
    int filesLoaded_ = 0, placeholders_ = 0, skipped_ = 0;
};

// The share of pixels whose colour differs by more than one step in any channel.
inline double differingShare(platform::Renderer& engine, SDL_Surface* bare) {
    long off = 0;
    for (int y = 0; y < bare->h; ++y) {
        const Uint32* row = platform::render::pixelRow(bare, y);
        for (int x = 0; x < bare->w; ++x) {
            const auto c = engine.pixelAt(x, y);
            if (!c) {
                ++off;
                continue;
            }
            const Uint32 p = row[x];
            const int want[] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            const float got[] = {c->r, c->g, c->b};
            for (int k = 0; k < 3; ++k) {
                if (std::abs(int(std::lround(got[k] * 255)) - want[k]) > 1) {
                    ++off;
                    break;
                }
            }
        }
    }
    return static_cast<double>(off) / (bare->w * bare->h);
}
