#include "game/records/world.hpp"

#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"

namespace game {
namespace {
template <class T>
std::shared_ptr<T> aliveOrNull(const std::weak_ptr<T>& ref) {
    auto obj = ref.lock();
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

platform::Group* World::layer(std::weak_ptr<platform::Group> Layers::*which) const {
    return aliveOrNull(layers.*which).get();
}

}  // namespace game
