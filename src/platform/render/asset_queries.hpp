#pragma once

namespace platform {

// Installs the real text measurer (font metrics through SDL_ttf, with the same fallback font as
// drawing) and the image size provider (an image file's pixel size, cached). Needs no video
// subsystem, so headless runs and tests can call it.
void installAssetQueries();

}  // namespace platform
