/*
 * Turns key events into press phases of the matching HUD button, so a key goes through the button
 * itself. A release is forwarded only when its press was accepted, which a flag per key in the
 * world state remembers. Whether a press is accepted depends on the pause, the hero and the button
 * being shown.
 */
#include "game/world/keyboard.hpp"

#include <array>
#include <string_view>

#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/hud_button.hpp"
#include "game/world/hud_buttons.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

struct KeyBinding {
    std::string_view key;
    std::weak_ptr<HudButton> WorldState::*button;
};

constexpr std::array<KeyBinding, 8> kKeys = {{
    {"a", &WorldState::attackButton},
    {"s", &WorldState::dodgeButton},
    {"d", &WorldState::shootButton},
    {"r", &WorldState::freezeButton},
    {"e", &WorldState::scorpionButton},
    {"c", &WorldState::bombButton},
    {"w", &WorldState::scanButton},
    {"f", &WorldState::potionButton},
}};
// A binding and its flag share one index, so the two arrays must have the same length.
static_assert(kKeys.size() == std::tuple_size_v<decltype(WorldState::keyBeganForwarded)>);

// The player could press that button on screen right now.
bool pressable(const KeyBinding& k) {
    if (appState().gameIsPaused) return false;
    auto hero = worldHero();
    return hero && !hero->isDead && actionButtonShown(k.button);
}

}  // namespace

bool onKeyboardKey(const platform::KeyEvent& event) {
    WorldState* w = world();
    if (!w) return false;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const KeyBinding& k = kKeys[i];
        if (event.keyName != k.key) continue;
        auto button = (w->*k.button).lock();
        if (!button) return false;
        bool& forwarded = w->keyBeganForwarded[i];
        if (event.phase == platform::KeyPhase::Down) {
            if (!pressable(k)) return false;
            forwarded = true;
            button->sendPhase(platform::ButtonPhase::Began);
        } else if (forwarded) {
            forwarded = false;
            // If the game was paused or the hero died while the key was held, the press ends as
            // cancelled and does not count as completed.
            button->sendPhase(pressable(k) ? platform::ButtonPhase::Ended
                                           : platform::ButtonPhase::Cancelled);
        }
        return false;
    }
    return false;
}

}  // namespace game
