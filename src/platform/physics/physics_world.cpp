#include "platform/physics/physics_world.hpp"

#include <box2d/b2_contact_manager.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/core/log.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/body_record.hpp"
#include "platform/physics/collision_dispatcher.hpp"
#include "platform/physics/contact_recorder.hpp"
#include "platform/physics/fast_bodies.hpp"
#include "platform/physics/units.hpp"

namespace platform {

using physics_detail::BodyRecord;
namespace units = physics_units;

namespace {

constinit Current<PhysicsWorld> g_world{"no physics world is running"};

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Changes made by handlers of events that changes produced, and so on: a chain this long is a
// loop in game code; what is left waits for the next frame.
constexpr int kMaxDeferredRounds = 8;
constexpr int kSweepsPerPurge = 60;

b2BodyType solverType(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
    }
    return b2_staticBody;
}

std::string nameOf(const DisplayObject& obj) {
    return obj.debugName.empty() ? std::string("an object") : "'" + obj.debugName + "'";
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Engine& e) : engine(e), world(freshWorld()) {}

    std::unique_ptr<b2World> freshWorld() {
        auto w = std::make_unique<b2World>(b2Vec2(0, 0));
        w->SetContactListener(&recorder);
        w->SetAllowSleeping(false);
        // The solver's continuous pass sweeps every moving body each step; ours sweeps only
        // those that could pass through something (FastBodySweep).
        w->SetContinuousPhysics(false);
        return w;
    }

    Engine& engine;
    physics_detail::ContactRecorder recorder;  // outlives the solver world, which calls it
    std::unique_ptr<b2World> world;
    physics_detail::CollisionDispatcher dispatcher;
    // In creation order, for a fixed order. A record taken out leaves a hole (null), so that
    // removing bodies one by one stays linear; the holes are closed up, keeping the order, once
    // they are half the list.
    std::vector<std::unique_ptr<BodyRecord>> records;
    std::size_t holes = 0;
    std::unordered_map<const DisplayObject*, BodyRecord*> byObject;
    // Changes waiting for the end of a step or a delivery, in the order they were asked for:
    // a record to bring to its wanted state, or one whose body is to be destroyed.
    struct Deferred {
        BodyRecord* reconcile = nullptr;
        std::unique_ptr<BodyRecord> destroy;
    };
    std::vector<Deferred> deferred;
    bool paused = false;
    bool delivering = false;
    std::vector<BodyRecord*> gone;  // sweepRemoved's, kept from step to step
    int sweepsSincePurge = 0;
    std::uint64_t nextSerial = 1;
    SolverWatch* watch = nullptr;

    void tell(SolverChange change, const b2Body* body = nullptr) const {
        if (watch) watch->solverChanged(change, body);
    }

    bool locked() const { return delivering || world->IsLocked(); }

    BodyRecord* find(const DisplayObject& obj) const {
        auto it = byObject.find(&obj);
        return it == byObject.end() ? nullptr : it->second;
    }

    void keep(std::unique_ptr<BodyRecord> rec) {
        rec->slot = records.size();
        byObject[rec->obj.get()] = rec.get();
        records.push_back(std::move(rec));
    }

    std::unique_ptr<BodyRecord> detach(BodyRecord* rec) {
        byObject.erase(rec->obj.get());
        std::unique_ptr<BodyRecord> owned = std::move(records[rec->slot]);
        if (++holes * 2 > records.size()) {
            std::erase(records, nullptr);
            for (std::size_t i = 0; i < records.size(); ++i) records[i]->slot = i;
            holes = 0;
        }
        return owned;
    }

    // Box2D keeps every proxy made or moved since its last step in a move buffer, and taking a
    // proxy out (destroying or switching off a body) searches that buffer. With no step in
    // between, as when a scene is built and cleared while paused, every removal would scan all
    // that was made before it, and the buffer would only grow. Pairing the buffered proxies
    // empties it. The contacts this makes do not touch yet, so nothing begins or ends before
    // the next step finds them touching, exactly as it would have found them itself.
    void emptyMoveBuffer() {
        const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
        tell(SolverChange::Paired);
    }

