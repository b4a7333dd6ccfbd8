#include "game/world/ending_credits.hpp"

#include "platform/core/log.hpp"

namespace game {

// The five credit cards replace this.
void endingCredits() {
    platform::log("Ending credits");
}

}  // namespace game
