/*
 * Holds collision listeners and hands queued contacts to them. deliver uses the pair of fixture
 * serials to decide whether an event may be heard, then calls the listeners of the first object,
 * those of the second, and the global ones last. startOver raises a generation number that is
 * compared before each listener, so a reset made by a handler ends the delivery.
 */
#include "platform/physics/collision_dispatcher.hpp"

#include <algorithm>

namespace platform::physics_detail {

int CollisionDispatcher::add(DisplayObject& obj, CollisionListener fn) {
    if (!fn) return 0;
    auto& slot = byObject_[&obj];
    // A different object that once lived at this address leaves an expired entry behind.
    if (slot.ref.expired()) slot = ObjectListeners{obj.weak_from_this(), {}};
    return slot.listeners.add(std::move(fn));
}

int CollisionDispatcher::addGlobal(CollisionListener fn) {
    if (!fn) return 0;
    return global_.add(std::move(fn));
}

void CollisionDispatcher::remove(int id) {
    if (global_.remove(id)) return;
    for (auto& [obj, l] : byObject_) {
        if (l.listeners.remove(id)) return;
    }
}

void CollisionDispatcher::callObject(const ObjPtr& self, const CollisionEvent& e) {
    auto found = byObject_.find(self.get());
    if (found == byObject_.end() || found->second.ref.expired()) return;
    const std::uint64_t generation = generation_;
    found->second.listeners.dispatch([&](const CollisionListener& fn) {
        // Checked for each listener, since the one before may have removed the object or reset the
        // world.
        if (self->isRemoved() || generation != generation_) return true;
        fn(e);
        return false;
    });
}

void CollisionDispatcher::deliver(const QueuedContact& c) {
    // Ordered, so serials (7, 3) and (3, 7) both give the key (3, 7).
    auto key = std::minmax(c.serialA, c.serialB);
    if (c.phase == CollisionPhase::Began) {
        // Nothing enters begun_ here, so the later "ended" of this contact is dropped too.
        if (c.a->isRemoved() || c.b->isRemoved()) return;
        begun_.insert(key);
    } else if (begun_.erase(key) == 0) {
        return;
    }
    // A handler may reset the world; whoever has not heard this event by then does not.
    const std::uint64_t generation = generation_;
    CollisionEvent fromA{c.phase, c.a.get(), c.b.get(), c.elementA, c.elementB, c.a, c.b};
    if (!c.a->isRemoved()) callObject(c.a, fromA);
    if (!c.b->isRemoved() && generation == generation_) {
        CollisionEvent fromB{c.phase, c.b.get(), c.a.get(), c.elementB, c.elementA, c.b, c.a};
        callObject(c.b, fromB);
    }
    // Global listeners hear the contact once, as seen from a.
    global_.dispatch([&](const CollisionListener& fn) {
        if (generation != generation_) return true;
        fn(fromA);
        return false;
    });
}

void CollisionDispatcher::startOver() {
    begun_.clear();
    ++generation_;
}

void CollisionDispatcher::purge() {
    std::erase_if(byObject_, [](const auto& kv) {
        auto obj = kv.second.ref.lock();
        return !obj || obj->isRemoved() || kv.second.listeners.empty();
    });
}

}  // namespace platform::physics_detail
