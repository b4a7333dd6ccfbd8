#pragma once
#include <array>
#include <memory>
#include <span>

#include "platform/display/geometry.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace game {

struct World;

// A dot of the world map: surface stage `stage` and its campfire, at an offset from the centre
// of the map image on view.
struct MapDot {
    int stage;
    double dx, dy;
};
inline constexpr int kMapDots = 20;
// `worldMapDots`' places, stage 1 to 20 in order (the screens below ground have none).
std::span<const MapDot> mapDotRows();

// The world map's own state, kept on its group inside `worldMapGroup`.
struct WorldMapWindow : platform::Group {
    std::weak_ptr<platform::Image> mapImage;
    std::array<std::weak_ptr<platform::Image>, kMapDots> dots;
    std::array<platform::Point, kMapDots> dotPlaces{};
};

// Made at the build of the world scene, hidden: the map image and its dots.
void buildWorldMap(World& w);
// The map image the owned teleport level selects (the whole world with `teleportLv2`, else the
// home camp's), and the dots' places around its centre.
void refreshMapBackground(World& w);
// The 20 dots anew: each shown while its campfire is lit and the owned level reaches it (the
// home campfire, stage 2, with `teleport`; any with `teleportLv2`). Hidden dots take no taps.
void refreshDot(World& w);

// The Teleport button (`openWorldMap`): the map is drawn anew, it and the close button show, the
// campfire's buttons and the HUD hide, the world pauses, the robot drifts to the hero's left, the
// map pops in.
void openWorldMap(World& w);

// A tap on dot `stage` (`onWorldMapDotTap`): leaves for that campfire when the owned level
// reaches it (`hearthstone`), otherwise only says so in the log. Ignored while the scene is being
// left or a teleport has left already.
void onWorldMapDotTap(World& w, int stage);

}  // namespace game
