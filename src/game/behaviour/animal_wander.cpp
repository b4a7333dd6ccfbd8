#include "game/behaviour/animal_wander.hpp"

#include <cmath>
#include <memory>
#include <string_view>

#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/time/transitions.hpp"

namespace game {
namespace {

constexpr double kStandMs = 2000;
constexpr double kWalkSpeed = 20;  // map units per second

// How far from home a walk goes: the big animals roam further.
double walkLength(std::string_view type) {
    if (type == "deer" || type == "elk") return 40;
    if (type == "fox") return 30;
    return 20;
}

void wanderStep(std::weak_ptr<World> world, std::weak_ptr<EnemyUnit> ref) {
    auto animal = ref.lock();
    auto w = world.lock();
    if (!animal || !w || animal->isRemoved() || animal->isDead) return;
    auto next = [world, ref] { wanderStep(world, ref); };
    const int choice = platform::random(1, 3);
    if (choice < 3) {
        animal->setSequence(choice == 1 ? "idle" : "eat");
        animal->play();
        platform::transitions().to(*animal, {.time = kStandMs, .onComplete = next});
        return;
    }
    const double side = platform::random(0, 1) == 1 ? 1 : -1;
    const double target = animal->initialX + side * walkLength(animal->type);
    const bool right = target >= animal->x;
    animal->setSequence(right ? "right" : "left");
    animal->xScale = right ? 1 : -1;
    animal->play();
    const double ms = 1000 * std::abs(target - animal->x) / kWalkSpeed;
    platform::transitions().to(*animal, {.x = target, .time = ms, .onComplete = next});
}

}  // namespace

void animalPatrol(World& w, EnemyUnit& animal) {
    wanderStep(w.weak(), animal.as<EnemyUnit>());
}

}  // namespace game
