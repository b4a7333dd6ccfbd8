/*
 * Clamps the hero into the map each frame, places the camera from that mended position, then moves
 * the mini-map dot from it too. The hero must be clamped first, since both later steps read his
 * coordinates.
 */
#include "game/world/camera.hpp"

#include <algorithm>

#include "game/world/hero.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

// Into [lo, hi]; a map too small to hold the margins pins to its low edge.
double within(double v, double lo, double hi) {
    return std::max(lo, std::min(hi, v));
}

void keepHeroInMap(const WorldState& w, Hero& hero) {
    const double mx = hero.width / 8, my = hero.height / 8;
    double x = within(hero.x, mx, w.mapWidth - mx);
    double y = within(hero.y, my, w.mapHeight - my);
    if (x != hero.x) hero.x = x;
    if (y != hero.y) hero.y = y;
}

}  // namespace

void followHeroCamera() {
    WorldState* w = world();
    auto hero = worldHero();
    auto camera = worldCamera();
    if (!w || !hero || !camera) return;
    keepHeroInMap(*w, *hero);
    double cx = w->centerX - hero->x, cy = w->centerY - hero->y;
    // With a screen from 0 to 480 and a map 1000 wide, the camera stays within -520 to 0. On a map
    // narrower than the screen the outer `min` wins and the left edges line up.
    cx = std::min(w->screenLeft, std::max(w->screenRight - w->mapWidth, cx));
    cy = std::min(w->screenTop, std::max(w->screenBottom - w->mapHeight, cy));
    // Added after the clamp, so a shake still shows at the map's edge.
    camera->x = cx + camera->shakeOffsetX;
    camera->y = cy + camera->shakeOffsetY;
    updateMiniMapPlayer();
}

void updateMiniMapPlayer() {
    WorldState* w = world();
    auto hero = worldHero();
    if (!w || !hero) return;
    auto mini = w->miniMap.lock();
    auto dot = w->miniMapPlayer.lock();
    if (!mini || !dot) return;
    dot->x = mini->x - mini->width / 2 + hero->x * kMiniMapScale;
    dot->y = mini->y - mini->height / 2 + hero->y * kMiniMapScale;
}

}  // namespace game
