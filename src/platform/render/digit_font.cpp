/*
 * Draws whole numbers straight into a surface's pixels from a built-in table of digit shapes, so
 * no font has to be loaded. The measuring and drawing functions both drop a minus sign and advance
 * by the same step per digit, so the width reported matches what is drawn.
 */
#include "platform/render/digit_font.hpp"

#include <array>
#include <string>

#include "platform/render/sdl_handles.hpp"

namespace platform::render {
namespace {
// One row per entry, three bits a row, most significant bit on the left.
constexpr std::array<std::array<unsigned char, kDigitHeight>, 10> kGlyphs{{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b111, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};
}  // namespace

int numberWidth(int number) {
    int digits = static_cast<int>(std::to_string(number < 0 ? -number : number).size());
    // The last digit has no gap after it: 12 gives 2 * 4 - 1 = 7.
    return digits * (kDigitWidth + 1) - 1;
}

void drawNumber(SDL_Surface* s, int x, int y, int number, Uint32 color) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (char ch : digits) {
        const auto& glyph = kGlyphs[ch - '0'];
        for (int row = 0; row < kDigitHeight; ++row) {
            int py = y + row;
            if (py < 0 || py >= s->h) continue;
            Uint32* line = pixelRow(s, py);
            for (int col = 0; col < kDigitWidth; ++col) {
                int px = x + col;
                if (px < 0 || px >= s->w) continue;
                // Column 0 tests the left bit, 0b100, and column 2 the right, 0b001. Clear bits
                // leave the pixel as it was.
                if (glyph[row] & (0b100 >> col)) line[px] = color;
            }
        }
        x += kDigitWidth + 1;
    }
}

}  // namespace platform::render
