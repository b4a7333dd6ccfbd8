#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/current.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/display_object.hpp"
#include "platform/physics/collision_event.hpp"
#include "platform/physics/element_info.hpp"
#include "platform/physics/fixture_def.hpp"
#include "platform/physics/solver_watch.hpp"

class b2Body;

namespace platform {

enum class BodyType { Static, Dynamic, Kinematic };

// The one physics world of an engine: no gravity, a fixed step of 1/60 s, 30 pixels to the metre,
// no sleeping. The game speaks pixels, pixels per second and degrees (clockwise on screen); only
// mass and impulses are in the solver's own units (kilograms, from density times area in square
// metres, and kilogram-metres per second), so that an impulse changes the speed by
// impulse / mass metres per second, 30 pixels per second each.
//
// Bodies hang on display objects, which know nothing of them. A body stands at its object's x
// and y, in the object's parent's coordinates, so bodies that are to meet live in groups sharing
// one origin (the world's layers). Setting x, y or rotation moves the body before the next step;
// after each step moving bodies write their position (and rotation, unless fixed) back. A
// removed object loses its body before the next step; until then the body keeps the object
// alive, so the "ended" events of its contacts can still show it. Changes that create, destroy or
// rebuild contacts (adding, removing, retyping, activating, sensor switching) asked for during a
// step or while collision events are being delivered are queued and applied after the delivery,
// so a handler may remove its own body or object.
//
// Collision events are queued during the step and delivered after it, in the order the solver
// reported them: first to the listeners of each object (each sees itself as `self`), then to the
// global ones. A "began" is skipped when either object was removed meanwhile; every delivered
// "began" gets exactly one "ended", also when a body is destroyed, deactivated or retyped.
class PhysicsWorld : public FrameHook {
  public:
    static constexpr double kPixelsPerMetre = 30;
    static constexpr double kStepSeconds = 1.0 / 60.0;

    // Registers with the engine and becomes the current world. Must not outlive the engine.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& current();
    static bool hasCurrent();

    // Starts again from an empty world, as a new visit of a scene does: every body goes and the
    // solver world is made anew with the same settings, with nothing left over from the old one
    // (no pending contact, no record of what moved). Paused or running stays as it was, and so
    // do the collision listeners. Afterwards no object has a body; objects that had one are
    // still there and may be given a new one.
    //
    // Contacts end as they do when bodies are removed, except that it all happens before reset
    // returns: every contact whose "began" was delivered gets its one "ended" now (those already
    // queued first, then those of bodies whose removal was waiting, then those of the others in
    // the order the bodies were made; which side of a contact hears it first is the solver's
    // choice, as in every delivery); a "began" still waiting to be delivered is dropped, and so
    // its contact gets no "ended" either. Nothing from before the reset is delivered after it:
    // called from a collision handler, it also drops the rest of the events being delivered.
    // What the handlers of these "ended" events ask for is applied to the new world.
    void reset();

    // Paused: nothing moves and no contact begins or ends by motion; velocities are kept.
    void pause();
    void start();
    bool isPaused() const;

    // False (and nothing made) when the object is removed or already has a body. Fixtures that
    // are not valid are logged and left out, but keep their element number. A body given no
    // fixtures at all is made, meets nothing, and is logged.
    bool addBody(DisplayObject& obj, BodyType type, std::vector<FixtureDef> fixtures);
    // A body of one element the object's own size, measured as fixtures are (from the image
    // centre as it lies now, turned with the object, before scaling): a circle of its radius for
    // a circle, otherwise a box of its local bounds (width and height; for a group, the extent
    // of what it shows). The element takes its material, sensor flag and filter from
    // `material`; its shape fields are not read. False (logged) when the object has no size, and
    // as addBody.
    bool addBodyFromBounds(DisplayObject& obj, BodyType type, FixtureDef material = {});
    // Removes the body and keeps the object; false when it had none.
    bool removeBody(DisplayObject& obj);
    bool hasBody(const DisplayObject& obj) const;

