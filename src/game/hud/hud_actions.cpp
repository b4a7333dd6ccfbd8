#include "game/hud/hud_actions.hpp"

#include <array>

#include "game/combat/action_hooks.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/laser.hpp"
#include "game/services/talk.hpp"

namespace game {
namespace {

// Where the layout has not placed a button yet, it waits below the screen.
constexpr double kParkedX = -102, kParkedY = 200;

// The talk handler does not read the visit.
void talkHandler(World&, const platform::ButtonEvent& event) {
    onTalkButtonTap(event);
}

constexpr std::array<HudAction, 9> kHudActions = {{
    {.ref = &HudState::attackButton,
     .size = 49,
     .normal = "Background/attackButton1.png",
     .pressed = "Background/attackButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{0, 0},
     .key = "a",
     .handler = onAttackButton},
    {.ref = &HudState::dodgeButton,
     .size = 33,
     .normal = "Background/dodgeButton1.png",
     .pressed = "Background/dodgeButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{-35, 33},
     .key = "s",
     .handler = onDodgeButton},
    {.ref = &HudState::shootButton,
     .size = 35,
     .normal = "Background/shootButton1.png",
     .pressed = "Background/shootButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{-17, -48},
     .key = "d",
     .handler = onLaserButton},
    {.ref = &HudState::freezeButton,
     .size = 35,
     .normal = "Background/freezeButton1.png",
     .pressed = "Background/freezeButton2.png",
     .homeX = -137,
     .homeY = kParkedY,
     .layout = LayoutOffset{-46, -18},
     .ability = "freeze",
     .key = "r",
     .handler = onFreezeButton},
    {.ref = &HudState::scorpionButton,
     .size = 35,
     .normal = "Background/hookButton1.png",
     .pressed = "Background/hookButton2.png",
     .homeX = -137,
     .homeY = kParkedY,
     .layout = LayoutOffset{-72, 16},
     .ability = "hook",
     .key = "e",
     .handler = onHookButton},
    {.ref = &HudState::potionButton,
     .size = 33,
     .normal = "Background/healButton1.png",
     .pressed = "Background/healButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{40, -30},
     .key = "f",
     .handler = onPotionButton,
     .potionLabel = true},
    {.ref = &HudState::scanButton,
     .size = 35,
     .normal = "Background/scanButton1.png",
     .pressed = "Background/scanButton2.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{20, -67},
     .key = "w",
     .handler = onScanButton},
    {.ref = &HudState::bombButton,
     .size = 32,
     .normal = "Background/bombButton2.png",
     .pressed = "Background/bombButton3.png",
     .homeX = kParkedX,
     .homeY = kParkedY,
     .layout = LayoutOffset{33, 33},
     .ability = "bomb",
     .key = "c",
     .handler = onBombButton},
    {.ref = &HudState::talkButton,
     .size = 44,
     .normal = "Background/talkButton.png",
     .pressed = "Background/talkButton2.png",
     .homeX = -80,
     .homeY = -60,
     .handler = talkHandler,
     .talk = true},
}};

// A key's "began" is remembered per row.
static_assert(kHudActions.size() == std::tuple_size_v<decltype(HudState::keyBeganForwarded)>);

}  // namespace

std::span<const HudAction> hudActions() {
    return kHudActions;
}

const HudAction* hudActionOf(ButtonRef ref) {
    for (const HudAction& a : kHudActions) {
        if (a.ref == ref) return &a;
    }
    return nullptr;
}

}  // namespace game
