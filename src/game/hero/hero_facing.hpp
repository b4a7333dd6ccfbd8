#pragma once
#include <string>

#include "game/core/facing.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// One of the eight facings: the direction's name, whether the sprite is mirrored (the three
// left facings show the right frames turned over) and the side whose walk, run and sprint
// sequences it plays ("right", "down", "left", "up": a diagonal takes its horizontal side).
struct FacingSector {
    Direction direction;
    bool mirrored;
    const char* side;
};

// The facing of a vector in screen coordinates (y grows downwards), by 45-degree sectors centred
// on the eight directions; each sector holds its lower edge, so exactly 22.5 degrees below the
// horizontal is "downright". A zero vector faces "right".
FacingSector facingOf(double dx, double dy);

// Stores the vector as the hero's `dx` and `dy` and turns him along it, sequence untouched.
void faceHeroTowardsVector(World& w, double dx, double dy);

// Turn the hero along the vector (stored as his `dx` and `dy`) and, while the joystick is
// pushed, play that side's "Walk", "Run" or "Run2" sequence when another one plays. The sprint
// also keeps its sequence playing on every call.
void animateHeroWalk(World& w, double dx, double dy);
void animateHeroRun(World& w, double dx, double dy);
void animateHeroSprint(World& w, double dx, double dy);

// Turns the hero towards an object and plays that side's run sequence (the strafe while a
// target is held); `dx` and `dy` stay. Nothing without an object.
void faceHeroTowardsObject(World& w, const platform::DisplayObject* object);

}  // namespace game
