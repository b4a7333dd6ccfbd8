#include "platform/physics/collision_dispatcher.hpp"

#include <algorithm>

namespace platform::physics_detail {

int CollisionDispatcher::add(DisplayObject& obj, CollisionListener fn) {
    if (!fn) return 0;
    int id = nextId_++;
    auto& slot = byObject_[&obj];
    // A different object that once lived at this address leaves an expired entry behind.
    if (slot.ref.expired()) slot = ObjectListeners{obj.weak_from_this(), {}};
    slot.entries.push_back({id, std::make_shared<const CollisionListener>(std::move(fn))});
    return id;
}

int CollisionDispatcher::addGlobal(CollisionListener fn) {
    if (!fn) return 0;
    int id = nextId_++;
    global_.push_back({id, std::make_shared<const CollisionListener>(std::move(fn))});
    return id;
}

void CollisionDispatcher::remove(int id) {
    auto match = [id](const Entry& e) { return e.id == id; };
    if (std::erase_if(global_, match)) return;
    for (auto& [obj, l] : byObject_) {
        if (std::erase_if(l.entries, match)) return;
    }
}

bool CollisionDispatcher::stillListed(const std::vector<Entry>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
}

void CollisionDispatcher::callObject(const ObjPtr& self, const CollisionEvent& e) {
    auto found = byObject_.find(self.get());
    if (found == byObject_.end() || found->second.ref.expired()) return;
    // Listeners may add or remove listeners: walk a copy, skipping those removed meanwhile.
    std::vector<Entry> todo = found->second.entries;
    for (const Entry& entry : todo) {
        if (self->isRemoved()) return;
        auto now = byObject_.find(self.get());
        if (now == byObject_.end() || !stillListed(now->second.entries, entry.id)) continue;
        (*entry.fn)(e);
    }
}

void CollisionDispatcher::callGlobal(const CollisionEvent& e) {
    std::vector<Entry> todo = global_;
    for (const Entry& entry : todo) {
        if (!stillListed(global_, entry.id)) continue;
        (*entry.fn)(e);
    }
}

void CollisionDispatcher::deliver(const QueuedContact& c) {
    auto key = std::minmax(c.serialA, c.serialB);
    if (c.phase == CollisionPhase::Began) {
        if (c.a->isRemoved() || c.b->isRemoved()) return;
        begun_.insert(key);
    } else if (begun_.erase(key) == 0) {
        return;
    }
    CollisionEvent fromA{c.phase, c.a.get(), c.b.get(), c.elementA, c.elementB, c.a, c.b};
    if (!c.a->isRemoved()) callObject(c.a, fromA);
    if (!c.b->isRemoved()) {
        CollisionEvent fromB{c.phase, c.b.get(), c.a.get(), c.elementB, c.elementA, c.b, c.a};
        callObject(c.b, fromB);
    }
    callGlobal(fromA);
}

void CollisionDispatcher::purge() {
    std::erase_if(byObject_, [](const auto& kv) {
        auto obj = kv.second.ref.lock();
        return !obj || obj->isRemoved() || kv.second.entries.empty();
    });
}

}  // namespace platform::physics_detail
