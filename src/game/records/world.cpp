/*
 * Turns the visit's weak references into objects still in use, or null, and runs the current
 * screen's hooks.
 */
#include "game/records/world.hpp"

#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {
template <class T>
std::shared_ptr<T> aliveOrNull(const std::weak_ptr<T>& ref) {
    auto obj = ref.lock();
    // A removed object may still be held by a shared_ptr elsewhere, so a successful lock alone
    // does not suffice.
    return obj && !obj->isRemoved() ? obj : nullptr;
}
}  // namespace

std::shared_ptr<Hero> World::hero() const {
    return aliveOrNull(party.hero);
}
std::shared_ptr<Robot> World::robot() const {
    return aliveOrNull(party.robot);
}
std::shared_ptr<CameraGroup> World::camera() const {
    return aliveOrNull(layers.cameraGroup);
}

// The temporary shared_ptr ends here: the raw pointer is valid only while another owner keeps the
// group.
platform::Group* World::layer(std::weak_ptr<platform::Group> Layers::*which) const {
    return aliveOrNull(layers.*which).get();
}

void runScreenHook(World& w, ScreenHook hook) {
    // A copy: the hook may replace itself while it runs.
    auto fn = w.screen.hooks[static_cast<std::size_t>(hook)];
    // Calling an empty std::function would throw std::bad_function_call.
    if (!fn) {
        platform::log("no ", nameIn(kScreenHookNames, hook), " on this screen");
        return;
    }
    fn(w);
}

}  // namespace game
