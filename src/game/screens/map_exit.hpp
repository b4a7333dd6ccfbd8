#pragma once
#include <memory>

#include "game/core/world_object.hpp"
#include "game/screens/screen_def.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/collision_event.hpp"

namespace game {

struct World;

// An exit rectangle of a screen: invisible, with a static solid body (the hero bumps into it as
// into a wall once it has fired), taking the hero's feet to the row's stage.
struct MapExit : platform::Rect, WorldObject {
    using Rect::Rect;
    static constexpr Category kCategory = Category::exit;
    bool exit = true;  // cleared by the first crossing, so one touch leaves once
    ExitRow row;
};

// Places the exit of `row` in `layer` (a world layer, which shares the hero's origin), its
// top-left corner at the row's corner.
std::shared_ptr<MapExit> placeMapExit(World& w, platform::Group& layer, const ExitRow& row);

// The exits' collision handler. Only the hero's feet starting to touch a live exit count, and
// not while a scene change runs (a second exit in the same step, or the fade into this screen):
// the exit is spent, `whatStage` becomes its target, the hero and the robot take the coordinates
// it sets (and keep the others), the hero's new place is the save's opening location, a way
// between the surface and the underground sets `isUnderGround` (no advert on the way), the
// hero's progress is saved and the scene reloads through the loading scene.
void onMapExitCollision(World& w, const platform::CollisionEvent& event);

}  // namespace game