    // Setters on an object without a body do nothing; getters then give 0 / false / Static.
    //
    // A retype or an activation ends the body's running contacts (their "ended" is delivered)
    // and the next step begins again those that still touch, so a handler that freezes or thaws
    // an object hears its contacts once more.
    void setBodyType(DisplayObject& obj, BodyType type);
    BodyType bodyType(const DisplayObject& obj) const;
    void setActive(DisplayObject& obj, bool active);
    bool isActive(const DisplayObject& obj) const;
    void setFixedRotation(DisplayObject& obj, bool fixed);
    bool isFixedRotation(const DisplayObject& obj) const;
    void setBullet(DisplayObject& obj, bool bullet);
    bool isBullet(const DisplayObject& obj) const;
    // Every fixture a sensor while on; off gives each fixture back its own setting.
    void setSensor(DisplayObject& obj, bool sensor);
    bool isSensor(const DisplayObject& obj) const;

    // While a change of the body waits for the end of the step or delivery (a retype inside a
    // collision handler) or the body is not made yet, velocities and impulses are kept and
    // applied once the change is made, in the order given; the velocity getters then give the
    // velocity waiting to be applied (impulses alone leave the body's present velocity).
    void setLinearVelocity(DisplayObject& obj, double vx, double vy);  // px/s
    Point linearVelocity(const DisplayObject& obj) const;
    // Impulse in kg·m/s at a point in the object's parent coordinates (pixels).
    void applyLinearImpulse(DisplayObject& obj, double ix, double iy, double px, double py);
    void setAngularVelocity(DisplayObject& obj, double degreesPerSecond);
    double angularVelocity(const DisplayObject& obj) const;
    void setLinearDamping(DisplayObject& obj, double damping);
    double linearDamping(const DisplayObject& obj) const;
    double mass(const DisplayObject& obj) const;  // kg

    // Listener ids are unique in the world; removing an unknown id does nothing. Listeners added
    // during a delivery hear the next event on.
    int addCollisionListener(DisplayObject& obj, CollisionListener fn);
    int addGlobalCollisionListener(CollisionListener fn);
    void removeCollisionListener(int id);

    // Test introspection, for the acceptance tests of enemies, bosses, props and screens.
    //
    // The number of elements of the object's body, made or left out (0 without a body).
    std::size_t elementCount(const DisplayObject& obj) const;
    // Element `number` (1-based) as given and as made; nothing without a body or such element.
    std::optional<ElementInfo> element(const DisplayObject& obj, int number) const;
    // The element of the object's body that covers (x, y), a point in the object's parent's
    // coordinates (where its x and y count): the lowest number when several do, 0 when none does
    // or the object has no body. Pure geometry at the object's present place and rotation: a
    // sensor counts, and so does a switched-off body.
    int testPoint(const DisplayObject& obj, double x, double y) const;
    // Queues a contact between element `elementA` of a and `elementB` of b as if the solver had
    // reported it: it is delivered with the frame's collision events, by the same rules (a
    // "began" skipped when an object is removed meanwhile, an "ended" only after a delivered
    // "began"), and what its handlers ask for waits until after the delivery. No solver contact
    // stands behind it, so nothing ends it but a synthetic "ended". False (logged) when either
    // object has no body, an element does not exist or was left out, or a and b are one object.
    bool simulateCollision(CollisionPhase phase, DisplayObject& a, int elementA, DisplayObject& b,
                           int elementB);

    // Every body as the solver holds it now, with its object, in the order the bodies were
    // made: what a benchmark's bare twin builds again straight in the solver. Read only.
    void forEachSolverBody(
        const std::function<void(const DisplayObject&, const b2Body&)>& visit) const;
    // Tells `watch` every change made to the solver world from now on, until it is replaced or
    // cleared (null); it must outlive that. One at a time. It is told inside the frame, so what
    // it does there counts as the frame's work.
    void watchSolver(SolverWatch* watch);

    // FrameHook: the step, the delivery of queued events, the changes asked for meanwhile.
    void step(double dtMs) override;
    void dispatchEvents() override;
    void applyDeferred() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Current<PhysicsWorld>::Installed installed_;  // last: current once whole
};

// The current world (the most recently constructed one still alive).
inline PhysicsWorld& physics() {
    return PhysicsWorld::current();
}

}  // namespace platform
