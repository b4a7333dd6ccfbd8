/*
 * Turns a solver contact into a queue entry through the tags its fixtures carry.
 */
#include "platform/physics/contact_recorder.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/body_record.hpp"

namespace platform::physics_detail {

void ContactRecorder::record(CollisionPhase phase, b2Contact* contact) {
    auto* ta = reinterpret_cast<const FixtureTag*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* tb = reinterpret_cast<const FixtureTag*>(contact->GetFixtureB()->GetUserData().pointer);
    if (!ta || !tb) return;
    // Objects, element numbers and serials are copied now, because the fixtures may be destroyed
    // before delivery.
    queue_.push_back({phase, ta->record->obj, tb->record->obj, ta->element, tb->element, ta->serial,
                      tb->serial});
}

}  // namespace platform::physics_detail