    void destroySolverBody(BodyRecord& rec) {
        if (!rec.body) return;
        emptyMoveBuffer();
        tell(SolverChange::Going, rec.body);
        world->DestroyBody(rec.body);  // queues the "ended" of its contacts
        rec.body = nullptr;
        for (auto& el : rec.elements) el.fixture = nullptr;
    }

    void reconcile(BodyRecord& rec) {
        if (!locked()) {
            applyNow(rec);
        } else if (!rec.queued) {
            rec.queued = true;
            deferred.push_back({&rec, nullptr});
        }
    }

    void destroy(std::unique_ptr<BodyRecord> rec) {
        rec->doomed = true;
        if (locked()) {
            deferred.push_back({nullptr, std::move(rec)});
            return;
        }
        // A change still waiting from a chain of handlers that outran the frame would point at
        // the record freed here.
        if (rec->queued) {
            std::erase_if(deferred,
                          [r = rec.get()](const Deferred& d) { return d.reconcile == r; });
        }
        destroySolverBody(*rec);
    }

    void applyNow(BodyRecord& rec) {
        rec.queued = false;
        if (rec.doomed) return;
        if (!rec.body) {
            make(rec);
            return;
        }
        if (rec.body->GetType() != solverType(rec.type)) {
            rec.body->SetType(solverType(rec.type));
            tell(SolverChange::Retyped, rec.body);
        }
        if (rec.body->IsEnabled() != rec.active) {
            if (!rec.active) emptyMoveBuffer();
            rec.body->SetEnabled(rec.active);
            tell(SolverChange::Enabled, rec.body);
        }
        bool sensors = false;
        for (auto& el : rec.elements) {
            const bool want = rec.sensor(el);
            if (el.fixture && el.fixture->IsSensor() != want) {
                el.fixture->SetSensor(want);
                sensors = true;
            }
        }
        if (sensors) tell(SolverChange::Sensors, rec.body);
        if (applyWaitingMotion(rec)) tell(SolverChange::Motion, rec.body);
    }

    // What was asked of the body while it waited, now that it is what it was meant to be; false
    // when nothing was.
    static bool applyWaitingMotion(BodyRecord& rec) {
        const bool any = rec.velocityWaiting || rec.angularWaiting || !rec.impulses.empty();
        if (rec.velocityWaiting) rec.body->SetLinearVelocity(units::metres(rec.vx, rec.vy));
        if (rec.angularWaiting) rec.body->SetAngularVelocity(units::radians(rec.angularDeg));
        rec.velocityWaiting = rec.angularWaiting = false;
        for (const auto& i : rec.impulses) {
            rec.body->ApplyLinearImpulse(b2Vec2(static_cast<float>(i.ix), static_cast<float>(i.iy)),
                                         units::metres(i.px, i.py), true);
        }
        rec.impulses.clear();
        return any;
    }

    // A body not made yet, or one whose change waits for the end of the step or delivery.
    static bool waiting(const BodyRecord& rec) { return !rec.body || rec.queued; }

