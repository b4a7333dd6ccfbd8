#include "game/visit/world_layers.hpp"

#include "game/records/world.hpp"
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
void makeJoystickArea(World& w, platform::Group& joystickLayer) {
    double fullWidth = w.screenRight - w.screenLeft;
    double fullHeight = w.screenBottom - w.screenTop;
    auto area =
        platform::newRect(joystickLayer, w.screenLeft, 50, fullWidth * 0.6, fullHeight * 0.95);
    area->anchorX = 0;
    area->anchorY = 0;
    area->setFillColor(1, 1, 1, 0.7f);
    area->alpha = 0.1;
    area->debugName = "joystickArea";
    w.layers.joystickArea = area;
}

}  // namespace

void makeWorldLayers(World& w, platform::Group& view) {
    w.layers.sceneGroup = std::static_pointer_cast<platform::Group>(view.shared_from_this());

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
    w.layers.blacksmithGroup = layer(*uiGroup, "blacksmithGroup");
    w.layers.merchantGroup = layer(*uiGroup, "merchantGroup");
    w.layers.worldMapGroup = layer(*uiGroup, "worldMapGroup");
    w.layers.potionGroup = layer(*uiGroup, "potionGroup");
    auto ui2Group = layer(view, "ui2Group");

    w.layers.joystickLayer = joystickLayer;
    w.layers.groundLayer = groundLayer;
    w.layers.worldLayer = worldLayer;
    w.layers.main2Group = main2Group;
    w.layers.cameraGroup = cameraGroup;
    w.layers.uiGroup = uiGroup;
    w.layers.ui2Group = ui2Group;

    makeJoystickArea(w, *joystickLayer);
}

}  // namespace game
