/*
 * Connects and disconnects the joystick's touch handler and the per-frame work of a visit. The
 * handles live in `w.hud`, and installing begins by removing, so they describe one set of handlers
 * at a time. pauseGame removes the set and resumeGame installs it again.
 */
#include "game/visit/frame_handlers.hpp"

#include "game/hero/hero_movement.hpp"
#include "game/records/world.hpp"
#include "game/visit/camera.hpp"
#include "platform/core/engine.hpp"

namespace game {

void installWorldHandlers(World& w) {
    removeWorldHandlers(w);
    platform::Group* view = w.layer(&Layers::sceneGroup);
    if (!view) return;
    if (auto area = w.layers.joystickArea.lock()) {
        w.hud.joystickTouchListener = area->addTouchListener(whileVisiting(w, onJoystickTouch));
    }
    auto& frames = platform::frameListeners();
    // Movement is added before the camera, which reads the hero's position.
    w.hud.heroMovementHandler = frames.add(*view, whileVisiting(w, updateHeroMovement));
    w.hud.cameraHandler = frames.add(*view, whileVisiting(w, followHeroCamera));
    // The hook is looked up on each frame, so it may be set or changed after the handlers are
    // installed.
    w.hud.gameFrameHandler = frames.add(*view, whileVisiting(w, [](World& w) {
        if (w.hooks.gameFrame) w.hooks.gameFrame(w);
    }));
}

void removeWorldHandlers(World& w) {
    if (auto area = w.layers.joystickArea.lock(); area && w.hud.joystickTouchListener) {
        area->removeTouchListener(w.hud.joystickTouchListener);
    }
    w.hud.joystickTouchListener = 0;
    // The touch that held the joystick is let go with its handler: after a pause the joystick
    // starts again from a new touch.
    releaseJoystickTouch(w);
    auto& frames = platform::frameListeners();
    // Emptied handles make a second removal pass over them.
    for (platform::FrameHandle* h :
         {&w.hud.heroMovementHandler, &w.hud.cameraHandler, &w.hud.gameFrameHandler}) {
        if (*h) frames.remove(*h);
        *h = {};
    }
}

}  // namespace game