    void make(BodyRecord& rec) {
        DisplayObject& o = *rec.obj;
        b2BodyDef def;
        def.type = solverType(rec.type);
        if (units::finite(o.x, o.y, o.rotation)) {
            def.position = units::metres(o.x, o.y);
            def.angle = units::radians(o.rotation);
        } else {
            log("Physics: ", nameOf(o), " has no valid position; its body starts at (0, 0)");
        }
        def.enabled = rec.active;
        def.fixedRotation = rec.fixedRotation;
        def.bullet = rec.bullet;
        def.allowSleep = false;
        def.linearVelocity = units::metres(rec.vx, rec.vy);
        def.angularVelocity = units::radians(rec.angularDeg);
        def.linearDamping = static_cast<float>(rec.damping);
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
        rec.body = world->CreateBody(&def);
        for (auto& el : rec.elements) {
            if (!el.shape) continue;
            b2FixtureDef fd;
            fd.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, *el.shape);
            fd.density = static_cast<float>(el.def.density);
            fd.friction = static_cast<float>(el.def.friction);
            fd.restitution = static_cast<float>(el.def.bounce);
            fd.isSensor = rec.sensor(el);
            fd.filter.categoryBits = el.def.filter.categoryBits;
            fd.filter.maskBits = el.def.filter.maskBits;
            fd.filter.groupIndex = el.def.filter.groupIndex;
            fd.userData.pointer = reinterpret_cast<uintptr_t>(&el.tag);
            el.fixture = rec.body->CreateFixture(&fd);
        }
        applyWaitingMotion(rec);
        tell(SolverChange::Made, rec.body);
        noteSolverPlacement(rec);
    }

    // Remembers where the object and its body stand now, to tell later who moved.
    static void noteSolverPlacement(BodyRecord& rec) {
        rec.lastX = rec.obj->x;
        rec.lastY = rec.obj->y;
        rec.lastRotation = rec.obj->rotation;
        rec.solverPosition = rec.body->GetPosition();
        rec.solverAngle = rec.body->GetAngle();
    }

    void flushDeferred() {
        while (!deferred.empty()) {
            auto batch = std::move(deferred);
            deferred.clear();
            for (auto& d : batch) {
                if (d.reconcile) applyNow(*d.reconcile);
                if (d.destroy) destroySolverBody(*d.destroy);
            }
        }
    }

    void sweepRemoved() {
        gone.clear();
        for (auto& r : records) {
            if (r && r->obj->isRemoved()) gone.push_back(r.get());
        }
        for (BodyRecord* r : gone) {
            dispatcher.forget(*r->obj);
            destroy(detach(r));
        }
        // The listeners of removed objects that had no body go now and then.
        if (++sweepsSincePurge >= kSweepsPerPurge) {
            dispatcher.purge();
            sweepsSincePurge = 0;
        }
    }

    void deliverQueued() {
        auto batch = std::move(recorder.queue());
        recorder.queue().clear();
        struct Guard {
            bool& flag;
            bool before;
            ~Guard() { flag = before; }
        } guard{delivering, delivering};
        delivering = true;
        const std::uint64_t generation = dispatcher.generation();
        for (const auto& c : batch) {
            if (dispatcher.generation() != generation) break;  // a handler reset the world
            dispatcher.deliver(c);
        }
    }

    void reset() {
        // A "began" nobody has heard is never delivered, and so its contact gets no "ended".
        std::erase_if(recorder.queue(), [](const physics_detail::QueuedContact& c) {
            return c.phase == CollisionPhase::Began;
        });
        // Bodies whose destruction was waiting, then all the others in the order they were
        // made: their contacts end as removing them ends them.
        auto waiting = std::move(deferred);
        deferred.clear();
        for (auto& d : waiting) {
            if (d.destroy) destroySolverBody(*d.destroy);
        }
        auto dropped = std::move(records);
        records.clear();
        holes = 0;
        byObject.clear();
        for (auto& r : dropped) {
            if (!r) continue;
            r->doomed = true;
            destroySolverBody(*r);
        }
        // Their handlers may add bodies: those wait in `deferred` for the new world.
        deliverQueued();
        recorder.queue().clear();
        dispatcher.startOver();
        dispatcher.purge();
        world = freshWorld();
        tell(SolverChange::Fresh);
        if (!delivering) flushDeferred();
    }

    // The object itself, or nothing (logged) when it cannot be given a body.
    ObjPtr bodyCandidate(DisplayObject& obj) const {
        if (obj.isRemoved()) {
            log("Physics: no body for ", nameOf(obj), ": it is removed");
            return nullptr;
        }
        if (find(obj)) {
            log("Physics: ", nameOf(obj), " already has a body");
            return nullptr;
        }
        ObjPtr self = obj.weak_from_this().lock();
        if (!self) log("Physics: no body for ", nameOf(obj), ": it is not held by a group");
        return self;
    }

    // Game code moved or turned the object since we last looked: take the body along.
    void syncIn() {
        for (auto& r : records) {
            if (!r || !r->body) continue;
            DisplayObject& o = *r->obj;
            if (o.x == r->lastX && o.y == r->lastY && o.rotation == r->lastRotation) continue;
            if (!units::finite(o.x, o.y, o.rotation)) {
                logOnce("physics-nan-position",
                        "Physics: an object was placed at a position that is not a number; its "
                        "body stays where it was");
                continue;
            }
            r->body->SetTransform(units::metres(o.x, o.y), units::radians(o.rotation));
            tell(SolverChange::Placed, r->body);
            noteSolverPlacement(*r);
        }
    }

    // Moving bodies that could have passed through something are swept along their step, then
    // hand their placement back to their objects: one pass, as each record is reached once. A
    // body that did not move leaves the object's exact values alone.
    void sweepAndWriteBack() {
        physics_detail::FastBodySweep fast(*world);
        for (auto& r : records) {
            b2Body* b = r ? r->body : nullptr;
            if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
            if (fast.sweep(*r)) tell(SolverChange::Placed, b);
            DisplayObject& o = *r->obj;
            const b2Vec2& p = b->GetPosition();
            if (p.x != r->solverPosition.x || p.y != r->solverPosition.y) {
                o.x = units::pixels(p.x);
                o.y = units::pixels(p.y);
            }
            if (!r->fixedRotation && b->GetAngle() != r->solverAngle) {
                o.rotation = units::degrees(b->GetAngle());
            }
            noteSolverPlacement(*r);
        }
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<Impl>(engine)), installed_(g_world, *this) {
    engine.addFrameHook(this);
}

