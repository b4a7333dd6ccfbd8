/*
 * Holds the table of HUD buttons and looks rows up in it. A row names its button by a pointer to a
 * HudState member, so the table stays constant and the live button is reached by applying that
 * pointer to a world's HUD state. The same pointer matches a row with a handler supplied from
 * outside. Row order matters twice: buttons are created in it, and the keyboard's per-row memory
 * is indexed by it.
 */
#include "game/hud/hud_actions.hpp"

#include <array>

namespace game {
namespace {

// Where the layout has not placed a button yet, it waits below the screen.
constexpr double kParkedX = -102, kParkedY = 200;

// `homeX` and `homeY` are added to the screen's right and bottom edges, so a positive `homeY` lies
// below the screen. Layout offsets count from the attack button instead: dodge's -35, 33 is left
// of it and lower.
constexpr std::array<HudAction, 9> kHudActions = {{
    {.ref = &HudState::attackButton,
     .size = 49,
     .normal = "Background/attackButton1.png",
     .pressed = "Background/attackButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{0, 0},
     .key = "a"},
    {.ref = &HudState::dodgeButton,
     .size = 33,
     .normal = "Background/dodgeButton1.png",
     .pressed = "Background/dodgeButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{-35, 33},
     .key = "s"},
    {.ref = &HudState::shootButton,
     .size = 35,
     .normal = "Background/shootButton1.png",
     .pressed = "Background/shootButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{-17, -48},
     .key = "d"},
    {.ref = &HudState::freezeButton,
     .size = 35,
     .normal = "Background/freezeButton1.png",
     .pressed = "Background/freezeButton2.png",
     .homeX = -137,
     .homeY = kParkedY,
     .layout = LayoutOffset{-46, -18},
     .ability = "freeze",
     .key = "r"},
    {.ref = &HudState::scorpionButton,
     .size = 35,
     .normal = "Background/hookButton1.png",
     .pressed = "Background/hookButton2.png",
     .homeX = -137,
     .homeY = kParkedY,
     .layout = LayoutOffset{-72, 16},
     .ability = "hook",
     .key = "e"},
    {.ref = &HudState::potionButton,
     .size = 33,
     .normal = "Background/healButton1.png",
     .pressed = "Background/healButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{40, -30},
     .key = "f",
     .potionLabel = true},
    {.ref = &HudState::scanButton,
     .size = 35,
     .normal = "Background/scanButton1.png",
     .pressed = "Background/scanButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{20, -67},
     .key = "w"},
    {.ref = &HudState::bombButton,
     .size = 32,
     .normal = "Background/bombButton2.png",
     .pressed = "Background/bombButton3.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{33, 33},
     .ability = "bomb",
     .key = "c"},
    {.ref = &HudState::talkButton,
     .size = 44,
     .normal = "Background/talkButton.png",
     .pressed = "Background/talkButton2.png",
     .homeX = -80,
     .homeY = -60,
     .talk = true},
}};

// A key's "began" is remembered per row.
static_assert(kHudActions.size() == std::tuple_size_v<decltype(HudState::keyBeganForwarded)>);

}  // namespace

std::span<const HudAction> hudActions() {
    return kHudActions;
}

// The first match wins if a button is bound twice. For an unbound button, buttonOptions replaces
// the nullptr with a handler that does nothing.
ButtonHandler handlerOf(std::span<const HudBinding> bindings, ButtonRef ref) {
    for (const HudBinding& b : bindings) {
        if (b.ref == ref) return b.handler;
    }
    return nullptr;
}

// The pointer refers to the constant table, so it stays valid for the whole run.
const HudAction* hudActionOf(ButtonRef ref) {
    for (const HudAction& a : kHudActions) {
        if (a.ref == ref) return &a;
    }
    return nullptr;
}

}  // namespace game
