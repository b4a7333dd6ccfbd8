#pragma once
#include <optional>
#include <span>

namespace game {

struct World;

class GameData;

// Where the mini-map's objective marker goes for the first boss still alive, as an offset from
// the mini-map's centre. Some bosses are marked only on a given screen (`screen`), some only
// while a later boss lives too (`whileAlive`).
struct MarkerRow {
    const char* boss;
    double dx, dy;
    int screen = 0;  // 0: on any screen
    const char* whileAlive = nullptr;
};
std::span<const MarkerRow> markerRows();

// The marker's offset for the record's bosses on screen `whatStage`: the first matching row of
// the first living boss, (3, -50) (above the mini-map, out of sight) when every boss is beaten,
// nothing when that boss's rows name other screens (the marker then stays where it was).
struct MarkerOffset {
    double dx, dy;
    bool parked = false;  // every boss beaten: out of sight rather than on a boss
};
std::optional<MarkerOffset> objectiveMarkerOffset(const GameData& record, int whatStage);

// Places the marker and starts its pulse (to 1.2 and back to 0.8, 300 ms each way, for as long
// as the scene lives), replacing a pulse that runs. Called by a screen whose boss still lives.
void destinationMinibeat(World& w);
// While the marker is parked above the screen (as made, or with every boss beaten), moves it by
// as much as the screen's top edge moved, so that no window shape brings it into sight.
void followTopEdgeWhileParked(World& w, double topMovedBy);
// Stops the pulse and sets the marker's scale back to 1; nothing when no pulse runs.
void stopdestinationMinibeat(World& w);

}  // namespace game
