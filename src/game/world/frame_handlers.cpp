/*
 * Connects the joystick region's touches and three per-frame steps to the current world, and
 * disconnects them again through the handles kept in the world state. Installing starts with a
 * removal, so a repeated call leaves one set of handlers.
 */
#include "game/world/frame_handlers.hpp"

#include "game/world/camera.hpp"
#include "game/world/game_frame.hpp"
#include "game/world/hero_movement.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {

void installWorldHandlers() {
    removeWorldHandlers();
    WorldState* w = world();
    auto view = w ? w->sceneGroup.lock() : nullptr;
    // By now the old handlers are gone, so a world without a scene ends up with none.
    if (!view) return;
    if (auto area = w->joystickArea.lock()) {
        w->joystickTouchListener = area->addTouchListener(onJoystickTouch);
    }
    auto& frames = platform::frameListeners();
    w->heroMovementHandler = frames.add(*view, updateHeroMovement);
    w->cameraHandler = frames.add(*view, followHeroCamera);
    w->gameFrameHandler = frames.add(*view, onGameFrame);
}

void removeWorldHandlers() {
    WorldState* w = world();
    if (!w) return;
    if (auto area = w->joystickArea.lock(); area && w->joystickTouchListener) {
        area->removeTouchListener(w->joystickTouchListener);
    }
    w->joystickTouchListener = 0;
    // The touch that held the joystick is let go with its handler: after a pause the joystick
    // starts again from a new touch.
    releaseJoystickTouch();
    auto& frames = platform::frameListeners();
    for (platform::FrameHandle* h :
         {&w->heroMovementHandler, &w->cameraHandler, &w->gameFrameHandler}) {
        // Empty handles are skipped and each one is cleared afterwards, which makes a second
        // removal harmless.
        if (*h) frames.remove(*h);
        *h = {};
    }
}

}  // namespace game
