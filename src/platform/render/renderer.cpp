/*
 * Draws a stage into a frame of its own first, then puts that frame into the window if there is
 * one. The frame is either a surface drawn by SDL's software renderer or a target texture of an
 * accelerated one; `ownFrame` says which, and nearly every method branches on it. render() gets a
 * frame of the right size from ensureFrame, draws, and hands over to present or presentOwnFrame.
 * The frame is kept afterwards, so savePng, pixelAt and the size queries read it between renders.
 */
#include "platform/render/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/sdl_handles.hpp"
#include "platform/render/sdl_libraries.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/render/window_blit.hpp"

namespace platform {

using render::RendererPtr;
using render::SurfacePtr;
using render::TextureCache;
using render::TexturePtr;

struct Renderer::Impl {
    // Declared in the order they are needed; released the other way round (textures before
    // their renderer, the renderer before SDL_image and SDL_ttf).
    render::SdlLibraries libs;
    std::shared_ptr<render::FontLibrary> fonts = render::FontLibrary::shared();
    SDL_Window* window = nullptr;  // null: headless
    // The frame is a surface of our own, drawn by SDL's software renderer: headless, and in a
    // window drawn in software, which puts it into the window's surface itself.
    bool ownFrame = true;
    SurfacePtr surface;  // the frame, when it is our own
    // Null for a window drawn in software until the first ensureFrame makes it; an accelerated
    // window has it from forWindow on.
    RendererPtr sdl;
    TexturePtr target;         // a window's accelerated renderer: the frame, copied into the window
    std::vector<int> columns;  // putScaled's
    // Tied to `sdl`, so it is dropped and made again whenever that renderer is.
    std::unique_ptr<TextureCache> textures;
    render::ShapeMesh mesh;     // the frame drawer's, kept so its buffers are made once
    int width = 0, height = 0;  // of `surface` or `target`
    // Makes ensureFrame rebuild `target` even at an unchanged size; the software route does not
    // consult it.
    bool targetStale = true;
    // Set once render() has drawn; cleared when a new surface or target is made, since nothing is
    // drawn in it yet.
    bool haveFrame = false;

    bool makeHeadless(int w, int h);
    bool makeTarget(int w, int h);
    bool ensureFrame(int w, int h);
    void present(const Letterbox& box, double left, double top);
    void presentOwnFrame(const Letterbox& box, double left, double top);
    SurfacePtr readFrame();
};

namespace {
// SDL reads this hint when a texture is created, so both factories call this before any renderer
// or texture is made.
void useNearestFiltering() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
}

// Unpacks alpha from the top byte down to blue in the lowest: 0xFF800000 gives red 128/255 (about
// 0.5), no green or blue, alpha 1.
Color colorOf(Uint32 argb) {
    return {float((argb >> 16) & 0xFF) / 255.f, float((argb >> 8) & 0xFF) / 255.f,
            float(argb & 0xFF) / 255.f, float(argb >> 24) / 255.f};
}
}  // namespace

bool Renderer::Impl::makeHeadless(int w, int h) {
    // A software renderer draws into the surface it was made for, so a new size is a new
    // renderer, and its textures go with the old one.
    textures.reset();
    sdl.reset();
    // The assignment frees the old surface, which the old renderer drew into, so that renderer
    // must be gone by now.
    surface = render::newSurface(w, h);
    if (surface) sdl.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!sdl) {
        logOnce("software-renderer",
                std::string("Could not create the software renderer: ") + SDL_GetError());
        // With no renderer and a zero size, the next ensureFrame tries again and pixelAt rejects
        // every coordinate.
        surface.reset();
        width = height = 0;
        return false;
    }
    textures = std::make_unique<TextureCache>(sdl.get(), fonts);
    width = w;
    height = h;
    haveFrame = false;
    return true;
}

bool Renderer::Impl::makeTarget(int w, int h) {
    target.reset(
        SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) {
        logOnce("target-fail",
                std::string("Could not create the frame texture: ") + SDL_GetError());
        width = height = 0;
        return false;
    }
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    // The frame replaces what is under it in the window, whatever alpha drawing left in it.
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    width = w;
    height = h;
    targetStale = false;
    haveFrame = false;
    return true;
}

// True when a frame of this size is ready to draw into. A software rebuild also throws away the
// cached textures; an accelerated one replaces only `target` and keeps them.
bool Renderer::Impl::ensureFrame(int w, int h) {
    if (ownFrame) return (w == width && h == height && sdl) || makeHeadless(w, h);
    if (!targetStale && target && w == width && h == height) return true;
    return makeTarget(w, h);
}

void Renderer::Impl::present(const Letterbox& box, double left, double top) {
    SDL_SetRenderTarget(sdl.get(), nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl.get(), &outW, &outH);
    // Window pixels per content unit, counting a high-density display's extra pixels.
    double s = box.scale * (box.windowWidth > 0 ? double(outW) / box.windowWidth : 1.0);
    // The frame starts at a whole content pixel, so a fractional origin puts its edge just outside
    // the window. With `s` 4 and originX -10.5, `left` is -11 and the copy starts at window pixel
    // -2.
    SDL_FRect dst{float((left - box.originX) * s), float((top - box.originY) * s), float(width * s),
                  float(height * s)};
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl.get());
    SDL_RenderCopyF(sdl.get(), target.get(), nullptr, &dst);
    SDL_RenderPresent(sdl.get());
}

