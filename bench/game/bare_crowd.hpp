#pragma once
// The crowd benchmark's bare twin: the fight's bodies straight through Box2D, without the game.
//
// It keeps a solver world of its own with the engine's settings (no gravity, no sleeping, none of
// the solver's continuous pass) and a contact listener that counts what begins and ends, as any
// game needs to hear its contacts. It watches the engine's solver world from the fight's first
// frame (platform::SolverWatch) and does to its own, call for call and in the same order, what
// the engine did to that one: every body made with its type, place, motion, flags and fixtures
// (shape, material, sensor flag, filter), shots and blows made during the fight among them; every
// body destroyed, retyped, switched, placed by hand or given a speed; every pairing of moved
// proxies; every step. So it steps the same bodies with the same contacts to the same places, and
// has no game to run: what the engine and the game add to that is what the benchmark shows.
//
// What it reads of the engine's bodies is taken down as it happens and replayed in its own frame
// (`frame`, one step and the changes before it), which the benchmark times. Taking it down is
// done inside the engine's frame, a few stores a change, and charged to the engine's side.
//
// Whether it did the engine's work is checked at each of its steps: as many bodies and contacts
// as the engine's world had after its step, and every body exactly where the engine's stood
// (`drift` is the farthest any was, in pixels). A twin that did other work says so (`otherWork`),
// and the benchmark then gives no ratio.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "busy_screen.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/solver_watch.hpp"

namespace bench_support {

class BareCrowd : public platform::SolverWatch, public b2ContactListener {
  public:
    explicit BareCrowd(platform::PhysicsWorld& physics) : physics_(physics) {
        fresh();
        physics.watchSolver(this);
    }
    ~BareCrowd() override { physics_.watchSolver(nullptr); }
    BareCrowd(const BareCrowd&) = delete;
    BareCrowd& operator=(const BareCrowd&) = delete;

    // Until then the twin steps as soon as the engine has, inside the engine's frame (the
    // fight's warm-up); from then on only in `frame`.
    void startTiming() {
        following_ = false;
        steps_ = placed_ = made_ = events_ = 0;
    }

    // The twin's frame for the engine's next step: the changes the engine made before it, then
    // the step itself; what the benchmark times. (Kept a call of its own, so that an instruction
    // count finds it.) `check` after it, untimed, compares it with the engine's.
    [[gnu::noinline]] void frame() {
        if (stepsWaiting_ == 0) {
            ++unmatched_;
            return;
        }
        for (;;) {
            const Op op = ops_.front();
            ops_.pop_front();
            if (op.change == platform::SolverChange::Stepped) break;
            replay(op);
        }
        --stepsWaiting_;
        world_->Step(static_cast<float>(platform::PhysicsWorld::kStepSeconds), 8, 3);
        ++steps_;
        ++checksWaiting_;
    }
    // Whether the twin's last steps left as many bodies and contacts as the engine's did, and
    // (at sampled steps) every body where the engine's stood.
    void check() {
        for (; checksWaiting_ > 0; --checksWaiting_) checkStep();
    }
    // Steps the twin for engine steps it has not had (a frame the fight counts as held in which
    // the engine's physics ran all the same).
    void catchUp() {
        while (stepsWaiting_ > 0) {
            frame();
            check();
        }
    }

    int bodies() const { return world_->GetBodyCount(); }
    int contacts() const { return world_->GetContactCount(); }
    double perStep(long n) const { return steps_ > 0 ? static_cast<double>(n) / steps_ : 0; }
    double placedPerStep() const { return perStep(placed_); }
    double madePerStep() const { return perStep(made_); }
    double contactEventsPerStep() const { return perStep(events_); }
    double drift() const { return drift_; }
    // Frames the benchmark timed as running in which the engine's physics did not step.
    long unmatched() const { return unmatched_; }
    // Empty while the twin did the engine's work; else what differed first.
    const std::string& otherWork() const { return otherWork_; }

    void BeginContact(b2Contact*) override { ++events_; }
    void EndContact(b2Contact*) override { ++events_; }

