#pragma once
// The crowd benchmark's bare twin: the fight's bodies straight through Box2D, without the game.
//
// It is built from the engine's solver world as it stands (every body with its type, place,
// speed, damping and flags, every fixture with its shape, material, sensor flag and filter, in
// the order they were made), with the engine's settings: no gravity, no sleeping, none of the
// solver's continuous pass. Each frame it is given what the game asked of the same bodies before
// the engine's step, which is what a hand-written loop would work out itself: the velocity of
// every moving body, and a new place for every body the game put somewhere by hand. A body whose
// object lost its body in the game is destroyed in the twin too; bodies the game made after the
// twin was built (shots, blows) are not in it.
//
// Reading the game's wishes is the benchmark's own work, done in two frame hooks around the
// engine's physics step; their processor time is kept apart (`feedSeconds`), so that neither side
// is charged with it.
#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "busy_screen.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/units.hpp"

namespace bench_support {

class BareCrowd {
  public:
    BareCrowd(platform::Engine& engine, platform::PhysicsWorld& physics)
        : engine_(engine), physics_(physics), before_(*this), after_(*this) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);
        physics.forEachSolverBody(
            [this](const platform::DisplayObject& o, const b2Body& b) { copy(o, b); });
        // What the game asked for is read before the engine's step, so that hook goes first.
        engine.removeFrameHook(&physics);
        engine.addFrameHook(&before_);
        engine.addFrameHook(&physics);
        engine.addFrameHook(&after_);
    }
    ~BareCrowd() {
        engine_.removeFrameHook(&before_);
        engine_.removeFrameHook(&after_);
    }
    BareCrowd(const BareCrowd&) = delete;
    BareCrowd& operator=(const BareCrowd&) = delete;

    // The twin's frame: what the game asked since the last one, then the step.
    void frame() {
        for (Twin& t : twins_) {
            if (!t.body) continue;
            if (t.gone) {
                world_.DestroyBody(t.body);
                t.body = nullptr;
                continue;
            }
            if (t.body->GetType() == b2_dynamicBody) t.body->SetLinearVelocity(t.velocity);
            if (t.moved) {
                t.body->SetTransform(t.place, t.angle);
                t.moved = false;
                ++placedByHand_;
            }
        }
        world_.Step(static_cast<float>(platform::PhysicsWorld::kStepSeconds), 8, 3);
        ++frames_;
    }

    // The processor time the feed took since the last call.
    double takeFeedSeconds() { return std::exchange(feedSeconds_, 0.0); }
    int bodies() const { return world_.GetBodyCount(); }
    int contacts() const { return world_.GetContactCount(); }
    double placedByHandPerFrame() const {
        return frames_ > 0 ? static_cast<double>(placedByHand_) / frames_ : 0;
    }

  private:
    struct Twin {
        platform::ObjRef obj;
        b2Body* body = nullptr;
        double lastX = 0, lastY = 0, lastRotation = 0;  // the object after the engine's step
        b2Vec2 place{0, 0}, velocity{0, 0};
        float angle = 0;
        bool moved = false, gone = false;
    };

    // Reads, before the engine's step, where the game put each body and how fast it sent it.
    struct Before : platform::FrameHook {
        explicit Before(BareCrowd& c) : crowd(c) {}
        void step(double) override {
            const double t0 = threadSeconds();
            for (Twin& t : crowd.twins_) crowd.read(t);
            crowd.feedSeconds_ += threadSeconds() - t0;
        }
        BareCrowd& crowd;
    };
    // Notes, after it, where each object stands, to tell next time what the game moved.
    struct After : platform::FrameHook {
        explicit After(BareCrowd& c) : crowd(c) {}
        void applyDeferred() override {
            const double t0 = threadSeconds();
            for (Twin& t : crowd.twins_) {
                if (auto o = t.obj.lock()) crowd.note(t, *o);
            }
            crowd.feedSeconds_ += threadSeconds() - t0;
        }
        BareCrowd& crowd;
    };

    void read(Twin& t) {
        if (!t.body || t.gone) return;
        auto o = t.obj.lock();
        if (!o || o->isRemoved() || !physics_.hasBody(*o)) {
            t.gone = true;
            return;
        }
        namespace units = platform::physics_units;
        if (o->x != t.lastX || o->y != t.lastY || o->rotation != t.lastRotation) {
            t.moved = true;
            t.place = units::metres(o->x, o->y);
            t.angle = units::radians(o->rotation);
        }
        const platform::Point v = physics_.linearVelocity(*o);
        t.velocity = units::metres(v.x, v.y);
    }

    static void note(Twin& t, const platform::DisplayObject& o) {
        t.lastX = o.x;
        t.lastY = o.y;
        t.lastRotation = o.rotation;
    }

    void copy(const platform::DisplayObject& o, const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.angularVelocity = from.GetAngularVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.angularDamping = from.GetAngularDamping();
        def.allowSleep = false;
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.gravityScale = from.GetGravityScale();
        b2Body* body = world_.CreateBody(&def);
        // The solver keeps the newest fixture first.
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            const b2Fixture& f = **it;
            b2FixtureDef fd;
            fd.shape = f.GetShape();
            fd.density = f.GetDensity();
            fd.friction = f.GetFriction();
            fd.restitution = f.GetRestitution();
            fd.restitutionThreshold = f.GetRestitutionThreshold();
            fd.isSensor = f.IsSensor();
            fd.filter = f.GetFilterData();
            body->CreateFixture(&fd);
        }
        Twin t;
        t.obj = const_cast<platform::DisplayObject&>(o).weak_from_this();
        t.body = body;
        note(t, o);
        twins_.push_back(std::move(t));
    }

    platform::Engine& engine_;
    platform::PhysicsWorld& physics_;
    b2World world_{b2Vec2(0, 0)};
    std::vector<Twin> twins_;
    Before before_;
    After after_;
    double feedSeconds_ = 0;
    long frames_ = 0, placedByHand_ = 0;
};

}  // namespace bench_support
