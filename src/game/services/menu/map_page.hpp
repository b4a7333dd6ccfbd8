#pragma once
#include <span>
#include <string_view>

#include "platform/display/group.hpp"

namespace game {

class GameData;
struct World;

// A screen's place on the world map: the centre of its slot from the map image's centre, and the
// slot's shape, which the cover of an unvisited screen and the current screen's selector take.
// Screens 1 to 20 lie on the surface, 21 to 26 underground.
struct MapSlot {
    int screen;
    std::string_view visitedKey;  // its key in `whatStage` of the record
    double dx, dy;
    double width, height;
    bool turned = false;  // a quarter turn
};
std::span<const MapSlot> mapSlots();
inline constexpr int kLastSurfaceScreen = 20, kLastScreen = 26;

// The slot is covered: its screen's visited key is there and not true. A key missing from the
// record leaves the screen uncovered.
bool screenCovered(const GameData& record, const MapSlot& slot);

// Where the marker of the next boss stands: the first boss of the chain still alive, from the
// map image's centre, or the place for none left; faint on the surface view while the caged boss
// is next (he lies underground).
struct DestinationRow {
    std::string_view boss;
    double dx, dy;
};
std::span<const DestinationRow> destinationChain();
struct Destination {
    std::string_view boss;  // empty: every boss of the chain is beaten
    double dx, dy;
    double alpha;
};
Destination destinationOf(const GameData& record, bool underGround);

// The page: the world map with the visited screens uncovered (the underground layer over it
// while `underGround` is set), the layer buttons, the pulsing marker on the next boss and the
// selector on the current screen, faint when that screen is on the other layer.
void buildMapPage(World& w, platform::Group& page);

// The marker's pulse: started by every build of the page (any pulse running is cancelled first,
// so only one ever runs), and stopped as the menu hides, which sets the marker's scale back.
void destinationbeat(World& w);
void stopDestinationbeat(World& w);

}  // namespace game
