#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/listener_list.hpp"
#include "platform/physics/collision_event.hpp"
#include "platform/physics/contact_recorder.hpp"

namespace platform::physics_detail {

// The collision listeners, per object and global, and the delivery of queued contacts to them.
// It remembers which contacts had their "began" delivered, so that each of those gets exactly
// one "ended" and no "ended" arrives for a contact nobody heard begin.
class CollisionDispatcher {
  public:
    int add(DisplayObject& obj, CollisionListener fn);
    int addGlobal(CollisionListener fn);
    void remove(int id);

    void deliver(const QueuedContact& c);
    // Drops the listeners of removed objects: of all of them, or of one.
    void purge();
    void forget(const DisplayObject& obj) { byObject_.erase(&obj); }

    // After a world reset: no contact is running any more, and a delivery under way stops
    // before its next listener. Listeners stay.
    void startOver();
    // Changes at each startOver, so a caller walking a batch of contacts sees that it is stale.
    std::uint64_t generation() const { return generation_; }

  private:
    struct ObjectListeners {
        ObjRef ref;
        ListenerList<CollisionListener> listeners;
    };
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };

    void callObject(const ObjPtr& self, const CollisionEvent& e);

    std::unordered_map<const DisplayObject*, ObjectListeners> byObject_;
    ListenerList<CollisionListener> global_;
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> begun_;
    std::uint64_t generation_ = 0;
};

}  // namespace platform::physics_detail