PhysicsWorld::~PhysicsWorld() {
    impl_->engine.removeFrameHook(this);
}

PhysicsWorld& PhysicsWorld::current() {
    return g_world.get();
}

bool PhysicsWorld::hasCurrent() {
    return g_world.has();
}

void PhysicsWorld::reset() {
    // Only the contact recorder runs inside a step, and it changes nothing.
    if (impl_->world->IsLocked()) throw std::logic_error("the physics world was reset mid-step");
    impl_->reset();
}

void PhysicsWorld::pause() {
    impl_->paused = true;
}
void PhysicsWorld::start() {
    impl_->paused = false;
}
bool PhysicsWorld::isPaused() const {
    return impl_->paused;
}

bool PhysicsWorld::addBody(DisplayObject& obj, BodyType type, std::vector<FixtureDef> fixtures) {
    ObjPtr self = impl_->bodyCandidate(obj);
    if (!self) return false;
    if (fixtures.empty()) {
        log("Physics: ", nameOf(obj), " was given a body without elements; it meets nothing");
    }
    auto rec = std::make_unique<BodyRecord>();
    rec->obj = self;
    rec->type = type;
    // Fixtures are measured from the image's centre as it lies now; later anchor changes move
    // only the image.
    Point origin{0, 0};
    if (obj.kind() != ObjectKind::Group) {
        origin = {(0.5 - obj.anchorX) * obj.width, (0.5 - obj.anchorY) * obj.height};
    }
    rec->elements.resize(fixtures.size());
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        auto& el = rec->elements[i];
        auto made = physics_detail::makeSolverShape(fixtures[i], origin);
        if (!made.shape) {
            log("Physics: element ", i + 1, " of ", nameOf(obj), " left out: ", made.problem);
        } else if (!made.note.empty()) {
            log("Physics: element ", i + 1, " of ", nameOf(obj), ": ", made.note);
        }
        el.shape = std::move(made.shape);
        physics_detail::measureReach(el);
        el.def = std::move(fixtures[i]);
        el.def.vertices.clear();
        el.tag = {rec.get(), static_cast<int>(i + 1), impl_->nextSerial++};
    }
    BodyRecord& r = *rec;
    impl_->keep(std::move(rec));
    impl_->reconcile(r);
    return true;
}

