#pragma once

namespace game {

struct World;

// Per frame: keeps the hero inside the map (an eighth of his frame from each edge), centres the
// camera on him without showing past the map's edges where the window's visible area ends (the
// visit's screen edges, kept current by followVisibleArea), adds the shake offsets after that
// clamp, and moves his dot on the mini-map.
void followHeroCamera(World& w);

// The hero's dot on the mini-map: the mini-map's top-left corner plus his map position scaled by
// `kMiniMapScale`, kept wholly on the mini-map.
void updateMiniMapPlayer(World& w);

}  // namespace game
