#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "game/screens/walk_grid.hpp"

namespace bot {

// The way over one screen's ground to a goal, on the screens' shared walking grid: distances
// from every open cell to the goal's cells, never cutting a wall's corner, the cells beside a
// wall costing more so that the way keeps off the walls where it can. What stands on the screen
// for a while (gate posts, rocks, trees, crates) is taken off the grid as obstacles; exits the
// hero is not to take are closed with a margin.
class Planner {
  public:
    Planner(const game::ScreenDef& def, std::vector<game::WallOutline> walls);

    const game::WalkGrid& grid() const { return grid_; }

    // The obstacles standing now, in place of those given before.
    void setObstacles(const std::vector<game::WallOutline>& obstacles);
    // Keeps the way off a rectangle (an exit not taken), `margin` around it.
    void avoid(const game::MapRect& area, double margin);

    // Aims at the open cells whose centres `isGoal` accepts; false when there are none.
    bool aim(const std::function<bool(const game::MapPoint&)>& isGoal);
    bool aimAt(const game::MapPoint& at, double within);
    bool aimAtRect(const game::MapRect& area, double margin);

    // Whether the way from (x, y) reaches the goal, and how far it is in cells.
    bool reaches(double x, double y) const;
    std::optional<int> cellsToGoal(double x, double y) const;
    // A point a few cells down the way from (x, y): the farthest of the next cells that the feet
    // reach in a straight line over open ground. Nothing off the grid's reach.
    std::optional<game::MapPoint> ahead(double x, double y) const;

    // The grid as text, one character for 4 x 4 cells: '#' wall or obstacle, '.' on a way to
    // the goal, '+' open but cut off, 'o' goal, '*' (x, y).
    void draw(std::ostream& out, double x, double y) const;
    // The same cell by cell around (cx, cy), `reach` units each way, with '*' at (x, y).
    void drawAround(std::ostream& out, double cx, double cy, double reach, double x,
                    double y) const;

    // Whether the feet go from a to b in a straight line over open ground.
    bool straight(const game::MapPoint& a, const game::MapPoint& b) const;
    // Whether a throw or a shot flies from a to b without meeting a wall (the obstacles aside:
    // what it flies at may stand among them).
    bool clearFlight(const game::MapPoint& a, const game::MapPoint& b) const;

  private:
    // The cell from which (x, y) joins the way: its own, or the nearest reached within a few.
    std::optional<std::size_t> entry(double x, double y) const;
    void rebuildOpen();

    game::WalkGrid grid_;
    game::WalkGrid::Cells avoided_, open_;
    std::vector<game::WallOutline> obstacles_;
    std::vector<double> dist_;
    std::vector<int> next_;  // the neighbour one step down the way, -1 at a goal or unreached
};

}  // namespace bot