bool PhysicsWorld::addBodyFromBounds(DisplayObject& obj, BodyType type, FixtureDef material) {
    if (!impl_->bodyCandidate(obj)) return false;
    const double slopPx = b2_linearSlop * units::kPixelsPerMetre;
    const Bounds b = obj.localBounds();
    // addBody measures from the image centre; a group has none and measures from its origin.
    Point origin{0, 0};
    if (obj.kind() != ObjectKind::Group) {
        origin = {(0.5 - obj.anchorX) * obj.width, (0.5 - obj.anchorY) * obj.height};
    }
    const double cx = (b.xMin + b.xMax) / 2 - origin.x, cy = (b.yMin + b.yMax) / 2 - origin.y;
    FixtureDef f = std::move(material);
    f.vertices.clear();
    f.angle = 0;
    if (obj.kind() == ObjectKind::Circle) {
        f.shape = FixtureShape::Circle;
        f.radius = static_cast<const Circle&>(obj).radius;
    } else {
        f.shape = FixtureShape::Box;
        f.width = b.width();
        f.height = b.height();
    }
    f.x = cx;
    f.y = cy;
    const bool sized =
        f.shape == FixtureShape::Circle
            ? units::finite(f.radius) && f.radius > 0
            : units::finite(f.width, f.height) && f.width >= slopPx && f.height >= slopPx;
    if (b.empty() || !sized || !units::finite(cx, cy)) {
        log("Physics: no body for ", nameOf(obj), ": it has no size");
        return false;
    }
    return addBody(obj, type, {std::move(f)});
}

bool PhysicsWorld::removeBody(DisplayObject& obj) {
    BodyRecord* rec = impl_->find(obj);
    if (!rec) return false;
    impl_->destroy(impl_->detach(rec));
    return true;
}

void PhysicsWorld::forEachSolverBody(
    const std::function<void(const DisplayObject&, const b2Body&)>& visit) const {
    for (const auto& r : impl_->records) {
        if (r && r->body) visit(*r->obj, *r->body);
    }
}

void PhysicsWorld::watchSolver(SolverWatch* watch) {
    impl_->watch = watch;
}

bool PhysicsWorld::hasBody(const DisplayObject& obj) const {
    return impl_->find(obj) != nullptr;
}

void PhysicsWorld::setBodyType(DisplayObject& obj, BodyType type) {
    if (BodyRecord* r = impl_->find(obj)) {
        r->type = type;
        impl_->reconcile(*r);
    }
}

BodyType PhysicsWorld::bodyType(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r ? r->type : BodyType::Static;
}

void PhysicsWorld::setActive(DisplayObject& obj, bool active) {
    if (BodyRecord* r = impl_->find(obj)) {
        r->active = active;
        impl_->reconcile(*r);
    }
}

bool PhysicsWorld::isActive(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r && r->active;
}

void PhysicsWorld::setFixedRotation(DisplayObject& obj, bool fixed) {
    if (BodyRecord* r = impl_->find(obj)) {
        r->fixedRotation = fixed;
        if (r->body) {
            r->body->SetFixedRotation(fixed);
            impl_->tell(SolverChange::FixedRotation, r->body);
        }
    }
}

bool PhysicsWorld::isFixedRotation(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r && r->fixedRotation;
}

void PhysicsWorld::setBullet(DisplayObject& obj, bool bullet) {
    if (BodyRecord* r = impl_->find(obj)) {
        r->bullet = bullet;
        if (r->body) {
            r->body->SetBullet(bullet);
            impl_->tell(SolverChange::Bullet, r->body);
        }
    }
}

bool PhysicsWorld::isBullet(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r && r->bullet;
}

void PhysicsWorld::setSensor(DisplayObject& obj, bool sensor) {
    if (BodyRecord* r = impl_->find(obj)) {
        r->wholeSensor = sensor;
        impl_->reconcile(*r);
    }
}

bool PhysicsWorld::isSensor(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r && r->wholeSensor;
}

