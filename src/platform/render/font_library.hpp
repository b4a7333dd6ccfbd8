#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/sdl_handles.hpp"
#include "platform/render/sdl_libraries.hpp"

namespace platform::render {

// The font every missing game font falls back to: monospace, so padded columns still line up.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Opened fonts by game font name and size, shared by drawing and measuring so both agree.
class FontLibrary {
  public:
    // The one library of the process (made on first use, released with its last holder).
    static std::shared_ptr<FontLibrary> shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font named under the asset root ("LCD_Solid.ttf") at `size` rounded to whole points,
    // or the fallback font when it is missing (logged once per name); nullptr when neither
    // opens.
    TTF_Font* font(const std::string& name, double size);
    // The fallback font itself at `size` (the labels of placeholders); nullptr when it cannot be
    // opened (logged once).
    TTF_Font* fallbackFont(double size);

    static int pointSize(double size);

  private:
    std::string& fileFor(const std::string& name);

    SdlLibraries libs_;
    std::map<std::string, std::string> files_;  // asset root + name -> file ("" = none)
    std::map<std::pair<std::string, int>, FontPtr> open_;
};

}  // namespace platform::render
