#pragma once
#include <memory>
#include <optional>
#include <span>

#include "game/records/hud_state.hpp"
#include "platform/input/button.hpp"

namespace game {

struct HudButton;
struct World;

// Which of the HUD's buttons: a member of HudState.
using ButtonRef = std::weak_ptr<HudButton> HudState::*;

// What a button does when pressed. The HUD only shows the buttons: the world scene binds each
// action's handler as it builds the HUD.
using ButtonHandler = void (*)(World&, const platform::ButtonEvent&);
struct HudBinding {
    ButtonRef ref;
    ButtonHandler handler;
};

// Where the layout puts a button, from the attack button's place.
struct LayoutOffset {
    double dx = 0, dy = 0;
};

// One action of the HUD: its button and everything that reads it. Building the HUD, the
// layouts, showing and hiding, and the keyboard all walk these rows; an action is one row.
struct HudAction {
    ButtonRef ref;
    double size;         // the button is square
    const char* normal;  // its image, and the one while it is held
    const char* pressed;
    double homeX, homeY;                 // its place when made, from the screen's right and bottom
    std::optional<LayoutOffset> layout;  // none: the layouts leave it where it is
    const char* ability = nullptr;       // the layouts place it only while this is owned
    const char* key = nullptr;           // the key that stands in for it, if any
    bool talk = false;         // the talk button: hidden at first and while the actions are up
    bool potionLabel = false;  // labelled with the hero's potions
};

// The HUD's actions in drawing order (later buttons lie on top): the eight action buttons, then
// the talk button.
std::span<const HudAction> hudActions();

// The row of a button, or nullptr.
const HudAction* hudActionOf(ButtonRef ref);

// The handler bound to a button, or nullptr.
ButtonHandler handlerOf(std::span<const HudBinding> bindings, ButtonRef ref);

}  // namespace game
