// The props that break for good or only decorate: the medium rock and the crates (harvest kinds
// that never stand up again), the four space ships with their hit points and bar, the torches of
// the underground screens, and the treasure chests. All set their anchor before their body.
#include "game/props/constructors.hpp"
#include "game/props/hit_points.hpp"
#include "game/props/map_prop.hpp"

namespace game {
namespace {

using E = PropElement;
using Seq = platform::SequenceData;

std::string at(const std::string& file) {
    return "Background/MapObjects/" + file;
}
Seq once(const char* name, int start, int count = 1, double time = 0) {
    return {.name = name, .start = start, .count = count, .time = time, .loopCount = 1};
}
Seq looping(const char* name, int start, int count, double time) {
    return {.name = name, .start = start, .count = count, .time = time, .loopCount = 0};
}

// A crate's colour tints it; any other colour leaves it as drawn.
struct CrateTint {
    std::string_view color;
    float r, g, b;
};
constexpr CrateTint kCrateTints[] = {{"brown", 0.9f, 0.75f, 0.76f}, {"black", 0.45f, 0.45f, 0.45f}};

void tintCrate(World&, MapProp& crate, const PropRow&, const PropPlacement&) {
    for (const CrateTint& t : kCrateTints) {
        if (t.color == crate.color) crate.setFillColor(t.r, t.g, t.b);
    }
}

PropRow crate(std::string_view constructor, const char* file, double w, double h, E solid,
              E sensor) {
    return {.constructor = constructor,
            .image = at(file),
            .width = w,
            .height = h,
            .frames = 8,
            .sequences = {once("bloom", 1), once("dead", 2, 7, 700)},
            .anchorY = 0.85,
            .anchorFirst = true,
            .body = {solid, sensor.asSensor()},
            .type = PropType::crate,
            .wall = false,
            .flower = true,
            .finish = tintCrate};
}

void addShipBar(World& w, MapProp& ship, const PropRow& row, const PropPlacement&) {
    addHitPointBar(w, ship, row.barRise);
}

// Struck only on its base, element 2; the sword's hits take a point each.
PropRow ship(std::string_view constructor, const char* colorWord, const char* color, int maxHp,
             double anchorY, double barRise) {
    return {.constructor = constructor,
            .image = at(std::string("spaceShip") + colorWord + ".png"),
            .width = 86,
            .height = 75,
            .frames = 16,
            .sequences = {looping("ship", 1, 4, 600), once("dead", 5, 12, 800)},
            .anchorX = 0.49,
            .anchorY = anchorY,
            .anchorFirst = true,
            .body = {E::box(16, 15, 0, -15).asSensor(), E::box(16, 4, 0, -4)},
            .type = PropType::spaceShip,
            .color = color,
            .objectCollider = false,
            .wall = false,
            .spaceShip = true,
            .maxHp = maxHp,
            .barRise = barRise,
            .finish = addShipBar};
}

// Torches burn above the world, with no body: nothing strikes or touches them.
PropRow torch(std::string_view constructor, const char* file) {
    return {.constructor = constructor,
            .image = std::string("Characters/EnemyEffects/") + file,
            .width = 13,
            .height = 33,
            .frames = 8,
            .sequences = {looping("fire", 1, 8, 800)},
            .type = PropType::torch,
            .isMapObject = false,
            .objectCollider = false,
            .wall = false,
            .flower = true,
            .layer = PropLayer::effects,
            .scaleX = 0.8,
            .scaleY = 0.8};
}

// A chest opens at one blow of the sword and stays solid until it goes.
PropRow chest(std::string_view constructor, const char* file, double w, double h, double anchorY,
              E solid) {
    return {.constructor = constructor,
            .image = at(std::string("campObjects/") + file),
            .width = w,
            .height = h,
            .frames = 2,
            .sequences = {once("close", 1), once("dead", 2)},
            .anchorX = 0.46,
            .anchorY = anchorY,
            .anchorFirst = true,
            .body = {solid},
            .type = PropType::treasure,
            .wall = false,
            .flower = true};
}

const PropRow kRows[] = {
    {.constructor = "createBgMediumRock",
     .image = at("mediumRock2.png"),
     .width = 40,
     .height = 24,
     .frames = 2,
     .sequences = {once("bloom", 1), once("dead", 2)},
     .anchorX = 0.45,
     .anchorY = 0.7,
     .anchorFirst = true,
     .body = {E::box(5, 2), E::box(12, 7, 0, -7).asSensor()},
     .type = PropType::rock,
     .objectCollider = false,
     .wall = false,
     .flower = true},
    crate("createBgCrate", "crate.png", 85, 44, E::box(14, 4), E::box(14, 10, 0, -12)),
    crate("createBgCrateMedium", "crateMedium.png", 65, 44, E::box(8, 4), E::box(8, 10, 0, -12)),
    crate("createBgCrateSmall", "crateSmall.png", 55, 37, E::box(8, 3), E::box(8, 7, 0, -8)),
    ship("createBgCampSpaceShipRed", "Red", "red", 4, 0.9, 30),
    ship("createBgCampSpaceShipGreen", "Green", "green", 6, 0.9, 30),
    ship("createBgCampSpaceShipBlue", "Blue", "blue", 9, 0.9, 20),
    ship("createBgCampSpaceShipYellow", "Yellow", "yellow", 12, 0.8, 30),
    torch("createBgTorch", "torch.png"),
    torch("createBgTorchSide", "torchSide.png"),
    chest("createBgTeasureBox1", "chest 1Anim.png", 20, 14, 0.65, E::box(6, 4, -2, -2)),
    chest("createBgTeasureBox2", "chest 2Anim.png", 28, 18, 0.65, E::box(8, 5, -3, -2)),
    chest("createBgTeasureBox3", "chest 3Anim.png", 34, 25, 0.75, E::box(12, 6, -4, -2)),
};

}  // namespace

std::span<const PropRow> destructibleRows() {
    return kRows;
}

}  // namespace game
