/*
 * Copies the window's edges into the world and, when one has changed, moves what is parked beyond
 * them.
 */
#include "game/visit/visible_area.hpp"

#include "game/hud/hud_buttons.hpp"
#include "game/hud/objective_marker.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/engine.hpp"

namespace game {

void followVisibleArea(World& w) {
    const platform::Stage& stage = platform::stage();
    const double left = stage.screenLeft(), top = stage.screenTop();
    const double right = stage.screenRight(), bottom = stage.screenBottom();
    if (left == w.screenLeft && top == w.screenTop && right == w.screenRight &&
        bottom == w.screenBottom) {
        return;
    }
    // Taken before `screenTop` is overwritten: a top going from 0 to -20 gives -20.
    const double topMovedBy = top - w.screenTop;
    w.screenLeft = left;
    w.screenTop = top;
    w.screenRight = right;
    w.screenBottom = bottom;
    parkUnplacedButtons(w);
    followTopEdgeWhileParked(w, topMovedBy);
    // Must follow the new edges, since parkJoystick measures from `screenLeft`.
    if (w.ctx.app.gameIsPaused) parkJoystick(w);
}

}  // namespace game
