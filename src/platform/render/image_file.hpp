#pragma once
#include <filesystem>
#include <optional>

#include "platform/display/geometry.hpp"
#include "platform/render/sdl_handles.hpp"

namespace platform::render {

// Decodes an image file into the renderer's 32-bit format; nullptr (and a log line) when the
// file cannot be read.
SurfacePtr loadImageFile(const std::filesystem::path& file);

// The pixel size of an image file: read from the header for PNG, by decoding otherwise.
std::optional<Point> readImageSize(const std::filesystem::path& file);

}  // namespace platform::render
