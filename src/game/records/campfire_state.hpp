#pragma once
#include <memory>

namespace game {

struct HudButton;
struct PotionWindow;
struct WorldMapWindow;

// A lit campfire's services: its four buttons and its two windows, made at every build of the
// world scene (services/windows/campfire).
struct CampfireState {
    // Rest, craft and teleport carry `rest`; the close button shuts either window.
    std::weak_ptr<HudButton> restButton, craftPotionButton, teleportButton, teleportCloseButton;
    std::weak_ptr<PotionWindow> potionWindow;
    std::weak_ptr<WorldMapWindow> worldMap;
    // A teleport has left: the world waits for the scene change, and no second one starts.
    bool departing = false;
};

}  // namespace game
