/*
 * Names a phase as text; anything but Began reads "ended".
 */
#include "platform/physics/collision_event.hpp"

namespace platform {

const char* collisionPhaseName(CollisionPhase p) {
    return p == CollisionPhase::Began ? "began" : "ended";
}

}  // namespace platform
