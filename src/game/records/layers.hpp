#pragma once
#include <memory>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"

namespace game {

struct CameraGroup;

// One child of the world layer as the depth sort sees it: drawn by its y when it is a map
// object, beneath every map object in its own order when it is a plain one, and over them all in
// its own order when it is an overlay (a health bar).
struct DepthKey {
    int tier = 0;  // 0 plain, 1 map object, 2 overlay
    double y = 0;
    int index = 0;  // its place in the layer, which keeps the order of equals
};

// The visit's display layers, bottom to top, and the few objects that sit directly in them.
// Display objects are owned by their groups; these references are weak.
struct Layers {
    std::weak_ptr<platform::Group> sceneGroup;  // the scene's view
    std::weak_ptr<platform::Group> joystickLayer, groundLayer, worldLayer, main2Group;
    std::weak_ptr<CameraGroup> cameraGroup;
    std::weak_ptr<platform::Group> uiGroup, ui2Group;
    std::weak_ptr<platform::Group> blacksmithGroup, merchantGroup, worldMapGroup, potionGroup;
    platform::ObjRef joystickArea;
    std::weak_ptr<platform::Sprite> markTarget;
    platform::ObjRef arrow;  // the hero's aim arrow
    // The depth sort's keys and the order it makes, kept from frame to frame: the world layer
    // holds hundreds of children and the sort runs every frame.
    std::vector<DepthKey> depthKeys;
    std::vector<int> depthOrder;
};

}  // namespace game
