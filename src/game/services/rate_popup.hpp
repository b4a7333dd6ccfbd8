#pragma once
#include <memory>

namespace platform {
class Group;
}

namespace game {

struct World;

// The rate-us popup on top of `parent`: a dark screen that swallows every tap, a panel asking
// for a rating, a pulsing "Rate Now" that opens the game's store page, sets `extra1`, saves and
// closes, and a close image that only closes. Returns the popup's group, or nothing once the
// player has followed the link in this slot.
std::shared_ptr<platform::Group> createRatePopup(World& w, platform::Group& parent);

}  // namespace game
