#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

namespace platform {

// The one random generator of the game. Seeded from the clock at start-up unless a seed is given;
// tests seed it or script it.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) {
        engine_.seed(s);
        script_ = nullptr;
    }
    // A whole number in [lo, hi], every value equally likely. lo > hi is swapped.
    int range(int lo, int hi);
    // A whole number in [1, n] (n < 1 gives 1).
    int upTo(int n) { return range(1, std::max(1, n)); }
    // A real number in [0, 1).
    double real();
    // Tests may script the draws: the function receives (lo, hi) and returns the value (clamped).
    // For real(), it receives (0, 0) and the value is divided by 1'000'000.
    void script(std::function<int(int lo, int hi)> fn) { script_ = std::move(fn); }

  private:
    std::mt19937_64 engine_;
    std::function<int(int, int)> script_;
};

// The current game's generator (owned by the engine).
Random& rng();
inline int random(int lo, int hi) {
    return rng().range(lo, hi);
}
inline int random(int n) {
    return rng().upTo(n);
}
inline double random() {
    return rng().real();
}

}  // namespace platform
