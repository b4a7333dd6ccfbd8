#pragma once

namespace game {

// Per frame: keeps the hero inside the map, centres the camera on him without showing past the
// map's edges, adds the shake offsets, and moves his dot on the mini-map.
void followHeroCamera();

}  // namespace game
