#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "game/screens/screen_geometry.hpp"

namespace game {

// The ground of a screen as the hero's feet walk it: square cells over the map, each open when
// the feet circle centred in it stands clear of every static wall. What the screen tests walk
// (every exit reached from every arrival, every gate sealing its passage) and what a bot can
// plan its paths on. Obstacles that come and go (a gate's posts) are taken off a copy of the
// open cells, so one grid serves a screen with its gates standing or open.
inline constexpr double kWalkCell = 5;
inline constexpr double kHeroFeet = 7;  // the radius of the hero's feet circle

class WalkGrid {
  public:
    using Cells = std::vector<char>;  // one per cell, row by row: set for open or reached

    WalkGrid(const ScreenDef& def, std::vector<WallOutline> walls);

    int columns() const { return cols_; }
    int rows() const { return rows_; }
    const std::vector<WallOutline>& walls() const { return walls_; }
    const Cells& open() const { return open_; }

    // The middle of a cell, and the cell a point lies in.
    MapPoint centre(int c, int r) const;
    int columnOf(double x) const;
    int rowOf(double y) const;
    bool onGrid(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * cols_ + c); }

    // The open cells less those where the feet would meet one of `obstacles`.
    Cells openWithout(std::span<const WallOutline> obstacles) const;

    // The cells the feet reach over `open` from any of `from`, never cutting a corner. Each
    // point starts from its own cell, or the nearest open one within two cells of it (the feet
    // stand free there); a point with none adds nothing.
    Cells reach(std::span<const MapPoint> from, const Cells& open) const;
    Cells reach(std::span<const MapPoint> from) const { return reach(from, open_); }

    // The centres of the cells of `cells` from which the feet touch the rectangle.
    std::vector<MapPoint> touching(const Cells& cells, const MapRect& r) const;
    bool touches(const Cells& cells, const MapRect& r) const { return !touching(cells, r).empty(); }

  private:
    void close(Cells& cells, const WallOutline& wall) const;

    std::vector<WallOutline> walls_;
    int cols_, rows_;
    Cells open_;
};

}  // namespace game
