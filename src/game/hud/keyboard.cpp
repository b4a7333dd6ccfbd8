/*
 * Turns key events into button phases, so a key goes through the button's own event path. The row
 * index ties a key to its entry in `keyBeganForwarded`, which lets a release through only after a
 * forwarded "began".
 */
#include "game/hud/keyboard.hpp"

#include <string_view>

#include "game/hero/hero.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

// The player could press that button on screen right now.
bool pressable(World& w, const HudAction& a) {
    if (w.ctx.app.gameIsPaused) return false;
    auto hero = w.hero();
    return hero && !hero->isDead && actionButtonShown(w, a.ref);
}

}  // namespace

bool onKeyboardKey(World& w, const platform::KeyEvent& event) {
    const auto actions = hudActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const HudAction& a = actions[i];
        if (!a.key || event.keyName != std::string_view(a.key)) continue;
        auto button = (w.hud.*a.ref).lock();
        if (!button) return false;
        bool& forwarded = w.hud.keyBeganForwarded[i];
        if (event.phase == platform::KeyPhase::Down) {
            if (!pressable(w, a)) return false;
            forwarded = true;
            button->sendPhase(platform::ButtonPhase::Began);
        } else if (forwarded) {
            forwarded = false;
            // The test is repeated on release: a key pressed in play and let go after the game
            // paused or the hero died sends Cancelled, not Ended.
            button->sendPhase(pressable(w, a) ? platform::ButtonPhase::Ended
                                              : platform::ButtonPhase::Cancelled);
        }
        return false;
    }
    return false;
}

}  // namespace game
