#pragma once
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "platform/physics/body_record.hpp"

namespace platform::physics_detail {

// Fills the element's inner and outer radius from its shape (0 when it has none).
void measureReach(Element& element);

// Continuous collision where tunnelling is possible, after a step made without the solver's own
// (which sweeps every moving body against everything static, walking the whole contact list
// once per impact it finds, so that in a crowd it grows with the square of the crowd).
//
// To pass through something in one step, a solid element has to move more than its own inner
// radius (its middle passes the other's), a sensor one more than twice that (it has to pass the
// other whole); one that moved less is left to the step's contacts. One that moved that far is
// swept along the step's path: a solid element against solid static and kinematic elements, and
// a bullet's elements against whatever they may touch, moving bodies and sensors included, so
// that a fast shot also meets what it would have jumped over. A body is put back
// where it first touched something solid it did not touch at the start, or a sensor it touches
// neither at the start nor at the end, a little inside, so that the next step's contact begins
// there. The others stand where the step left them.
//
// A record holds the start of the step of its body in its solver position and angle. A body's
// sweep reads no other record, so each body may be swept and then handed back to its object
// before the next is swept.
class FastBodySweep {
  public:
    explicit FastBodySweep(b2World& world);
    // True when it put the body back.
    bool sweep(BodyRecord& r);

  private:
    struct Candidates : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    b2World& world_;
    b2ContactFilter* filter_;
    Candidates candidates_;
};

}  // namespace platform::physics_detail
