/*
 * Places the camera and the mini-map dot from the hero's position. followHeroCamera first writes
 * the hero back inside the map, then works out the camera from that corrected position, and last
 * lets updateMiniMapPlayer read the same position for the dot.
 */
#include "game/visit/camera.hpp"

#include <algorithm>

#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

// Into [lo, hi]; a map too small to hold the margins pins to its low edge.
double within(double v, double lo, double hi) {
    // The low bound is applied last so that it wins when hi < lo: within(50, 10, -5) gives min -5,
    // then max 10.
    return std::max(lo, std::min(hi, v));
}

void keepHeroInMap(const World& w, Hero& hero) {
    const double mx = hero.width / 8, my = hero.height / 8;
    double x = within(hero.x, mx, w.screen.mapWidth - mx);
    double y = within(hero.y, my, w.screen.mapHeight - my);
    if (x != hero.x) hero.x = x;
    if (y != hero.y) hero.y = y;
}

}  // namespace

void followHeroCamera(World& w) {
    auto hero = w.hero();
    auto camera = w.camera();
    if (!hero || !camera) return;
    keepHeroInMap(w, *hero);
    double cx = w.centerX - hero->x, cy = w.centerY - hero->y;
    // With edges 0 and 480, centre 240 and a map 1000 wide, a hero at 100 asks for 140 and gets 0;
    // at 900 he asks for -660 and gets -520. On a map narrower than the window the outer min wins,
    // which lines the map up with the left edge.
    cx = std::min(w.screenLeft, std::max(w.screenRight - w.screen.mapWidth, cx));
    cy = std::min(w.screenTop, std::max(w.screenBottom - w.screen.mapHeight, cy));
    camera->x = cx + camera->shakeOffsetX;
    camera->y = cy + camera->shakeOffsetY;
    updateMiniMapPlayer(w);
}

void updateMiniMapPlayer(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    auto mini = w.hud.miniMap.lock();
    auto dot = w.hud.miniMapPlayer.lock();
    if (!mini || !dot) return;
    const double left = mini->x - mini->width / 2, top = mini->y - mini->height / 2;
    // The whole dot stays on the mini-map, at the map's edges too.
    const double rx = dot->width / 2, ry = dot->height / 2;
    dot->x = within(left + hero->x * kMiniMapScale, left + rx, left + mini->width - rx);
    dot->y = within(top + hero->y * kMiniMapScale, top + ry, top + mini->height - ry);
}

}  // namespace game
