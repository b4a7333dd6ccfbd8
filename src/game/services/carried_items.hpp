#pragma once
#include <optional>
#include <string_view>

#include "game/services/inventory_intake.hpp"

namespace game {

struct World;

// The key items the robot carries: a ring, a bone soul or the screen's blue fire, kept at (the
// robot's x, the robot's y - 5) by a per-frame listener of its own. The listeners are not among
// the handlers a pause removes, so a carried item stays over the robot while a scene plays; each
// goes with its item, and so with the visit.

// Where a carried item is first put; without one it waits where it was made until its listener
// puts it over the robot on the next frame.
struct CarryAt {
    double x = 0, y = 0;
};

// Makes the carried ring for the item's name (a ring key) and starts its carry. The red ring,
// taken while the tutorial waits for it, moves the tutorial on and plays its scene. Also what the
// screen's build calls for a ring taken there and not yet used.
void addRingImage(World& w, const LootEntry& item, std::optional<CarryAt> at = std::nullopt);
// Starts `carryRing` for the ring made last.
void addRingActivate(World& w);
// Ends the ring's carry 100 ms later: its image goes, its listener goes, the carry flag drops.
void ringActivate(World& w);

// Makes the carried bone soul and starts its carry; also the screen's build for a soul taken
// there and not yet used.
void addBoneSoulImage(World& w);
// Starts `carryBoneSoul` for the soul made last.
void addBoneSoulActivate(World& w);

// The robot takes up the screen's blue fire (after every talk with it): the carry, and with it
// `blueFireCarriedisCarried`, starts on the listener's first frame.
void blueFireActivate(World& w);

// Ends the carry of the bone soul or the blue fire at once, removing the item if it is still on
// screen.
void endBoneSoulCarry(World& w);
void endBlueFireCarry(World& w);

// The image of a carried ring, by its key; empty for a name that is no ring.
std::string_view ringImage(std::string_view ring);

}  // namespace game
