#include "game/screens/scatter.hpp"

#include <cmath>

namespace game {
namespace {

// The plastic number's sequence (x_n = frac(s + n / g), y_n = frac(t + n / g^2)) covers a square
// more evenly than any random draw, with no clumps and no rows.
constexpr double kG = 1.32471795724474602596;
constexpr double kA1 = 1 / kG, kA2 = 1 / (kG * kG);
constexpr int kTriesPerPoint = 64;

double frac(double v) {
    return v - std::floor(v);
}

// A fraction from the seed, spread over [0, 1) by an integer hash.
double seedFraction(std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return static_cast<double>(h) / 4294967296.0;
}

}  // namespace

std::vector<MapPoint> scatterPoints(int count, const MapRect& within, std::uint32_t seed,
                                    const std::function<bool(const MapPoint&)>& isOpen,
                                    double spacing) {
    std::vector<MapPoint> out;
    if (count <= 0 || within.width <= 0 || within.height <= 0) return out;
    const double s = seedFraction(seed), t = seedFraction(seed ^ 0xA5A5A5A5u);
    for (int n = 0; n < count * kTriesPerPoint && static_cast<int>(out.size()) < count; ++n) {
        const MapPoint p{within.x + frac(s + n * kA1) * within.width,
                         within.y + frac(t + n * kA2) * within.height};
        bool crowded = false;
        for (const MapPoint& q : out) {
            if (std::hypot(p.x - q.x, p.y - q.y) < spacing) {
                crowded = true;
                break;
            }
        }
        if (!crowded && isOpen(p)) out.push_back(p);
    }
    return out;
}

}  // namespace game
