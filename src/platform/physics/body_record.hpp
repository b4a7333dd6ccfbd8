#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/physics/fixture_def.hpp"
#include "platform/physics/fixture_shape.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform::physics_detail {

struct BodyRecord;

// What a solver fixture's user data points at: its body and its element number. The serial is
// never reused, so a contact is known by its two serials even after the fixtures are gone.
struct FixtureTag {
    BodyRecord* record = nullptr;
    int element = 0;
    std::uint64_t serial = 0;
};

// One element of a body: its shape (none when it was skipped), its own sensor setting and the
// solver fixture once made.
struct Element {
    std::optional<SolverShape> shape;
    FixtureDef def;  // material, sensor flag and filter
    FixtureTag tag;
    b2Fixture* fixture = nullptr;
    // Metres: the least distance from the shape's centre to its edge, and the distance of its
    // farthest point from the body's origin (how far it must move to pass through something).
    float innerRadius = 0, outerRadius = 0;
};

struct PendingImpulse {
    double ix, iy, px, py;
};

// The world's view of one object's body. The record keeps the object alive until the body is
// destroyed, so an "ended" event can still show a removed object. `body` is null until the body
// is made (a body asked for during a step or a delivery is made after it). The wanted state
// (type, active, sensor) is applied by reconciling, at once or after the delivery.
struct BodyRecord {
    ObjPtr obj;
    b2Body* body = nullptr;
    std::vector<Element> elements;  // sized once; tags are pointed at by the solver
    BodyType type = BodyType::Static;
    bool active = true;
    bool wholeSensor = false;
    bool fixedRotation = false;
    bool bullet = false;
    std::size_t slot = 0;  // its place in the world's list of records
    bool queued = false;   // waiting in the deferred list
    bool doomed = false;   // removal asked for; the record waits in the deferred list
    // Motion for a body not made yet, or for one whose change is waiting: the solver body still
    // has its old type then, which would drop a velocity or an impulse meant for the new one.
    // Applied in the order asked for: velocities first (a velocity set later replaces the
    // impulses before it), then the impulses.
    double vx = 0, vy = 0, angularDeg = 0, damping = 0;
    bool velocityWaiting = false, angularWaiting = false;
    std::vector<PendingImpulse> impulses;
    // The object's placement as last read or written, to see what game code changed.
    double lastX = 0, lastY = 0, lastRotation = 0;
    b2Vec2 solverPosition{0, 0};
    float solverAngle = 0;

    // Whether the element is a sensor as wanted: its solver fixture is made so, and brought to
    // it whenever the record is reconciled (before every step).
    bool sensor(const Element& el) const { return wholeSensor || el.def.isSensor; }
};

}  // namespace platform::physics_detail
