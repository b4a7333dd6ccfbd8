#include "game/world/world_layers.hpp"

#include "game/world/world_state.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

std::shared_ptr<platform::Group> layer(platform::Group& parent, const char* name) {
    auto g = platform::newGroup(parent);
    g->debugName = name;
    return g;
}

// The joystick's touch region: from the left edge of the screen at y = 50, 60% of the whole
// screen's width and 95% of its height, all but invisible.
void makeJoystickArea(WorldState& w, platform::Group& joystickLayer) {
    double fullWidth = w.screenRight - w.screenLeft;
    double fullHeight = w.screenBottom - w.screenTop;
    auto area =
        platform::newRect(joystickLayer, w.screenLeft, 50, fullWidth * 0.6, fullHeight * 0.95);
    area->anchorX = 0;
    area->anchorY = 0;
    area->setFillColor(1, 1, 1, 0.7f);
    area->alpha = 0.1;
    area->debugName = "joystickArea";
    w.joystickArea = area;
}

}  // namespace

void makeWorldLayers(platform::Group& view) {
    WorldState& w = *world();
    w.sceneGroup = std::static_pointer_cast<platform::Group>(view.shared_from_this());

    auto joystickLayer = layer(view, "joystickLayer");
    auto groundLayer = layer(view, "groundLayer");
    auto worldLayer = layer(view, "worldLayer");
    auto main2Group = layer(view, "main2Group");
    // The camera group sits right above the joystick layer and takes the three world layers.
    auto cameraGroup = std::make_shared<CameraGroup>();
    cameraGroup->debugName = "cameraGroup";
    view.insert(1, cameraGroup);
    cameraGroup->insert(groundLayer);
    cameraGroup->insert(worldLayer);
    cameraGroup->insert(main2Group);

    auto uiGroup = layer(view, "uiGroup");
    w.blacksmithGroup = layer(*uiGroup, "blacksmithGroup");
    w.merchantGroup = layer(*uiGroup, "merchantGroup");
    w.worldMapGroup = layer(*uiGroup, "worldMapGroup");
    w.potionGroup = layer(*uiGroup, "potionGroup");
    auto ui2Group = layer(view, "ui2Group");

    w.joystickLayer = joystickLayer;
    w.groundLayer = groundLayer;
    w.worldLayer = worldLayer;
    w.main2Group = main2Group;
    w.cameraGroup = cameraGroup;
    w.uiGroup = uiGroup;
    w.ui2Group = ui2Group;

    makeJoystickArea(w, *joystickLayer);
}

}  // namespace game
