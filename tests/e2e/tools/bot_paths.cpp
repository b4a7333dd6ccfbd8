/*
 * Finds ways over a screen's walking grid by flooding outward from the goal, so that one flood
 * answers for many starting points. rebuildOpen derives the usable cells from the grid, the
 * obstacles and the avoided marks; aim then fills dist_ with costs and next_ with the step towards
 * the goal; entry turns a position into a reached cell, from which the queries read on. Changing
 * the obstacles or avoided areas wipes the flood, so aim has to run again before reaches,
 * cellsToGoal or ahead can find anything.
 */
#include "bot_paths.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

namespace bot {
namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();
// A cell next to a closed one costs this much more to cross.
constexpr double kBesideWall = 2.5;
// How far down the way `ahead` looks, in cells.
constexpr int kLookAhead = 10;

}  // namespace

Planner::Planner(const game::ScreenDef& def, std::vector<game::WallOutline> walls)
    : grid_(def, std::move(walls)) {
    // Sized before rebuildOpen runs, which reads one mark for each cell.
    avoided_.assign(grid_.open().size(), 0);
    rebuildOpen();
}

void Planner::setObstacles(const std::vector<game::WallOutline>& obstacles) {
    obstacles_ = obstacles;
    rebuildOpen();
}

// Marks add up over calls and are never cleared. They are kept apart from open_ because
// rebuildOpen makes that afresh, so they outlast a change of obstacles.
void Planner::avoid(const game::MapRect& area, double margin) {
    for (int r = 0; r < grid_.rows(); ++r) {
        for (int c = 0; c < grid_.columns(); ++c) {
            const game::MapPoint p = grid_.centre(c, r);
            if (game::nearRect(area, p.x, p.y, margin)) avoided_[grid_.index(c, r)] = 1;
        }
    }
    rebuildOpen();
}

void Planner::rebuildOpen() {
    open_ = grid_.openWithout(obstacles_);
    for (std::size_t i = 0; i < open_.size(); ++i) {
        if (avoided_[i]) open_[i] = 0;
    }
    // Old costs may lead through cells that have just closed, so none are kept.
    dist_.assign(open_.size(), kUnreached);
    next_.assign(open_.size(), -1);
}

// Dijkstra's search run backwards: the goal cells all start at cost 0, so a reached cell ends with
// its cheapest cost to whichever goal suits it best.
bool Planner::aim(const std::function<bool(const game::MapPoint&)>& isGoal) {
    const int cols = grid_.columns(), rows = grid_.rows();
    dist_.assign(open_.size(), kUnreached);
    next_.assign(open_.size(), -1);
    auto isOpen = [&](int c, int r) { return grid_.onGrid(c, r) && open_[grid_.index(c, r)]; };
    using Item = std::pair<double, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> todo;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (isOpen(c, r) && isGoal(grid_.centre(c, r))) {
                dist_[grid_.index(c, r)] = 0;
                todo.push({0, grid_.index(c, r)});
            }
        }
    }
    // Noted now, since the loop below empties the queue.
    const bool any = !todo.empty();
    while (!todo.empty()) {
        auto [d, i] = todo.top();
        todo.pop();
        // A cell is pushed again whenever its cost drops; the dearer entry left behind is passed
        // over here.
        if (d > dist_[i]) continue;
        // Undoes a row-by-row index: with 40 columns, cell 83 is column 3 of row 2.
        const int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dr == 0 && dc == 0) || !isOpen(c + dc, r + dr)) continue;
                // A diagonal step needs both cells it squeezes between to be open, or the feet
                // would catch on the corner.
                if (dr != 0 && dc != 0 && (!isOpen(c + dc, r) || !isOpen(c, r + dr))) continue;
                const int nc = c + dc, nr = r + dr;
                bool beside = false;
                for (int er = -1; er <= 1 && !beside; ++er) {
                    for (int ec = -1; ec <= 1; ++ec) {
                        // Off the grid counts as closed, so the way also keeps off the grid's
                        // edge, as it does off obstacles and avoided areas.
                        if (!isOpen(nc + ec, nr + er)) {
                            beside = true;
                            break;
                        }
                    }
                }
                // A straight step costs 1 in the open and 3.5 beside a wall, a diagonal one about
                // 1.41 or 3.91, so a detour of two more open cells beats one cell along a wall.
                const double step =
                    (dr != 0 && dc != 0 ? std::numbers::sqrt2 : 1.0) + (beside ? kBesideWall : 0.0);
                const std::size_t n = grid_.index(nc, nr);
                if (d + step < dist_[n]) {
                    dist_[n] = d + step;
                    next_[n] = static_cast<int>(i);
                    todo.push({dist_[n], n});
                }
            }
        }
    }
    return any;
}

// Cell centres are measured, not `at` itself, so a very small `within` may accept no cell even
// where `at` is on open ground.
bool Planner::aimAt(const game::MapPoint& at, double within) {
    return aim([at, within](const game::MapPoint& p) {
        return std::hypot(p.x - at.x, p.y - at.y) <= within;
    });
}

bool Planner::aimAtRect(const game::MapRect& area, double margin) {
    return aim(
        [area, margin](const game::MapPoint& p) { return game::nearRect(area, p.x, p.y, margin); });
}

