/*
 * Draws numbers from the script when one is set, otherwise from the seeded engine.
 */
#include "platform/core/random.hpp"

#include <algorithm>
#include <utility>

namespace platform {

int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    if (script_) return std::clamp(script_(lo, hi), lo, hi);
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine_);
}

double Random::real() {
    // A scripted 250000 gives 0.25, while 1000000 is clamped to 0.999999 to keep the result below
    // 1.
    if (script_) return std::clamp(script_(0, 0) / 1'000'000.0, 0.0, 0.999999);
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine_);
}

}  // namespace platform
