#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/physics/collision_event.hpp"

namespace platform::physics_detail {

// A contact as the solver reported it, held until it is delivered. It holds both objects so that
// they stay readable until then.
struct QueuedContact {
    CollisionPhase phase = CollisionPhase::Began;
    ObjPtr a, b;
    int elementA = 0, elementB = 0;
    std::uint64_t serialA = 0, serialB = 0;
};

// The solver calls this during a step (and when bodies or their contacts are destroyed); it only
// writes down what happened. Nothing may change the world from here.
class ContactRecorder : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override { record(CollisionPhase::Began, contact); }
    void EndContact(b2Contact* contact) override { record(CollisionPhase::Ended, contact); }

    std::vector<QueuedContact>& queue() { return queue_; }

  private:
    void record(CollisionPhase phase, b2Contact* contact);
    std::vector<QueuedContact> queue_;
};

}  // namespace platform::physics_detail