void PhysicsWorld::setLinearVelocity(DisplayObject& obj, double vx, double vy) {
    BodyRecord* r = impl_->find(obj);
    if (!r) return;
    if (!units::finite(vx, vy)) {
        log("Physics: velocity for ", nameOf(obj), " is not a number; ignored");
        return;
    }
    if (Impl::waiting(*r)) {
        r->vx = vx;
        r->vy = vy;
        r->velocityWaiting = true;
        r->impulses.clear();  // as on a live body: the velocity replaces what they would add
    } else {
        r->body->SetLinearVelocity(units::metres(vx, vy));
        impl_->tell(SolverChange::Motion, r->body);
    }
}

Point PhysicsWorld::linearVelocity(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    if (!r) return {0, 0};
    if (!r->body || r->velocityWaiting) return {r->vx, r->vy};
    const b2Vec2& v = r->body->GetLinearVelocity();
    return {units::pixels(v.x), units::pixels(v.y)};
}

void PhysicsWorld::applyLinearImpulse(DisplayObject& obj, double ix, double iy, double px,
                                      double py) {
    BodyRecord* r = impl_->find(obj);
    if (!r) return;
    if (!units::finite(ix, iy) || !units::finite(px, py)) {
        log("Physics: impulse on ", nameOf(obj), " is not a number; ignored");
        return;
    }
    if (Impl::waiting(*r)) {
        r->impulses.push_back({ix, iy, px, py});
    } else {
        r->body->ApplyLinearImpulse(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)),
                                    units::metres(px, py), true);
        impl_->tell(SolverChange::Motion, r->body);
    }
}

void PhysicsWorld::setAngularVelocity(DisplayObject& obj, double degreesPerSecond) {
    BodyRecord* r = impl_->find(obj);
    if (!r || !units::finite(degreesPerSecond)) return;
    if (Impl::waiting(*r)) {
        r->angularDeg = degreesPerSecond;
        r->angularWaiting = true;
    } else {
        r->body->SetAngularVelocity(units::radians(degreesPerSecond));
        impl_->tell(SolverChange::Motion, r->body);
    }
}

double PhysicsWorld::angularVelocity(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    if (!r) return 0;
    if (!r->body || r->angularWaiting) return r->angularDeg;
    return units::degrees(r->body->GetAngularVelocity());
}

void PhysicsWorld::setLinearDamping(DisplayObject& obj, double damping) {
    BodyRecord* r = impl_->find(obj);
    if (!r || !units::finite(damping)) return;
    r->damping = damping;
    if (r->body) {
        r->body->SetLinearDamping(static_cast<float>(damping));
        impl_->tell(SolverChange::Damping, r->body);
    }
}

double PhysicsWorld::linearDamping(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r ? r->damping : 0;
}

double PhysicsWorld::mass(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r && r->body ? r->body->GetMass() : 0;
}

int PhysicsWorld::addCollisionListener(DisplayObject& obj, CollisionListener fn) {
    return impl_->dispatcher.add(obj, std::move(fn));
}

int PhysicsWorld::addGlobalCollisionListener(CollisionListener fn) {
    return impl_->dispatcher.addGlobal(std::move(fn));
}

void PhysicsWorld::removeCollisionListener(int id) {
    impl_->dispatcher.remove(id);
}

std::size_t PhysicsWorld::elementCount(const DisplayObject& obj) const {
    const BodyRecord* r = impl_->find(obj);
    return r ? r->elements.size() : 0;
}

namespace {

Point pixelsOf(const b2Vec2& m) {
    return {units::pixels(m.x), units::pixels(m.y)};
}

ElementInfo describeElement(const BodyRecord& rec, const physics_detail::Element& el) {
    const FixtureDef& d = el.def;
    ElementInfo info{.number = el.tag.element,
                     .made = el.shape.has_value(),
                     .shape = d.shape,
                     .radius = d.radius,
                     .width = d.width,
                     .height = d.height,
                     .angle = d.angle,
                     .isSensor = d.isSensor,
                     .effectiveSensor = rec.sensor(el),
                     .filter = d.filter,
                     .density = d.density,
                     .friction = d.friction,
                     .bounce = d.bounce};
    if (d.shape == FixtureShape::Circle) info.width = info.height = 2 * d.radius;
    if (!el.shape) return info;
    if (const auto* c = std::get_if<b2CircleShape>(&*el.shape)) {
        const Point centre = pixelsOf(c->m_p);
        info.x = centre.x;
        info.y = centre.y;
        return info;
    }
    const auto& poly = std::get<b2PolygonShape>(*el.shape);
    Bounds extent;
    for (int i = 0; i < poly.m_count; ++i) {
        info.vertices.push_back(pixelsOf(poly.m_vertices[i]));
        extent.add(info.vertices.back().x, info.vertices.back().y);
    }
    if (d.shape == FixtureShape::Box) {
        const Point centre = pixelsOf(poly.m_centroid);
        info.x = centre.x;
        info.y = centre.y;
    } else {
        info.width = extent.width();
        info.height = extent.height();
        info.x = (extent.xMin + extent.xMax) / 2;
        info.y = (extent.yMin + extent.yMax) / 2;
    }
    return info;
}

}  // namespace

