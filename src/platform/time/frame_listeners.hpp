#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

struct FrameHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const FrameHandle&) const = default;
};

// Per-frame listeners, run once a frame in install order. Adding or removing (a listener may
// remove itself) is safe at any time; one added during a run first runs on the next frame.
class FrameListeners {
  public:
    FrameHandle add(DisplayObject& owner, std::function<void()> fn);
    void remove(FrameHandle h);
    bool has(FrameHandle h) const;
    void removeWithin(const DisplayObject& root);
    std::size_t size() const;
    void run();

  private:
    struct Rec {
        std::uint64_t id;
        std::weak_ptr<DisplayObject> owner;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    std::uint64_t nextId_ = 1;
    std::vector<Rec> recs_;
};

}  // namespace platform