void Renderer::Impl::presentOwnFrame(const Letterbox& box, double left, double top) {
    // Asked for on every frame, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* out = SDL_GetWindowSurface(window);
    if (!out) {
        logOnce("window-surface",
                std::string("The window has no surface to draw into: ") + SDL_GetError());
        return;
    }
    // Window pixels per content unit, counting a high-density display's extra pixels.
    double s = box.scale * (box.windowWidth > 0 ? double(out->w) / box.windowWidth : 1.0);
    render::putScaled(surface.get(), out, (left - box.originX) * s, (top - box.originY) * s, s,
                      columns);
    SDL_UpdateWindowSurface(window);
}

SurfacePtr Renderer::Impl::readFrame() {
    SurfacePtr s = render::newSurface(width, height);
    if (!s) return nullptr;
    // SDL reads pixels from the current render target, so the frame must be selected for the read
    // and the window put back afterwards, even when the read fails.
    SDL_SetRenderTarget(sdl.get(), target.get());
    int rc =
        SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_SetRenderTarget(sdl.get(), nullptr);
    return rc == 0 ? std::move(s) : nullptr;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, render::RendererChoice choice) {
    if (!window) {
        log("No window to draw into");
        return nullptr;
    }
    useNearestFiltering();
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    render::WindowDrawing drawing = render::chooseWindowDrawing(window, choice);
    if (!drawing.accelerated && !drawing.software) {
        log("Could not create a renderer for the window: ", drawing.described);
        return nullptr;
    }
    log("Renderer: ", drawing.described);
    // A software window leaves here with no renderer or texture cache; the first render() makes
    // both, once the frame size is known.
    impl->ownFrame = drawing.software;
    if (drawing.accelerated) {
        // Ownership of the raw renderer passes to `impl` here.
        impl->sdl.reset(drawing.accelerated);
        impl->textures = std::make_unique<TextureCache>(impl->sdl.get(), impl->fonts);
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::headless() {
    useNearestFiltering();
    auto impl = std::make_unique<Impl>();
    // Making a frame now reports a failure here instead of at the first render(), which replaces
    // this one if the stage needs another size.
    if (!impl->makeHeadless(384, 216)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::render(Stage& stage) {
    Impl& m = *impl_;
    const Letterbox& box = stage.letterbox();
    // Whole pixels: the frame starts at the content pixel containing the window's corner.
    double left = std::floor(box.originX + 1e-9), top = std::floor(box.originY + 1e-9);
    // Counts every content pixel the view touches: originX -10.5 and visibleWidth 405 give `left`
    // -11, a right edge of 394.5 and 406 pixels. The 1e-9 keeps rounding noise, such as
    // 384.0000000001, from adding a pixel.
    int w = std::max(1, static_cast<int>(std::ceil(box.originX + box.visibleWidth - left - 1e-9)));
    int h = std::max(1, static_cast<int>(std::ceil(box.originY + box.visibleHeight - top - 1e-9)));
    if (!m.ensureFrame(w, h)) return;

    if (!m.ownFrame) SDL_SetRenderTarget(m.sdl.get(), m.target.get());
    SDL_SetRenderDrawColor(m.sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(m.sdl.get());
    m.textures->beginFrame();
    // Shifting by (-left, -top) lands the frame's first content pixel on pixel (0, 0).
    render::FrameDrawer(m.sdl.get(), *m.textures, m.mesh)
        .draw(stage.root(), Affine{1, 0, 0, 1, -left, -top}, w, h);
    m.textures->endFrame();
    m.haveFrame = true;
    if (!m.ownFrame) {
        m.present(box, left, top);
        return;
    }
    // SDL may queue draw calls. Without the flush, presentOwnFrame, savePng and pixelAt could read
    // the surface before they have run.
    SDL_RenderFlush(m.sdl.get());
    if (m.window) m.presentOwnFrame(box, left, top);
}

// The size passed in is ignored; the next render() works it out from the stage's letterbox.
void Renderer::onWindowResized(int, int) {
    impl_->targetStale = true;
}

bool Renderer::savePng(const std::string& file) {
    Impl& m = *impl_;
    if (!m.haveFrame) {
        log("Could not save screenshot ", file, ": nothing has been drawn yet");
        return false;
    }
    // Owns the copy read back from an accelerated renderer, and must outlive the save because
    // `frame` only borrows it.
    SurfacePtr read;
    SDL_Surface* frame = m.surface.get();
    if (!m.ownFrame) {
        read = m.readFrame();
        frame = read.get();
    }
    if (!frame) {
        log("Could not save screenshot ", file, ": ", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(frame, file.c_str()) != 0) {
        log("Could not save screenshot ", file, ": ", IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Color> Renderer::pixelAt(int x, int y) {
    Impl& m = *impl_;
    if (!m.haveFrame || x < 0 || y < 0 || x >= m.width || y >= m.height) return std::nullopt;
    if (m.ownFrame) return colorOf(render::pixelRow(m.surface.get(), y)[x]);
    Uint32 px = 0;
    SDL_Rect at{x, y, 1, 1};
    SDL_SetRenderTarget(m.sdl.get(), m.target.get());
    // The last argument is the row length in bytes: one 32-bit pixel.
    int rc = SDL_RenderReadPixels(m.sdl.get(), &at, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    SDL_SetRenderTarget(m.sdl.get(), nullptr);
    if (rc != 0) return std::nullopt;
    return colorOf(px);
}

int Renderer::frameWidth() const {
    return impl_->haveFrame ? impl_->width : 0;
}

int Renderer::frameHeight() const {
    return impl_->haveFrame ? impl_->height : 0;
}

render::CacheCounts Renderer::cacheCounts() const {
    // There is no cache before a software window's first frame, nor after a failed rebuild.
    return impl_->textures ? impl_->textures->counts() : render::CacheCounts{};
}

}  // namespace platform
