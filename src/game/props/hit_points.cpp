/*
 * Builds a prop's hidden health bar and later shrinks it as damage arrives. The two steps meet
 * only through the weak references kept in the prop, so a prop whose bar was never made, or is
 * already gone, still loses hp.
 */
#include "game/props/hit_points.hpp"

#include <algorithm>

#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr const char* kBarImage = "Background/hpBar2.png";
constexpr double kBackWidth = 22, kBackHeight = 6, kBackLeft = 9;
constexpr double kBarWidth = 20, kBarHeight = 4, kBarLeft = 8;
constexpr double kBackOpacity = 0.8;

}  // namespace

void takeDamage2(MapProp& prop, int amount) {
    if (prop.isDead) return;
    prop.hp = std::max(0, prop.hp - amount);
    if (auto bar = prop.healthBar.lock()) {
        // The cast keeps the fraction: 3 hp of 4 gives 0.75, where integer division would give 0.
        // A maxHp of 0 gives an empty bar instead of a division by zero.
        bar->xScale = prop.maxHp > 0 ? static_cast<double>(prop.hp) / prop.maxHp : 0;
        bar->isVisible = true;
    }
    if (auto back = prop.healthBarBg.lock()) back->isVisible = true;
}

void addHitPointBar(World& w, MapProp& prop, double rise) {
    platform::Group* above = w.layer(&Layers::main2Group);
    if (!above) return;
    const double y = prop.y - rise;
    auto back = platform::newRect(*above, prop.x - kBackLeft, y, kBackWidth, kBackHeight);
    back->anchorX = 0;
    back->setFillColor(0, 0, 0, 1);
    back->alpha = kBackOpacity;
    back->isVisible = false;
    back->debugName = "healthBarBg";
    auto bar = platform::newImageRect(*above, kBarImage, kBarWidth, kBarHeight);
    bar->anchorX = 0;
    bar->x = prop.x - kBarLeft;
    bar->y = y;
    bar->isVisible = false;
    bar->debugName = "healthBar";
    prop.healthBarBg = back;
    prop.healthBar = bar;
}

}  // namespace game
