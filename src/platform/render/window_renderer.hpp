#pragma once
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace platform::render {

// Which SDL renderer draws a window: the accelerated one unless it rasterizes in software (as
// OpenGL does on a machine without a graphics card), or the one asked for.
enum class RendererChoice { automatic, software, accelerated };

// "auto", "software" or "accelerated"; false for any other name.
bool parseRendererChoice(std::string_view name, RendererChoice& choice);

// True when a graphics driver's name (OpenGL's GL_RENDERER string) is one of the rasterizers
// that draw on the processor: Mesa's llvmpipe, softpipe and swrast, SwiftShader and the like.
bool rasterizesInSoftware(std::string_view driverName);

// How a window's frames reach it, as `choice` says: through an accelerated SDL renderer of the
// window, or drawn in software into a frame of the renderer's own and put straight into the
// window's surface (`software`; SDL's software renderer for a window would scale the frame up
// through a far slower general blit). `described` names it for the start-up log, or says why
// there is none (neither `accelerated` nor `software`).
struct WindowDrawing {
    SDL_Renderer* accelerated = nullptr;  // owned by the caller
    bool software = false;
    std::string described;
};
WindowDrawing chooseWindowDrawing(SDL_Window* window, RendererChoice choice);

}  // namespace platform::render
