#include "platform/render/sdl_libraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/log.hpp"

namespace platform::render {
namespace {
// A plain counter: holders may be released during static destruction.
int g_holders = 0;
}  // namespace

SdlLibraries::SdlLibraries() {
    // TTF_Init counts its own calls; every successful one is matched by TTF_Quit below.
    fontsReady_ = TTF_Init() == 0;
    if (!fontsReady_)
        logOnce("ttf-init", std::string("Could not start SDL_ttf: ") + TTF_GetError());
    if (g_holders++ == 0) IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    if (fontsReady_) TTF_Quit();
    if (--g_holders == 0) IMG_Quit();
}

}  // namespace platform::render
