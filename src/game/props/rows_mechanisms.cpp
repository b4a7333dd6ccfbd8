// The props that hand the player over to the rest of the game: floor buttons and the pullables
// the hook drags onto them, the ring and circuit activators (talk spots on their ring of floor),
// the pole that carries a ball-tank activator, and the story's dirt patch.
#include "game/props/constructors.hpp"
#include "game/props/floor_buttons.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"

namespace game {
namespace {

using E = PropElement;
using Seq = platform::SequenceData;

std::string at(const char* file) {
    return std::string("Background/MapObjects/") + file;
}
Seq once(const char* name, int start) {
    return {.name = name, .start = start, .count = 1, .loopCount = 1};
}

// A screen has at most one ring activator; the talk and the ring read its number from the screen.
void ringActivator(World& w, MapProp& activator, const PropRow&, const PropPlacement&) {
    w.screen.activatorNumber = activator.number;
}

constexpr float kEnergizedTint[] = {0.6f, 0.9f, 0.6f};

void circuitActivator(World&, MapProp& activator, const PropRow&, const PropPlacement&) {
    if (activator.color != "green") return;
    activator.setFillColor(kEnergizedTint[0], kEnergizedTint[1], kEnergizedTint[2]);
    activator.type = PropType::energizedCircuitActivator;
}

constexpr double kTankRise = 25;

void tankOnPole(World& w, MapProp& pole, const PropRow&, const PropPlacement& placement) {
    createEnemyBallTankActivator(w, pole.x, pole.y - kTankRise, placement.number);
}

// Both activators stand 4 right of their point on the lava plate, the body measured from there:
// the ring of floor the hero stands on, then the solid foot.
PropRow activator(std::string_view constructor, const char* file, PropType type,
                  void (*finish)(World&, MapProp&, const PropRow&, const PropPlacement&)) {
    return {.constructor = constructor,
            .image = at(file),
            .width = 28,
            .height = 49,
            .anchorX = 0.43,
            .anchorY = 0.95,
            .body = {E::circle(20).asSensor(), E::polygon({-9, 0, 0, 6, 9, 0, 0, -6})},
            .type = type,
            .offsetX = 4,
            .companion = PropCompanion::floorPlate,
            .finish = finish};
}

PropRow pullable(std::string_view constructor, const char* file, double w, double h, E box,
                 PropType type) {
    return {.constructor = constructor,
            .image = at(file),
            .width = w,
            .height = h,
            .anchorX = 0.4,
            .anchorY = 0.9,
            .anchorFirst = true,
            .body = {box},
            .type = type,
            .wall = false,
            .isPullable = true};
}

const PropRow kRows[] = {
    // Flat on the floor: in no depth sort, ignored by shots and walkers.
    {.constructor = "createBgFloorButton",
     .image = at("floorButton.png"),
     .width = 31,
     .height = 28,
     .frames = 3,
     .sequences = {once("floor", 1), once("floorFire", 2), once("pressed", 3)},
     .anchorY = 1,
     .anchorFirst = true,
     .body = {E::box(12, 12, 0, -12).asSensor()},
     .type = PropType::floorButton,
     .isMapObject = false,
     .isMapObject2 = false,
     .objectCollider = false,
     .wall = false,
     .finish = armFloorButton},
    pullable("createBgPullableRidge", "pullable.png", 38, 43, E::box(14, 15, 0, -15),
             PropType::ridge),
    pullable("createBgPullableHand", "HandBlue.png", 47, 48, E::box(15, 15, 0, -15),
             PropType::hand),
    activator("createBgActivator", "activator.png", PropType::activator, ringActivator),
    activator("createBgCircuitActivator", "circuitActivator.png", PropType::circuitActivator,
              circuitActivator),
    // Patrols do not turn at the pole and enemy shots pass it.
    {.constructor = "createBgPoleTank",
     .image = at("forest pole 1.png"),
     .width = 11,
     .height = 29,
     .anchorY = 0.8,
     .body = {E::box(4, 2).asFirm()},
     .isMapObject2 = false,
     .wall = false,
     .finish = tankOnPole},
    {.constructor = "createBgDirt",
     .image = at("groundDirt.png"),
     .width = 74,
     .height = 70,
     .anchorY = 0.8,
     .body = {E::box(30, 30, 0, -16).asSensor()},
     .type = PropType::dirtStory,
     .isMapObject = false,
     .isMapObject2 = false,
     .objectCollider = false,
     .wall = false,
     .layer = PropLayer::ground,
     .listed = false},
};

}  // namespace

std::span<const PropRow> mechanismRows() {
    return kRows;
}

}  // namespace game
