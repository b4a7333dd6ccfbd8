/*
 * Turns a screen's wall outlines into a grid of walkable cells and floods it to find where the
 * hero's feet can go. The constructor starts with every cell open and closes those too near a
 * wall; openWithout does the same closing on a copy, so the stored grid stays as built. reach
 * floods a cell set from given points, and touching picks from such a set the cells that meet a
 * rectangle. The sets are flat arrays addressed through index, so one passed in must have this
 * grid's size.
 */
#include "game/screens/walk_grid.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace game {
namespace {

// The feet touch a rectangle when their centre comes this near it.
constexpr double kTouch = kHeroFeet + 1;

}  // namespace

// The casts drop a partial cell: a width of 1003 gives 200 columns, and the last 3 units belong to
// none. open_ is sized from cols_ and rows_, so it must stay declared after them.
WalkGrid::WalkGrid(const ScreenDef& def, std::vector<WallOutline> walls)
    : walls_(std::move(walls)),
      cols_(static_cast<int>(def.width / kWalkCell)),
      rows_(static_cast<int>(def.height / kWalkCell)),
      open_(static_cast<std::size_t>(cols_ * rows_), 1) {
    // Loops over walls_, since the parameter has been moved from.
    for (const WallOutline& w : walls_) close(open_, w);
}

MapPoint WalkGrid::centre(int c, int r) const {
    return {(c + 0.5) * kWalkCell, (r + 0.5) * kWalkCell};
}
int WalkGrid::columnOf(double x) const {
    // A bare cast would round -3 / 5 up to column 0; floor gives -1, which onGrid refuses.
    return static_cast<int>(std::floor(x / kWalkCell));
}
int WalkGrid::rowOf(double y) const {
    return static_cast<int>(std::floor(y / kWalkCell));
}

// Only the cells near the wall's box can lose their footing to it.
void WalkGrid::close(Cells& cells, const WallOutline& wall) const {
    // A box from x 100 to 110 is widened to 93 and 117, so columns 18 to 23 are tested. A wall
    // wholly off the map leaves an empty range.
    const int c0 = std::max(0, columnOf(wall.box.xMin - kHeroFeet));
    const int c1 = std::min(cols_ - 1, columnOf(wall.box.xMax + kHeroFeet));
    const int r0 = std::max(0, rowOf(wall.box.yMin - kHeroFeet));
    const int r1 = std::min(rows_ - 1, rowOf(wall.box.yMax + kHeroFeet));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            char& cell = cells[index(c, r)];
            if (!cell) continue;
            const MapPoint p = centre(c, r);
            if (wallDistance({&wall, 1}, p.x, p.y) < kHeroFeet) cell = 0;
        }
    }
}

WalkGrid::Cells WalkGrid::openWithout(std::span<const WallOutline> obstacles) const {
    Cells cells = open_;
    for (const WallOutline& o : obstacles) close(cells, o);
    return cells;
}

WalkGrid::Cells WalkGrid::reach(std::span<const MapPoint> from, const Cells& open) const {
    Cells seen(open.size());
    auto isOpen = [&](int c, int r) { return onGrid(c, r) && open[index(c, r)]; };
    std::deque<std::pair<int, int>> todo;
    for (const MapPoint& p : from) {
        const int c0 = columnOf(p.x), r0 = rowOf(p.y);
        int bestC = 0, bestR = 0;
        // Negative means no open cell found yet; later, equal distances keep the first one met.
        double best = -1;
        for (int r = r0 - 2; r <= r0 + 2; ++r) {
            for (int c = c0 - 2; c <= c0 + 2; ++c) {
                if (!isOpen(c, r)) continue;
                const MapPoint m = centre(c, r);
                const double d = std::hypot(m.x - p.x, m.y - p.y);
                if (best >= 0 && d >= best) continue;
                best = d;
                bestC = c;
                bestR = r;
            }
        }
        if (best < 0 || seen[index(bestC, bestR)]) continue;
        seen[index(bestC, bestR)] = 1;
        todo.push_back({bestC, bestR});
    }
    while (!todo.empty()) {
        auto [c, r] = todo.front();
        todo.pop_front();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dr == 0 && dc == 0) || !isOpen(c + dc, r + dr)) continue;
                // A diagonal step needs both side cells open, or the feet would clip a wall's
                // corner.
                if (dr != 0 && dc != 0 && (!isOpen(c + dc, r) || !isOpen(c, r + dr))) continue;
                if (seen[index(c + dc, r + dr)]) continue;
                // Marked when queued rather than when taken out, so no cell is queued twice.
                seen[index(c + dc, r + dr)] = 1;
                todo.push_back({c + dc, r + dr});
            }
        }
    }
    return seen;
}

std::vector<MapPoint> WalkGrid::touching(const Cells& cells, const MapRect& rect) const {
    std::vector<MapPoint> out;
    const int c0 = std::max(0, columnOf(rect.x - kTouch));
    const int c1 = std::min(cols_ - 1, columnOf(rect.x + rect.width + kTouch));
    const int r0 = std::max(0, rowOf(rect.y - kTouch));
    const int r1 = std::min(rows_ - 1, rowOf(rect.y + rect.height + kTouch));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const MapPoint p = centre(c, r);
            if (cells[index(c, r)] && nearRect(rect, p.x, p.y, kTouch)) out.push_back(p);
        }
    }
    return out;
}

}  // namespace game
