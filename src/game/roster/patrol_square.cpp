#include "game/roster/spawn_enemy.hpp"
#include "platform/core/random.hpp"

namespace game {

std::vector<platform::Point> makePatrolSquare(double cx, double cy, double halfW, double halfH,
                                              int jitter) {
    auto j = [jitter] { return static_cast<double>(platform::random(-jitter, jitter)); };
    std::vector<platform::Point> corners;
    for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        // Two draws per corner, x first, so that corners differ on both axes.
        const double x = cx + sx * halfW + j();
        const double y = cy + sy * halfH + j();
        corners.push_back({x, y});
    }
    return corners;
}

}  // namespace game