std::optional<ElementInfo> PhysicsWorld::element(const DisplayObject& obj, int number) const {
    const BodyRecord* r = impl_->find(obj);
    if (!r || number < 1 || number > static_cast<int>(r->elements.size())) return std::nullopt;
    return describeElement(*r, r->elements[number - 1]);
}

int PhysicsWorld::testPoint(const DisplayObject& obj, double x, double y) const {
    const BodyRecord* r = impl_->find(obj);
    if (!r || !units::finite(x, y) || !units::finite(obj.x, obj.y, obj.rotation)) return 0;
    const b2Transform at(units::metres(obj.x, obj.y), b2Rot(units::radians(obj.rotation)));
    const b2Vec2 p = units::metres(x, y);
    for (const auto& el : r->elements) {
        if (!el.shape) continue;
        bool hit = std::visit([&](const auto& s) { return s.TestPoint(at, p); }, *el.shape);
        if (hit) return el.tag.element;
    }
    return 0;
}

bool PhysicsWorld::simulateCollision(CollisionPhase phase, DisplayObject& a, int elementA,
                                     DisplayObject& b, int elementB) {
    auto side = [&](DisplayObject& o, int number) -> const physics_detail::Element* {
        const BodyRecord* r = impl_->find(o);
        if (!r) {
            log("Physics: no synthetic contact: ", nameOf(o), " has no body");
            return nullptr;
        }
        if (number < 1 || number > static_cast<int>(r->elements.size())) {
            log("Physics: no synthetic contact: ", nameOf(o), " has no element ", number);
            return nullptr;
        }
        const auto& el = r->elements[number - 1];
        if (!el.shape) {
            log("Physics: no synthetic contact: element ", number, " of ", nameOf(o),
                " was left out");
            return nullptr;
        }
        return &el;
    };
    if (&a == &b) {
        log("Physics: no synthetic contact: ", nameOf(a), " does not meet itself");
        return false;
    }
    const auto* ea = side(a, elementA);
    const auto* eb = ea ? side(b, elementB) : nullptr;
    if (!ea || !eb) return false;
    impl_->recorder.queue().push_back({phase, ea->tag.record->obj, eb->tag.record->obj, elementA,
                                       elementB, ea->tag.serial, eb->tag.serial});
    return true;
}

void PhysicsWorld::step(double /*dtMs*/) {
    impl_->flushDeferred();
    impl_->sweepRemoved();
    if (impl_->paused) return;
    impl_->syncIn();
    impl_->world->Step(static_cast<float>(kStepSeconds), kVelocityIterations, kPositionIterations);
    impl_->tell(SolverChange::Stepped);
    impl_->sweepAndWriteBack();
}

void PhysicsWorld::dispatchEvents() {
    impl_->deliverQueued();
}

void PhysicsWorld::applyDeferred() {
    // Applying changes can end contacts (a destroyed or retyped body); their events are
    // delivered now, and whatever those handlers ask for is applied in the next round.
    for (int round = 0; round < kMaxDeferredRounds; ++round) {
        impl_->flushDeferred();
        impl_->sweepRemoved();
        if (impl_->recorder.queue().empty()) return;
        impl_->deliverQueued();
    }
}

}  // namespace platform
