#pragma once

namespace platform::render {

// Keeps SDL_ttf and SDL_image initialised while any holder is alive. Neither needs the video
// subsystem, so headless runs and tests can measure texts and read images.
class SdlLibraries {
  public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool fontsReady() const { return fontsReady_; }

  private:
    bool fontsReady_ = false;
};

}  // namespace platform::render
