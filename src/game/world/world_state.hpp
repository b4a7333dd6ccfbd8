#pragma once
#include <memory>
#include <string>

#include "platform/display/display_object.hpp"

namespace game {

// The state of one visit of the world scene: every module-level variable and flag that a visit
// starts over. Owned by the world scene; `world()` reaches the visit in progress.
// (Filled in by the world scene's code; the fields below are the ones the shell reads.)
struct WorldState {
    // Whom or what the hero stands beside ("noOne" when nobody).
    std::string talkingTo = "noOne";
    // A scenario or an ability window is open.
    bool showcaseOrStory = false;
    // The hero has died; the next resume returns to the title.
    bool playerMapLose = false;
    // The robot carries that key item.
    bool ringCarriedisCarried = false;
    bool boneSoulCarriedisCarried = false;
    bool blueFireCarriedisCarried = false;

    // HUD objects that scenarios and windows hide and show.
    platform::ObjRef healthBarGroupHero, inventoryButton, miniMap, miniMapPlayer, destinationMini;
};

// The visit in progress, or nullptr outside the world scene.
WorldState* world();
void setWorld(WorldState* w);

}  // namespace game
