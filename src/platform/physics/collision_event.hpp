#pragma once
#include <functional>

#include "platform/display/display_object.hpp"

namespace platform {

enum class CollisionPhase { Began, Ended };
const char* collisionPhaseName(CollisionPhase p);  // "began" / "ended"

// One contact between two fixtures, as seen from `self`. Elements are the 1-based fixture
// numbers of each body, in the order the fixtures were given. Both objects stay readable for the
// whole call; `other` may already be removed in an "ended" event (its body went with it).
// Keep the weak references, never the pointers, in anything that runs later.
struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    DisplayObject* self = nullptr;
    DisplayObject* other = nullptr;
    int selfElement = 0;
    int otherElement = 0;
    ObjRef selfRef;
    ObjRef otherRef;

    bool began() const { return phase == CollisionPhase::Began; }
    bool ended() const { return phase == CollisionPhase::Ended; }
    const char* phaseName() const { return collisionPhaseName(phase); }
};

using CollisionListener = std::function<void(const CollisionEvent&)>;

}  // namespace platform
