#include "game/hero/target_markers.hpp"

#include <array>

#include "game/records/hero.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

// Where each point stands from the hero, in target distances (36 units); the far side points sit
// `drop` units lower than him.
struct MarkerPlace {
    platform::ObjRef Hero::*marker;
    double across, down;
    double drop = 0;
};

constexpr double kFarSideDrop = 2;

const std::array<MarkerPlace, 8> kMarkerPlaces = {{
    {&Hero::targetUp, 0, -1},
    {&Hero::targetDown, 0, 1},
    {&Hero::targetLeft, -1, 0},
    {&Hero::targetRight, 1, 0},
    {&Hero::targetLeftFar, -2, 0, kFarSideDrop},
    {&Hero::targetRightFar, 2, 0, kFarSideDrop},
    {&Hero::targetUpFar, 0, -2},
    {&Hero::targetDownFar, 0, 2},
}};

}  // namespace

void placeHeroTargetMarkers(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    for (const MarkerPlace& place : kMarkerPlaces) {
        if (auto p = ((*hero).*place.marker).lock()) {
            p->x = hero->x + place.across * kTargetRectDistance;
            p->y = hero->y + place.down * kTargetRectDistance + place.drop;
        }
    }
}

}  // namespace game
