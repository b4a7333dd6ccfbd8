#pragma once
#include <memory>

#include "game/core/world_object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/collision_event.hpp"

namespace game {

struct World;

// An exit sensor of a screen: the hero's feet entering it take him to `toStage`, standing at the
// entry point.
struct MapExit : platform::Rect, WorldObject {
    using Rect::Rect;
    static constexpr Category kCategory = Category::exit;
    bool exit = true;  // cleared by the first crossing, so one touch leaves once
    int toStage = 0;
    double entryX = 0, entryY = 0;
};

struct ExitPlacement {
    double x, y, width, height;  // centre and size in map pixels
    int toStage;
    double entryX, entryY;
};

// Places an exit sensor in `layer` (a world layer, which shares the hero's origin).
std::shared_ptr<MapExit> placeMapExit(World& w, platform::Group& layer, const ExitPlacement& where);

// The exits' collision handler: sets `whatStage` and the entry point, copies the hero's state
// into `gameData`, saves and reloads the scene through the loading scene.
void onMapExitCollision(World& w, const platform::CollisionEvent& event);

}  // namespace game
