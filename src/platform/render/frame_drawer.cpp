#include "platform/render/frame_drawer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/quad_placement.hpp"

namespace platform::render {
namespace {
Uint8 byte(double v) {
    return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

double flashOf(const DisplayObject& o) {
    return std::clamp(o.brightness, 0.0, 1.0);
}

// A shape colour at the object's alpha, lifted towards white by its flash.
SDL_Color shapeColor(const Color& c, double alpha, double flash) {
    auto lift = [flash](float v) { return v + (1.0 - v) * flash; };
    return {byte(lift(c.r)), byte(lift(c.g)), byte(lift(c.b)), byte(c.a * alpha)};
}
}  // namespace

void FrameDrawer::draw(const DisplayObject& root, const Affine& view, int width, int height) {
    width_ = width;
    height_ = height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    visit(root, view, 1.0);
}

void FrameDrawer::visit(const DisplayObject& o, const Affine& parent, double alpha) {
    if (!o.isVisible || o.isRemoved()) return;
    double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    if (a <= 0) return;
    Affine t = parent * o.localTransform();
    switch (o.kind()) {
        case ObjectKind::Group:
            for (const auto& child : static_cast<const Group&>(o).children()) visit(*child, t, a);
            break;
        case ObjectKind::Image:
            drawImage(static_cast<const Image&>(o), t, a);
            break;
        case ObjectKind::Sprite:
            drawSprite(static_cast<const Sprite&>(o), t, a);
            break;
        case ObjectKind::Text:
            drawText(static_cast<const Text&>(o), t, a);
            break;
        case ObjectKind::Rect:
            drawRect(o, 0, t, a);
            break;
        case ObjectKind::RoundedRect:
            drawRect(o, static_cast<const RoundedRect&>(o).cornerRadius, t, a);
            break;
        case ObjectKind::Circle:
            drawCircle(static_cast<const Circle&>(o), t, a);
            break;
        case ObjectKind::Line:
            drawLine(static_cast<const Line&>(o), t, a);
            break;
    }
}

bool FrameDrawer::offTarget(const Affine& t, const Bounds& local) const {
    Bounds b = t.map(local);
    return b.empty() || b.xMax < 0 || b.yMax < 0 || b.xMin > width_ || b.yMin > height_;
}

void FrameDrawer::drawQuad(CachedTexture& e, const SDL_Rect* src, double left, double top, double w,
                           double h, const Affine& t, const DisplayObject& o, double alpha,
                           bool upright) {
    Bounds local;
    local.add(left, top);
    local.add(left + w, top + h);
    if (offTarget(t, local)) return;
    QuadPlacement q = placeQuad(t, left, top, w, h);
    if (!q.visible) return;
    // Mirroring moves only the pixels inside the same box, which a placeholder keeps as drawn.
    if (upright) q.flip = SDL_FLIP_NONE;
    Uint8 a = byte(alpha * o.fill.a);
    double flash = flashOf(o);
    SDL_Color tint{byte(o.fill.r), byte(o.fill.g), byte(o.fill.b), 255};
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;

    auto copy = [&](SDL_Texture* tex, const SDL_Rect* from, SDL_RendererFlip flip) {
        if (q.angle == 0 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, tex, from, &q.dst);
        } else {
            SDL_FRect dst{float(q.dst.x), float(q.dst.y), float(q.dst.w), float(q.dst.h)};
            SDL_RenderCopyExF(renderer_, tex, from, &dst, q.angle, &q.center, flip);
        }
    };
    // Pre-made copies carry the tint and the left-right mirroring, where that is faster.
    bool copies = textures_.prefersCopies();
    bool mirror = copies && (q.flip & SDL_FLIP_HORIZONTAL);
    auto copyFlip = static_cast<SDL_RendererFlip>(mirror ? q.flip & ~SDL_FLIP_HORIZONTAL : q.flip);
    SDL_Rect mirrored{};
    const SDL_Rect* copySrc = src;
    if (mirror && src) {
        mirrored = {e.w - src->x - src->w, src->y, src->w, src->h};
        copySrc = &mirrored;
    }

