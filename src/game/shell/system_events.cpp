/*
 * Turns the application's lifecycle names into calls on audio, timers and transitions, and decides
 * which key events are consumed here. A type other than the three compared has no effect.
 */
#include "game/shell/system_events.hpp"

#include "game/shell/game_context.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/services/platform_info.hpp"

namespace game {

void onSystemEvent(GameContext& ctx, const std::string& type) {
    if (type == "applicationSuspend") {
        // Audio can be absent, so it is asked for first; the resume branch mirrors this.
        if (platform::hasAudio()) platform::audio().pauseAll();
        platform::timers().pauseAll();
        platform::transitions().pauseAll();
    } else if (type == "applicationResume") {
        if (platform::hasAudio()) platform::audio().resumeAll();
        platform::timers().resumeAll();
        platform::transitions().resumeAll();
    } else if (type == "applicationExit") {
        ctx.sounds.unload();
    }
}

bool onKeyEvent(const platform::KeyEvent& event) {
    // Only the press is consumed: the release of the same key returns false.
    if (event.phase == platform::KeyPhase::Down && event.keyName == "back" &&
        platform::platformName() == "android") {
        platform::log("Back key pressed");
        return true;
    }
    return false;
}

}  // namespace game
