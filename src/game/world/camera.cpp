#include "game/world/camera.hpp"

#include <algorithm>

#include "game/world/hero.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"

namespace game {

// The hero's clamp into the map and the mini-map dot join this with the game frame; until then
// the camera only centres on him within the map's edges.
void followHeroCamera() {
    WorldState* w = world();
    auto hero = worldHero();
    auto camera = worldCamera();
    if (!w || !hero || !camera) return;
    double cx = w->centerX - hero->x, cy = w->centerY - hero->y;
    cx = std::min(w->screenLeft, std::max(w->screenRight - w->mapWidth, cx));
    cy = std::min(w->screenTop, std::max(w->screenBottom - w->mapHeight, cy));
    camera->x = cx + camera->shakeOffsetX;
    camera->y = cy + camera->shakeOffsetY;
}

}  // namespace game
