#include "game/world/hero_movement.hpp"

#include "game/world/world_state.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"

namespace game {

// The joystick's drag, the walk, run and sprint animations and the footsteps replace these.
bool onJoystickTouch(const platform::TouchEvent&) {
    return false;
}
void updateHeroMovement() {}

void stopStepSound() {
    WorldState* w = world();
    if (!w || !w->stepSoundTimer) return;
    platform::timers().cancel(w->stepSoundTimer);
    w->stepSoundTimer = {};
    if (platform::hasAudio()) platform::audio().stop(3);
}

}  // namespace game