std::optional<std::size_t> Planner::entry(double x, double y) const {
    const int c0 = grid_.columnOf(x), r0 = grid_.rowOf(y);
    if (grid_.onGrid(c0, r0) && dist_[grid_.index(c0, r0)] < kUnreached) {
        return grid_.index(c0, r0);
    }
    // The own cell is closed or cut off: take the nearest reached centre in the 9 x 9 cells around
    // it. Walls between are not looked at.
    std::optional<std::size_t> best;
    double bestD = kUnreached;
    for (int r = r0 - 4; r <= r0 + 4; ++r) {
        for (int c = c0 - 4; c <= c0 + 4; ++c) {
            if (!grid_.onGrid(c, r) || dist_[grid_.index(c, r)] == kUnreached) continue;
            const game::MapPoint m = grid_.centre(c, r);
            const double d = std::hypot(m.x - x, m.y - y);
            if (d < bestD) bestD = d, best = grid_.index(c, r);
        }
    }
    return best;
}

bool Planner::reaches(double x, double y) const {
    return entry(x, y).has_value();
}

std::optional<int> Planner::cellsToGoal(double x, double y) const {
    auto e = entry(x, y);
    if (!e) return std::nullopt;
    // This is the weighted cost with its fraction dropped: three straight steps beside walls cost
    // 10.5 and give 10.
    return static_cast<int>(dist_[*e]);
}

bool Planner::straight(const game::MapPoint& a, const game::MapPoint& b) const {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Samples lie about half a cell apart and always less than a whole one: 2.75 cells give 5
    // steps of 0.55. At least one step keeps the division below sound when a and b are the same
    // point.
    const int steps = std::max(1, static_cast<int>(len / (game::kWalkCell / 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int c = grid_.columnOf(a.x + (b.x - a.x) * t), r = grid_.rowOf(a.y + (b.y - a.y) * t);
        if (!grid_.onGrid(c, r) || !open_[grid_.index(c, r)]) return false;
    }
    return true;
}

bool Planner::clearFlight(const game::MapPoint& a, const game::MapPoint& b) const {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, static_cast<int>(len / (game::kWalkCell / 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        // The walls themselves, not the feet's margin around them.
        if (game::wallDistance(grid_.walls(), x, y) < 2) return false;
    }
    return true;
}

std::optional<game::MapPoint> Planner::ahead(double x, double y) const {
    auto e = entry(x, y);
    if (!e) return std::nullopt;
    const int cols = grid_.columns();
    auto centreOf = [&](std::size_t i) {
        return grid_.centre(static_cast<int>(i) % cols, static_cast<int>(i) / cols);
    };
    const int c0 = grid_.columnOf(x), r0 = grid_.rowOf(y);
    // Pressed against a wall beside the way: first back onto it.
    if (!grid_.onGrid(c0, r0) || grid_.index(c0, r0) != *e) return centreOf(*e);
    std::size_t at = *e, best = *e;
    const game::MapPoint from{x, y};
    // Follows next_ for at most ten cells and stops at the first one out of straight reach. At a
    // goal next_ is -1, so the answer is that cell's own centre.
    for (int i = 0; i < kLookAhead && next_[at] >= 0; ++i) {
        at = static_cast<std::size_t>(next_[at]);
        if (!straight(from, centreOf(at))) break;
        best = at;
    }
    if (best == *e && next_[*e] >= 0) best = static_cast<std::size_t>(next_[*e]);
    return centreOf(best);
}

// Looks at one cell in each block of 4 x 4, the one with the lowest column and row.
void Planner::draw(std::ostream& out, double x, double y) const {
    for (int r = 0; r < grid_.rows(); r += 4) {
        for (int c = 0; c < grid_.columns(); c += 4) {
            const std::size_t i = grid_.index(c, r);
            const game::MapPoint p = grid_.centre(c, r);
            char ch = !open_[i] ? '#' : dist_[i] == 0 ? 'o' : dist_[i] < kUnreached ? '.' : '+';
            if (std::abs(p.x - x) < 10 && std::abs(p.y - y) < 10) ch = '*';
            out << ch;
        }
        out << "\n";
    }
}

}  // namespace bot

namespace bot {

void Planner::drawAround(std::ostream& out, double cx, double cy, double reach, double x,
                         double y) const {
    for (int r = grid_.rowOf(cy - reach); r <= grid_.rowOf(cy + reach); ++r) {
        for (int c = grid_.columnOf(cx - reach); c <= grid_.columnOf(cx + reach); ++c) {
            if (!grid_.onGrid(c, r)) continue;
            const std::size_t i = grid_.index(c, r);
            // Unlike draw, tells the grid's own closed cells ('#') from those shut by obstacles or
            // avoid ('x').
            char ch = !grid_.open()[i]        ? '#'
                      : !open_[i]             ? 'x'
                      : dist_[i] == 0         ? 'o'
                      : dist_[i] < kUnreached ? '.'
                                              : '+';
            if (grid_.columnOf(x) == c && grid_.rowOf(y) == r) ch = '*';
            out << ch;
        }
        out << "\n";
    }
}

}  // namespace bot
