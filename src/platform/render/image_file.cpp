/*
 * Reads images from disk, as full pixels or just for their size. The size query tries the PNG
 * header first and decodes the whole file only when the header gives no usable answer.
 */
#include "platform/render/image_file.hpp"

#include <SDL_image.h>

#include <array>
#include <fstream>

#include "platform/core/log.hpp"

namespace platform::render {
namespace {
std::uint32_t bigEndian32(const unsigned char* p) {
    // Widened before shifting, so a high first byte cannot overflow an int; bytes 0, 0, 1, 64 give
    // 320.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

// A PNG starts with its signature and then the IHDR chunk holding width and height.
std::optional<Point> pngHeaderSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             0x0D, 0x0A, 0x1A, 0x0A};
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes stops here, so the fixed offsets below hold bytes really read.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        return std::nullopt;
    }
    // Signature, chunk length and chunk type fill bytes 0 to 15, so width starts at 16 and height
    // at 20.
    std::uint32_t w = bigEndian32(&head[16]), h = bigEndian32(&head[20]);
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return std::nullopt;
    return Point{double(w), double(h)};
}
}  // namespace

SurfacePtr loadImageFile(const std::filesystem::path& file) {
    SurfacePtr raw(IMG_Load(file.string().c_str()));
    if (!raw) {
        log("Could not read image ", file.string(), ": ", IMG_GetError());
        return nullptr;
    }
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!s) log("Could not convert image ", file.string(), ": ", SDL_GetError());
    // Null after a failed conversion, just as for an unreadable file.
    return s;
}

std::optional<Point> readImageSize(const std::filesystem::path& file) {
    if (auto p = pngHeaderSize(file)) return p;
    SurfacePtr s(IMG_Load(file.string().c_str()));
    if (!s) return std::nullopt;
    return Point{double(s->w), double(s->h)};
}

}  // namespace platform::render
