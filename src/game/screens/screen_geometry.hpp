#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "game/screens/screen_def.hpp"
#include "game/screens/wall_shapes.hpp"
#include "platform/display/geometry.hpp"

namespace game {

struct PropRow;

// The static walls of a screen as plain geometry, in map pixels: what the builder gives the
// physics world and draws where the roof's art is missing, what the scatter keeps clear of, and
// what the walkability test walks around.

// A convex outline (either winding) and its bounding box.
struct WallOutline {
    std::vector<platform::Point> corners;
    platform::Bounds box;
};

// The roof's fixture list of a module screen (the module's list named after the stem + "Roof"),
// at scale 1 and relative to the roof's centre; nothing, logged, when the module cannot be read
// or holds no such list.
std::vector<RoofFixture> moduleWalls(const std::optional<std::filesystem::path>& contentFolder,
                                     const ScreenDef& def);

// The corners of a box turned as the wall box says, in map pixels.
std::vector<platform::Point> wallBoxCorners(const WallBox& box);

// Every static wall of the screen: the roof's shapes (the module's fixtures given, or the
// rectangles) and the wall boxes. Gates and props are not walls here.
std::vector<WallOutline> wallOutlines(const ScreenDef& def, std::span<const RoofFixture> module);

// The solid elements of a prop of `row` standing at `at`, in map pixels, as spawnProp makes its
// body: each element measured from the image's centre as it lies when the body is made (moved by
// the anchor when the row sets the anchor first), sensors left out. A gate's posts as they stand.
std::vector<WallOutline> propBodyOutlines(const PropRow& row, const MapPoint& at);

// The solid bodies of a gate's posts, one outline list for all of them; none when the gate's
// constructor is not a prop's.
std::vector<WallOutline> gatePostOutlines(const GateRow& gate);

// How far (x, y) lies from the nearest wall: 0 inside one, infinite with no walls.
double wallDistance(std::span<const WallOutline> walls, double x, double y);

// Whether a point lies on the rectangle or within `margin` of it.
bool nearRect(const MapRect& r, double x, double y, double margin = 0);

}  // namespace game
