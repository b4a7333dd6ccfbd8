/*
 * Puts the hero's eight target markers around him, four at one marker distance and four at twice
 * that, skipping those that no longer exist.
 */
#include "game/behaviour/target_markers.hpp"

#include "game/records/hero.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {
void put(const platform::ObjRef& ref, double x, double y) {
    if (auto p = ref.lock()) {
        p->x = x;
        p->y = y;
    }
}
}  // namespace

void placeHeroTargetMarkers(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    const double x = hero->x, y = hero->y;
    const double near = kTargetRectDistance, far = 2 * kTargetRectDistance;
    put(hero->targetUp, x, y - near);
    put(hero->targetDown, x, y + near);
    put(hero->targetLeft, x - near, y);
    put(hero->targetRight, x + near, y);
    // The far side markers sit 2 units lower than the hero, as y grows downwards.
    put(hero->targetLeftFar, x - far, y + 2);
    put(hero->targetRightFar, x + far, y + 2);
    put(hero->targetUpFar, x, y - far);
    put(hero->targetDownFar, x, y + far);
}

}  // namespace game
