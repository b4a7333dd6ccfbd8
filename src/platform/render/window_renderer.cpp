/*
 * Decides how a window is drawn and puts the reason into words. An accelerated renderer is tried
 * first unless software was asked for; in automatic mode its OpenGL driver name is then checked,
 * and a driver that draws on the processor is given up for the window's surface. The caller gets a
 * live renderer, the software flag, or neither, always with a description.
 */
#include "platform/render/window_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::render {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The graphics driver behind an OpenGL renderer (its context is current once it is made); empty
// for any other kind.
std::string glDriverName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return {};
    const std::string kind = info.name;
    // The prefix also covers SDL's OpenGL ES renderers, whose names begin the same way. Without a
    // current context glGetString cannot be asked.
    if (kind.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    // Looked up at run time through SDL, so this code needs no direct link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string kindOf(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "unknown";
}

// The window's own surface, which goes straight to the display: through a texture it would be
// drawn by the accelerated driver after all.
bool surfaceOf(SDL_Window* window) {
    // The hint has to be set before the surface is requested, as SDL reads it when it creates the
    // surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window) != nullptr;
}

SDL_Renderer* acceleratedFor(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

bool parseRendererChoice(std::string_view name, RendererChoice& choice) {
    if (name == "auto") {
        choice = RendererChoice::automatic;
    } else if (name == "software") {
        choice = RendererChoice::software;
    } else if (name == "accelerated") {
        choice = RendererChoice::accelerated;
    } else {
        // `choice` is left as it was, so a default set by the caller survives an unknown name.
        return false;
    }
    return true;
}

bool rasterizesInSoftware(std::string_view driverName) {
    static constexpr std::array<std::string_view, 6> kSoftware = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"};
    // Matches any part of the name in any letter case, so "Mesa LLVMpipe" counts. An empty name
    // matches nothing, so a renderer other than OpenGL is taken as accelerated.
    const std::string name = lowered(driverName);
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

WindowDrawing chooseWindowDrawing(SDL_Window* window, RendererChoice choice) {
    WindowDrawing d;
    if (choice == RendererChoice::software) {
        d.software = surfaceOf(window);
        d.described = d.software
                          ? "software, as asked"
                          : std::string("none: the window has no surface: ") + SDL_GetError();
        return d;
    }
    d.accelerated = acceleratedFor(window);
    if (!d.accelerated) {
        // Copied before surfaceOf() runs, because its SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        d.software = surfaceOf(window);
        d.described = d.software
                          ? "software, since no accelerated renderer could be made (" + why + ")"
                          : "none: " + why + "; " + SDL_GetError();
        return d;
    }
    // Both names are copied into strings while the renderer lives; the descriptions below use them
    // after it may have been destroyed.
    const std::string driver = glDriverName(d.accelerated);
    const std::string accelerated =
        driver.empty() ? kindOf(d.accelerated) : kindOf(d.accelerated) + " on " + driver;
    if (choice == RendererChoice::accelerated) {
        d.described = accelerated + ", as asked";
        return d;
    }
    if (!rasterizesInSoftware(driver)) {
        d.described = accelerated;
        return d;
    }
    // The renderer has to go first: SDL does not allow a window's surface to be used together with
    // a renderer on the same window.
    SDL_DestroyRenderer(d.accelerated);
    d.accelerated = nullptr;
    if (surfaceOf(window)) {
        d.software = true;
        d.described = "software, since the accelerated renderer (" + accelerated +
                      ") draws on the processor too";
        return d;
    }
    // The accelerated one then, slow as it is.
    d.accelerated = acceleratedFor(window);
    d.described = d.accelerated ? accelerated + ", since the window has no surface to draw into"
                                : std::string("none: ") + SDL_GetError();
    return d;
}

}  // namespace platform::render
