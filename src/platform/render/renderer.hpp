#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/display/geometry.hpp"
#include "platform/render/cache_counts.hpp"
#include "platform/render/window_renderer.hpp"

struct SDL_Window;

namespace platform {

// Draws the stage. The visible area (the stage's letterbox) is drawn at one texel per content
// unit, pixel (0, 0) being the content point (floor(screenLeft), floor(screenTop)); a window
// renderer then copies that frame once, nearest-filtered and centred, into the window.
class Renderer : public RenderHook {
  public:
    // A renderer for an SDL window (video already started by the caller), of the kind `choice`
    // says; the log names the one in use. nullptr and a log line when SDL cannot make one.
    static std::unique_ptr<Renderer> forWindow(
        SDL_Window* window, render::RendererChoice choice = render::RendererChoice::automatic);
    // SDL's software renderer on an offscreen surface: no video subsystem, no display. For the
    // headless runner's screenshots and for tests. nullptr and a log line on failure.
    static std::unique_ptr<Renderer> headless();

    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void render(Stage& stage) override;
    // The window changed size (after stage.setWindowSize): the next frame rebuilds its target.
    void onWindowResized(int w, int h);

    // Writes the last frame as a PNG; false and a log line when there is none or it fails.
    bool savePng(const std::string& file);
    // A pixel of the last frame, in frame pixels; nullopt outside it or before the first frame.
    std::optional<Color> pixelAt(int x, int y);
    // The last frame's size in pixels (0 before the first frame).
    int frameWidth() const;
    int frameHeight() const;

    // What the texture caches hold (tests check that changing texts do not pile up).
    render::CacheCounts cacheCounts() const;

  private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
