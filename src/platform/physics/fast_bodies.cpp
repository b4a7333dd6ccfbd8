#include "platform/physics/fast_bodies.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::physics_detail {
namespace {

// What a plain body is swept against: what the solver's own pass would stop it at.
bool sweptAgainst(bool bullet, const b2Fixture& other) {
    return bullet || (!other.IsSensor() && other.GetBody()->GetType() != b2_dynamicBody);
}

// The body's path through the step, from where it stood before it to where it stands now.
b2Sweep pathOf(const BodyRecord& r, const b2Transform& from) {
    const b2Body& body = *r.body;
    b2Sweep s;
    s.localCenter = body.GetLocalCenter();
    s.c0 = b2Mul(from, s.localCenter);
    s.c = body.GetWorldCenter();
    s.a0 = r.solverAngle;
    s.a = body.GetAngle();
    s.alpha0 = 0;
    return s;
}

// The other body held where it stands now, which is where the next step will find it.
b2Sweep standing(const b2Body& body) {
    b2Sweep s;
    s.localCenter = body.GetLocalCenter();
    s.c0 = s.c = body.GetWorldCenter();
    s.a0 = s.a = body.GetAngle();
    s.alpha0 = 0;
    return s;
}

}  // namespace

void measureReach(Element& el) {
    el.innerRadius = el.outerRadius = 0;
    if (!el.shape) return;
    if (const auto* c = std::get_if<b2CircleShape>(&*el.shape)) {
        el.innerRadius = c->m_radius;
        el.outerRadius = c->m_p.Length() + c->m_radius;
        return;
    }
    const auto& p = std::get<b2PolygonShape>(*el.shape);
    float inner = std::numeric_limits<float>::max(), outer = 0;
    for (int i = 0; i < p.m_count; ++i) {
        inner = std::min(inner, b2Dot(p.m_normals[i], p.m_vertices[i] - p.m_centroid));
        outer = std::max(outer, p.m_vertices[i].Length());
    }
    el.innerRadius = inner + p.m_radius;
    el.outerRadius = outer + p.m_radius;
}

FastBodySweep::FastBodySweep(b2World& world)
    : world_(world), filter_(world.GetContactManager().m_contactFilter) {}

bool FastBodySweep::sweep(BodyRecord& r) {
    b2Body* body = r.body;
    if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled()) return false;
    const float moved = (body->GetPosition() - r.solverPosition).Length();
    const float turned = std::abs(body->GetAngle() - r.solverAngle);
    if (moved == 0 && turned == 0) return false;
    // A solid element passes through something once its middle does; a sensor one has to pass
    // it whole to miss it. (Read from the record: most bodies stop here, and the fixture would be
    // one more place in memory to reach for each.)
    auto mayPass = [&](const Element& el) {
        if (!el.fixture) return false;
        const bool sensor = r.sensor(el);
        if (sensor && !r.bullet) return false;
        return moved + turned * el.outerRadius >= (sensor ? 2 : 1) * el.innerRadius;
    };
    if (std::none_of(r.elements.begin(), r.elements.end(), mayPass)) return false;
    // A body that did not turn still has the rotation it started with, already worked out.
    const b2Transform from(r.solverPosition,
                           turned == 0 ? body->GetTransform().q : b2Rot(r.solverAngle));
    const b2Transform& to = body->GetTransform();
    const b2Sweep path = pathOf(r, from);
    float first = 1;  // the share of the step at the first touch
    for (const Element& el : r.elements) {
        if (!mayPass(el)) continue;
        b2Fixture* mine = el.fixture;
        const b2Shape* shape = mine->GetShape();
        b2AABB start, finish, box;
        shape->ComputeAABB(&start, from, 0);
        shape->ComputeAABB(&finish, to, 0);
        box.Combine(start, finish);
        candidates_.found.clear();
        world_.QueryAABB(&candidates_, box);
        for (b2Fixture* other : candidates_.found) {
            if (other->GetBody() == body || !sweptAgainst(r.bullet, *other)) continue;
            if (filter_ && !filter_->ShouldCollide(mine, other)) continue;
            const b2Shape* otherShape = other->GetShape();
            const b2Transform& there = other->GetBody()->GetTransform();
            // Touching before the step: the contact is there already. A sensor touching
            // after it is found by the next step's contact; a solid one may have gone in so
            // deep that the solver would push it out on the far side.
            if (b2TestOverlap(shape, 0, otherShape, 0, from, there)) continue;
            const bool sensor = mine->IsSensor() || other->IsSensor();
            if (sensor && b2TestOverlap(shape, 0, otherShape, 0, to, there)) continue;
            b2TOIInput in;
            in.proxyA.Set(shape, 0);
            in.proxyB.Set(otherShape, 0);
            in.sweepA = path;
            in.sweepB = standing(*other->GetBody());
            in.tMax = first;
            b2TOIOutput out;
            b2TimeOfImpact(&out, &in);
            if (out.state == b2TOIOutput::e_touching && out.t < first) first = out.t;
        }
    }
    if (first >= 1) return false;
    b2Transform at;
    path.GetTransform(&at, first);
    body->SetTransform(at.p, path.a0 + (path.a - path.a0) * first);
    return true;
}

}  // namespace platform::physics_detail