    // Colour modulation can only darken, so a flash is a white copy laid over the image.
    SDL_Texture* white =
        flash > 0 ? textures_.variant(e, {.white = true, .mirrored = mirror}) : nullptr;
    if (flash < 1 || !white) {
        SDL_Texture* baked = copies && (tinted || mirror)
                                 ? textures_.variant(e, {.tint = tint, .mirrored = mirror})
                                 : nullptr;
        if (baked) {
            SDL_SetTextureAlphaMod(baked, a);
            copy(baked, copySrc, copyFlip);
        } else {
            SDL_SetTextureColorMod(e.tex.get(), tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(e.tex.get(), a);
            copy(e.tex.get(), src, q.flip);
        }
    }
    if (white) {
        SDL_SetTextureAlphaMod(white, byte(a / 255.0 * flash));
        copy(white, copySrc, copyFlip);
    }
}

void FrameDrawer::drawImage(const Image& o, const Affine& t, double alpha) {
    if (o.width <= 0 || o.height <= 0) return;
    bool file = false;
    CachedTexture* e = textures_.imageOf(o, file);
    if (!e) return;
    drawQuad(*e, nullptr, -o.anchorX * o.width, -o.anchorY * o.height, o.width, o.height, t, o,
             alpha, !file);
}

void FrameDrawer::drawSprite(const Sprite& o, const Affine& t, double alpha) {
    if (o.width <= 0 || o.height <= 0) return;
    bool file = false;
    CachedTexture* e = textures_.sheetOf(o, file);
    if (!e) return;
    double left = -o.anchorX * o.width, top = -o.anchorY * o.height;
    if (!file) {
        drawQuad(*e, nullptr, left, top, o.width, o.height, t, o, alpha, true);
        return;
    }
    // A frame that runs past the image (a sheet read with a taller frame than it has) is cut to
    // the image, keeping the scale of what remains.
    FrameRect fr = o.sheet().frameRect(o.sheetFrame());
    int x0 = std::max(fr.x, 0), y0 = std::max(fr.y, 0);
    int x1 = std::min(fr.x + fr.w, e->w), y1 = std::min(fr.y + fr.h, e->h);
    if (x1 <= x0 || y1 <= y0 || fr.w <= 0 || fr.h <= 0) return;
    double kx = o.width / fr.w, ky = o.height / fr.h;
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    drawQuad(*e, &src, left + (x0 - fr.x) * kx, top + (y0 - fr.y) * ky, src.w * kx, src.h * ky, t,
             o, alpha);
}

void FrameDrawer::drawText(const Text& o, const Affine& t, double alpha) {
    CachedTexture* e = textures_.textOf(o);
    if (!e) return;
    // Drawn at the font's own pixel size; the anchor applies to the measured box.
    drawQuad(*e, nullptr, -o.anchorX * e->boxWidth, -o.anchorY * e->boxHeight, e->w, e->h, t, o,
             alpha);
}

void FrameDrawer::drawRect(const DisplayObject& o, double radius, const Affine& t, double alpha) {
    double w = o.width, h = o.height;
    if (w <= 0 || h <= 0) return;
    double left = -o.anchorX * w, top = -o.anchorY * h;
    if (offTarget(t, o.localBounds())) return;
    double flash = flashOf(o);
    double sw = std::clamp(o.strokeWidth, 0.0, std::min(w, h) / 2);
    bool axisAligned = std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9;
    mesh_.clear();
    const bool filled = o.fill.a > 0, stroked = sw > 0 && o.stroke.a > 0;
    // The outline lies inside the shape's edge, so it stays within the object's bounds.
    if (radius <= 0 && axisAligned) {
        // Whole-pixel edges for plain boxes (bars, panels), as images get. The stroke is four
        // boxes rather than a band with slanted corners: SDL's software renderer fills a pair of
        // triangles that make a box as a box and rasterises anything else triangle by triangle,
        // far slower (the busy-frame benchmark draws a quarter faster). The pixels are the same.
        const auto outer = rectOutline(left, top, w, h);
        if (filled) fillPixelBox(outer, t, shapeColor(o.fill, alpha, flash));
        if (stroked) {
            const SDL_Color c = shapeColor(o.stroke, alpha, flash);
            // Kept in a local: the boxes must outlive the loop over them.
            const auto boxes = rectBandBoxes(left, top, w, h, sw);
            for (const auto& box : boxes.all()) fillPixelBox(box, t, c);
        }
        mesh_.snapToPixels();
    } else if (radius <= 0) {
        const auto outer = rectOutline(left, top, w, h);
        if (filled) mesh_.fillConvex(outer, t, shapeColor(o.fill, alpha, flash));
        if (stroked) {
            mesh_.fillBand(outer, rectOutline(left + sw, top + sw, w - 2 * sw, h - 2 * sw), t,
                           shapeColor(o.stroke, alpha, flash));
        }
    } else {
        const int segs = arcSegments(radius * t.scaleX(), 0.25);
        auto outline = [&](double inset) {
            return roundedRectOutline(left + inset, top + inset, w - 2 * inset, h - 2 * inset,
                                      std::max(0.0, radius - inset), segs);
        };
        const auto outer = outline(0);
        if (filled) mesh_.fillConvex(outer, t, shapeColor(o.fill, alpha, flash));
        if (stroked) mesh_.fillBand(outer, outline(sw), t, shapeColor(o.stroke, alpha, flash));
    }
    submitMesh();
}

void FrameDrawer::fillPixelBox(std::span<const Point> box, const Affine& t, SDL_Color c) {
    if (c.a != 255) {
        mesh_.fillConvex(box, t, c);
        return;
    }
    // What is queued lies under this box: it goes first.
    mesh_.snapToPixels();
    submitMesh();
    mesh_.clear();
    // The corners land where the mesh would put them, rounded as it rounds them.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const Point q = t.apply(box[i].x, box[i].y);
        const float x = std::floor(float(q.x) + 0.5f), y = std::floor(float(q.y) + 0.5f);
        x0 = i == 0 ? x : std::min(x0, x);
        x1 = i == 0 ? x : std::max(x1, x);
        y0 = i == 0 ? y : std::min(y0, y);
        y1 = i == 0 ? y : std::max(y1, y);
    }
    if (x1 <= x0 || y1 <= y0) return;
    // Nothing shows through an opaque box, so there is nothing to blend: the software renderer
    // fills a rectangle unblended some twenty times faster than it blends one.
    const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::drawCircle(const Circle& o, const Affine& t, double alpha) {
    double r = o.radius;
    if (r <= 0 || offTarget(t, o.localBounds())) return;
    double cx = (0.5 - o.anchorX) * 2 * r, cy = (0.5 - o.anchorY) * 2 * r;
    double flash = flashOf(o);
    double sw = std::clamp(o.strokeWidth, 0.0, r);
    int segs = arcSegments(r * std::max(t.scaleX(), std::abs(t.scaleY())), 1.0);
    mesh_.clear();
    auto outer = circleOutline(cx, cy, r, segs);
    if (o.fill.a > 0) mesh_.fillConvex(outer, t, shapeColor(o.fill, alpha, flash));
    if (sw > 0 && o.stroke.a > 0) {
        mesh_.fillBand(outer, circleOutline(cx, cy, r - sw, segs), t,
                       shapeColor(o.stroke, alpha, flash));
    }
    submitMesh();
}

void FrameDrawer::drawLine(const Line& o, const Affine& t, double alpha) {
    const bool fills = o.filled && o.fill.a > 0 && o.points().size() >= 3;
    const bool strokes = o.strokeWidth > 0 && o.stroke.a > 0;
    if ((!fills && !strokes) || offTarget(t, o.localBounds())) return;
    mesh_.clear();
    if (fills) mesh_.fillConvex(o.points(), t, shapeColor(o.fill, alpha, flashOf(o)));
    if (strokes) {
        mesh_.strokePolyline(o.points(), o.strokeWidth, t, shapeColor(o.stroke, alpha, flashOf(o)));
    }
    submitMesh();
}

void FrameDrawer::submitMesh() {
    if (mesh_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices().data(),
                       static_cast<int>(mesh_.vertices().size()), mesh_.indices().data(),
                       static_cast<int>(mesh_.indices().size()));
}

}  // namespace platform::render
