// Harvestable props: grass tufts, cacti, small trees, camp trees, bones and skulls on sticks.
// Each is a sprite whose one element is a sensor, so everybody walks through it; the sword or a
// bomb harvests it by its kind (harvest.hpp). Every one sets its anchor before its body.
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"

namespace game {
namespace {

using E = PropElement;
using Seq = platform::SequenceData;

// Every sequence plays once and holds its last frame.
Seq once(const char* name, int start, int count = 1, double time = 0) {
    // The defaults describe one still frame: once("dead", 3) is frame 3 alone, with nothing to
    // time. Several frames need both values, as once("dead", 2, 2, 200) shows: frames 2 and 3
    // within 200.
    return {.name = name, .start = start, .count = count, .time = time, .loopCount = 1};
}
// Needs a sheet of three frames, since "dead" is frame 3. The rows that use this list are also the
// ones that pass wiggle as true; keep the two together.
const std::vector<Seq> kBloomWiggleDead = {once("bloom", 1), once("wiggle", 2), once("dead", 3)};
// For sheets of two frames, where "dead" follows "bloom" directly.
const std::vector<Seq> kBloomDead = {once("bloom", 1), once("dead", 2)};

// An aggregate, so a row can write {21, 28, 3} for width, height and frame count; the order
// matters, as swapped sizes still compile.
struct Cell {
    double w, h;
    int frames;
};

// The sequences come by value and are moved into the row, so each call copies a shared list and
// leaves the constant intact. Callers pass a plain box, since the sensor flag is set here for
// every plant.
PropRow plant(std::string_view constructor, const char* file, Cell cell, std::vector<Seq> sequences,
              double anchorX, double anchorY, E sensor, PropType type, bool wiggle = false) {
    return {.constructor = constructor,
            .image = std::string("Background/MapObjects/") + file,
            .width = cell.w,
            .height = cell.h,
            .frames = cell.frames,
            .sequences = std::move(sequences),
            .anchorX = anchorX,
            .anchorY = anchorY,
            .anchorFirst = true,
            .body = {sensor.asSensor()},
            .type = type,
            .objectCollider = false,
            .wall = false,
            .flower = true,
            .wiggle = wiggle};
}

// The type decides how a plant is harvested, so tufts that look alike may differ: the red grasses
// are flowers, the brown and green ones leaves.
const PropRow kRows[] = {
    plant("createBgCampGrass", "tiny plantAnim.png", {21, 28, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(10.5, 14), PropType::flower, true),
    plant("createBgRedGrass", "redGrass.png", {24, 26, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(6, 10, 0, -10), PropType::flower, true),
    plant("createBgRedGrass2", "redGrass2.png", {24, 26, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(6, 10, 0, -10), PropType::flower, true),
    plant("createBgBrownGrassMini", "brownGrassMini.png", {18, 9, 2}, kBloomDead, 0.46, 0.85,
          E::box(5, 8, 0, -6), PropType::leaf),
    plant("createBgBrownGrass", "brownGrass.png", {20, 22, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(5, 8, 0, -6), PropType::leaf, true),
    plant("createBgBrownGrass2", "brownGrass2.png", {20, 22, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(5, 8, 0, -6), PropType::leaf, true),
    plant("createBgGreenGrass", "greenGrass.png", {22, 17, 3}, kBloomWiggleDead, 0.46, 0.85,
          E::box(5, 8, 0, -6), PropType::leaf, true),
    plant("createBgCactus", "cactus.png", {17, 19, 3}, {once("bloom", 1), once("dead", 2, 2, 200)},
          0.5, 0.85, E::box(4, 8, 0, -8), PropType::cactus),
    plant("createBgSmallTree", "smallTree.png", {21, 31, 3},
          {once("bloom", 1, 2, 200), once("dead", 3)}, 0.46, 0.85, E::box(8, 10, 0, -15),
          PropType::tree),
    plant("createBgCampTree", "campObjects/tree 2.png", {60, 67, 2}, kBloomDead, 0.15, 0.95,
          E::box(3, 23, 0, -23), PropType::campTree),
    plant("createBgCampTree2", "campObjects/tree 3.png", {89, 56, 2}, kBloomDead, 0.25, 0.95,
          E::box(8, 20, 0, -20), PropType::campTree),
    plant("createBgStickSkull", "stickSkull.png", {14, 23, 2}, kBloomDead, 0.5, 0.85,
          E::box(4, 8, 0, -8), PropType::skull),
    plant("createBgCampBoneLeft", "campObjects/boneLeft.png", {18, 24, 2}, kBloomDead, 0.38, 0.86,
          E::box(4, 10, 0, -10), PropType::bone),
    plant("createBgCampBoneRight", "campObjects/boneRight.png", {18, 24, 2}, kBloomDead, 0.35, 0.86,
          E::box(4, 10, 0, -10), PropType::bone),
};

}  // namespace

// Points at the static table itself, so nothing is copied and new rows are counted by themselves.
// It must not be read before this file's statics have been built.
std::span<const PropRow> harvestableRows() {
    return kRows;
}

// Half extents of 10.5 and 14 make the sensor as large as the whole 21 by 28 cell; the other tufts
// have a narrower one. As with every function here, the text must equal the row's constructor
// exactly.
void createBgCampGrass(World& w, double x, double y) {
    placeNamed(w, "createBgCampGrass", x, y);
}
void createBgRedGrass(World& w, double x, double y) {
    placeNamed(w, "createBgRedGrass", x, y);
}
void createBgRedGrass2(World& w, double x, double y) {
    placeNamed(w, "createBgRedGrass2", x, y);
}
// Its sensor is 16 high although the cell is only 9, because it has the same box as the taller
// brown grass.
void createBgBrownGrassMini(World& w, double x, double y) {
    placeNamed(w, "createBgBrownGrassMini", x, y);
}
void createBgBrownGrass(World& w, double x, double y) {
    placeNamed(w, "createBgBrownGrass", x, y);
}
void createBgBrownGrass2(World& w, double x, double y) {
    placeNamed(w, "createBgBrownGrass2", x, y);
}
void createBgGreenGrass(World& w, double x, double y) {
    placeNamed(w, "createBgGreenGrass", x, y);
}
// "dead" runs through two frames here and rests on frame 3.
void createBgCactus(World& w, double x, double y) {
    placeNamed(w, "createBgCactus", x, y);
}
// The other way round from the cactus: "bloom" takes frames 1 and 2, and "dead" is the single
// frame 3.
void createBgSmallTree(World& w, double x, double y) {
    placeNamed(w, "createBgSmallTree", x, y);
}
// The sensor is a strip 6 wide and 46 high. Its offset of -23 equals its half height, so its lower
// edge lies at offset 0; a new height needs a new offset.
void createBgCampTree(World& w, double x, double y) {
    placeNamed(w, "createBgCampTree", x, y);
}
void createBgCampTree2(World& w, double x, double y) {
    placeNamed(w, "createBgCampTree2", x, y);
}
void createBgStickSkull(World& w, double x, double y) {
    placeNamed(w, "createBgStickSkull", x, y);
}
void createBgCampBoneLeft(World& w, double x, double y) {
    placeNamed(w, "createBgCampBoneLeft", x, y);
}
// Differs from the left bone in image and anchorX only, 0.35 against 0.38.
void createBgCampBoneRight(World& w, double x, double y) {
    placeNamed(w, "createBgCampBoneRight", x, y);
}

}  // namespace game