    void solverChanged(platform::SolverChange change, const b2Body* body) override {
        using platform::SolverChange;
        Op op{change, body};
        switch (change) {
            case SolverChange::Made:
                op.n = static_cast<std::uint32_t>(made(*body));
                break;
            case SolverChange::Placed:
                op.v = body->GetPosition();
                op.f = body->GetAngle();
                break;
            case SolverChange::Motion:
                op.v = body->GetLinearVelocity();
                op.f = body->GetAngularVelocity();
                break;
            case SolverChange::Retyped:
                op.n = static_cast<std::uint32_t>(body->GetType());
                break;
            case SolverChange::Enabled:
                op.n = body->IsEnabled();
                break;
            case SolverChange::Sensors: {
                std::uint32_t bit = 1;
                for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), bit <<= 1) {
                    if (f->IsSensor()) op.n |= bit;
                }
                break;
            }
            case SolverChange::FixedRotation:
                op.n = body->IsFixedRotation();
                break;
            case SolverChange::Bullet:
                op.n = body->IsBullet();
                break;
            case SolverChange::Damping:
                op.f = body->GetLinearDamping();
                break;
            case SolverChange::Stepped:
                noteEngineStep();
                ++stepsWaiting_;
                break;
            case SolverChange::Going:
            case SolverChange::Paired:
            case SolverChange::Fresh:
                break;
        }
        if (change == SolverChange::Made || change == SolverChange::Fresh) {
            theirWorld_ = body ? body->GetWorld() : nullptr;
        }
        ops_.push_back(op);
        if (following_ && change == SolverChange::Stepped) {
            frame();
            check();
        }
    }

  private:
    using Shape = std::variant<b2CircleShape, b2PolygonShape>;
    struct FixtureCopy {
        Shape shape;
        b2FixtureDef def;  // all but the shape
    };
    struct BodyCopy {
        b2BodyDef def;
        std::vector<FixtureCopy> fixtures;  // in the order they were made
    };
    // One change, with what it set.
    struct Op {
        platform::SolverChange change;
        const b2Body* theirs;
        b2Vec2 v{0, 0};
        float f = 0;
        std::uint32_t n = 0;
    };

    // The body as the engine made it, taken down to be made again.
    std::size_t made(const b2Body& from) {
        BodyCopy c;
        c.def.type = from.GetType();
        c.def.position = from.GetPosition();
        c.def.angle = from.GetAngle();
        c.def.linearDamping = from.GetLinearDamping();
        c.def.angularDamping = from.GetAngularDamping();
        c.def.allowSleep = false;
        c.def.fixedRotation = from.IsFixedRotation();
        c.def.bullet = from.IsBullet();
        c.def.enabled = from.IsEnabled();
        c.def.gravityScale = from.GetGravityScale();
        // The solver keeps the newest fixture first.
        std::vector<const b2Fixture*> list;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) list.push_back(f);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const b2Fixture& f = **it;
            FixtureCopy fc;
            if (f.GetType() == b2Shape::e_circle) {
                fc.shape = *static_cast<const b2CircleShape*>(f.GetShape());
            } else if (f.GetType() == b2Shape::e_polygon) {
                fc.shape = *static_cast<const b2PolygonShape*>(f.GetShape());
            } else if (otherWork_.empty()) {
                otherWork_ = "a body has a shape the twin does not copy";
            }
            fc.def.density = f.GetDensity();
            fc.def.friction = f.GetFriction();
            fc.def.restitution = f.GetRestitution();
            fc.def.restitutionThreshold = f.GetRestitutionThreshold();
            fc.def.isSensor = f.IsSensor();
            fc.def.filter = f.GetFilterData();
            c.fixtures.push_back(std::move(fc));
        }
        // Its motion as it stands once made, set after its fixtures, as the engine sets it.
        Op motion{platform::SolverChange::Motion, &from, from.GetLinearVelocity(),
                  from.GetAngularVelocity()};
        copies_.push_back(std::move(c));
        madeMotion_.push_back(motion);
        return copies_.size() - 1;
    }

    void replay(const Op& op) {
        using platform::SolverChange;
        if (op.change == SolverChange::Fresh) {
            fresh();
            return;
        }
        if (op.change == SolverChange::Paired) {
            const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
            return;
        }
        if (op.change == SolverChange::Made) {
            const BodyCopy& c = copies_[op.n];
            b2Body* b = world_->CreateBody(&c.def);
            for (const FixtureCopy& f : c.fixtures) {
                b2FixtureDef fd = f.def;
                fd.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, f.shape);
                b->CreateFixture(&fd);
            }
            const Op& m = madeMotion_[op.n];
            b->SetLinearVelocity(m.v);
            b->SetAngularVelocity(m.f);
            ours_[op.theirs] = b;
            ++made_;
            return;
        }
        auto it = ours_.find(op.theirs);
        if (it == ours_.end()) {
            if (otherWork_.empty())
                otherWork_ = "the engine changed a body the twin never saw made";
            return;
        }
        b2Body& b = *it->second;
        switch (op.change) {
            case SolverChange::Going:
                world_->DestroyBody(&b);
                ours_.erase(it);
                break;
            case SolverChange::Placed:
                b.SetTransform(op.v, op.f);
                ++placed_;
                break;
            case SolverChange::Motion:
                b.SetLinearVelocity(op.v);
                b.SetAngularVelocity(op.f);
                break;
            case SolverChange::Retyped:
                b.SetType(static_cast<b2BodyType>(op.n));
                break;
            case SolverChange::Enabled:
                b.SetEnabled(op.n != 0);
                break;
            case SolverChange::Sensors: {
                std::uint32_t bit = 1;
                for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext(), bit <<= 1) {
                    f->SetSensor((op.n & bit) != 0);
                }
                break;
            }
            case SolverChange::FixedRotation:
                b.SetFixedRotation(op.n != 0);
                break;
            case SolverChange::Bullet:
                b.SetBullet(op.n != 0);
                break;
            case SolverChange::Damping:
                b.SetLinearDamping(op.f);
                break;
            default:
                break;
        }
    }

    void fresh() {
        ours_.clear();
        world_ = std::make_unique<b2World>(b2Vec2(0, 0));
        world_->SetAllowSleeping(false);
        world_->SetContinuousPhysics(false);
        world_->SetContactListener(this);
    }

    // Where the engine's bodies stand after its step (read before its own sweep moves any). The
    // counts are taken at every step, the places at every `kPlacesEvery`th: reading them is done
    // inside the engine's frame and is neither side's work. A twin that went astray stays astray,
    // so a sample finds it.
    static constexpr long kPlacesEvery = 8;
    void noteEngineStep() {
        Snapshot s;
        if (theirWorld_) {
            s.bodies = theirWorld_->GetBodyCount();
            s.contacts = theirWorld_->GetContactCount();
            if (engineSteps_ % kPlacesEvery == 0) {
                s.places.reserve(static_cast<std::size_t>(s.bodies));
                for (const b2Body* b = theirWorld_->GetBodyList(); b; b = b->GetNext()) {
                    s.places.push_back(b->GetPosition());
                }
            }
        }
        ++engineSteps_;
        snapshots_.push_back(std::move(s));
    }

    void checkStep() {
        const Snapshot s = std::move(snapshots_.front());
        snapshots_.pop_front();
        if (!otherWork_.empty()) return;
        const std::string at = " at step " + std::to_string(++totalSteps_);
        if (world_->GetBodyCount() != s.bodies) {
            otherWork_ = "the twin stepped " + std::to_string(world_->GetBodyCount()) +
                         " bodies where the engine stepped " + std::to_string(s.bodies) + at;
            return;
        }
        if (world_->GetContactCount() != s.contacts) {
            otherWork_ = "the twin had " + std::to_string(world_->GetContactCount()) +
                         " contacts where the engine had " + std::to_string(s.contacts) + at;
            return;
        }
        if (s.places.empty()) return;
        std::size_t i = 0;
        for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext(), ++i) {
            const b2Vec2 gap = b->GetPosition() - s.places[i];
            drift_ = std::max(drift_, static_cast<double>(gap.Length()) *
                                          platform::PhysicsWorld::kPixelsPerMetre);
        }
        if (drift_ > 0) {
            otherWork_ = "a body of the twin stood " + std::to_string(drift_) +
                         " px from the engine's after the same step" + at;
        }
    }

    struct Snapshot {
        int bodies = 0, contacts = 0;
        std::vector<b2Vec2> places;  // in the solver's order of its bodies
    };

    platform::PhysicsWorld& physics_;
    std::unique_ptr<b2World> world_;
    const b2World* theirWorld_ = nullptr;
    std::unordered_map<const b2Body*, b2Body*> ours_;
    std::deque<Op> ops_;
    std::deque<Snapshot> snapshots_;
    std::vector<BodyCopy> copies_;
    std::vector<Op> madeMotion_;
    bool following_ = true;
    long stepsWaiting_ = 0, checksWaiting_ = 0, unmatched_ = 0, totalSteps_ = 0, engineSteps_ = 0;
    long steps_ = 0, placed_ = 0, made_ = 0, events_ = 0;
    double drift_ = 0;
    std::string otherWork_;
};

}  // namespace bench_support
