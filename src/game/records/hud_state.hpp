#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/button_layout.hpp"
#include "platform/display/display_object.hpp"
#include "platform/input/button.hpp"
#include "platform/time/frame_listeners.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/transitions.hpp"

namespace game {

struct HudButton;
struct XPBar;
class InGameMenu;

// One entry of the inventory view: the item's image and how many the hero holds.
struct InventoryEntry {
    std::string image;
    int quantity = 0;
};

// The HUD, the joystick and the handlers a pause takes away.
struct HudState {
    // ---- Joystick and movement
    bool joystickMoving = false, joystickActive = false, joystickBegan = false;
    double joystickDX = 1, joystickDY = 0;
    double joystickCenterX = 1, joystickCenterY = 1;
    platform::ObjRef joystickBase, joystickKnob;
    int joystickTouchId = -1;  // the touch that holds the joystick, while joystickBegan
    platform::TimerHandle stepSoundTimer;
    std::string currentStepKey;

    // ---- Buttons
    std::weak_ptr<HudButton> attackButton, dodgeButton, shootButton, scanButton, potionButton;
    std::weak_ptr<HudButton> freezeButton, scorpionButton, bombButton, talkButton;
    // None until the first layout is chosen: until then the world's pop hides no button.
    std::optional<ButtonLayout> whichButton;
    // The keys whose "began" reached their button, one place per row of the HUD's action table
    // (hud/hud_actions.hpp; the talk button's row has no key): only those get an "ended" (or
    // "cancelled") when the key goes up.
    std::array<bool, 9> keyBeganForwarded{};

    // ---- Bars, mini-map, menu
    platform::ObjRef healthBarGroupHero;
    std::weak_ptr<platform::Button> inventoryButton;
    platform::ObjRef miniMap, miniMapPlayer, destinationMini;
    // The marker waits above the screen until a row of its table places it, and again once
    // every boss is beaten; while it waits it follows the screen's top edge out of sight.
    bool destinationParked = true;
    platform::TransitionHandle destinationPulse;
    std::weak_ptr<XPBar> mainGameXPBar, menuXPBar;
    std::shared_ptr<InGameMenu> inGameMenu;
    std::map<std::string, InventoryEntry> inventoryItems;
    bool mapTap = false;  // the menu was opened from the mini-map: it opens on its map page

    // ---- Handlers the pause removes and the resume installs again
    int joystickTouchListener = 0;
    platform::FrameHandle heroMovementHandler, cameraHandler, gameFrameHandler;
    // For the whole visit, paused or not: follows the window's visible area.
    platform::FrameHandle visibleAreaHandler;
    int keyListener = 0;
};

}  // namespace game
