#include "game/services/handovers.hpp"

#include <string>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/log.hpp"

namespace game {

// The blacksmith's window is still to come. Until then its hand-over says so in one line and
// gives the world back, so nothing is left paused with nothing to tap.
namespace {
void notYet(World& w, const std::string& what) {
    platform::log(what, ": not available yet");
    resumeGame(w);
}
}  // namespace

void speakToBlacksmith(World& w) {
    notYet(w, "speakToBlacksmith");
}

}  // namespace game
