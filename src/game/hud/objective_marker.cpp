/*
 * Picks the objective marker's place on the mini-map and keeps it pulsing. destinationMinibeat
 * asks objectiveMarkerOffset for the place, moves the marker, then starts a chain of tweens in
 * which each one launches the next. The handle kept in `destinationPulse` is what lets a restart
 * or a stop break that chain.
 */
#include "game/hud/objective_marker.hpp"

#include <string_view>

#include "game/core/save_record.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

// Order carries meaning: the earliest living boss wins, and rows of one boss have to be adjacent
// because the search stops at the next boss's row.
constexpr MarkerRow kMarkerRows[] = {
    {"ballBoss", 22, -6},
    {"medium", 22, -2},
    {"wizard", 3, -4},
    {"guardian", 7, 0},
    {"warlock", -19, -11},
    {"mediumGreen", 0, 13},
    {"caged", 6, -17},
    {"bloodKing", 16, 12},
    {"tarnished", 2, -1},
    {"darkHunter", -10, 14, 9},
    {"darkHunter", 20, -11, 7, "emperor"},
    {"emperor", 20, -11, 7},
    {"panda", -5, -15},
    {"scavenger", -17, -11},
    {"huge", -14, -8, 19},
    {"huge", -17, 9, 12, "ancient"},
    {"ancient", -17, 9, 12},
    {"heart", 3, -12},
};
constexpr MarkerOffset kAllBeaten{3, -50, true};

constexpr double kPulseMs = 300;
constexpr double kPulseBig = 1.2, kPulseSmall = 0.8;

// Each finished tween calls this again with the direction flipped, until the marker is gone, the
// visit ends or the tween is cancelled.
void pulse(World& w, bool growing) {
    auto marker = w.hud.destinationMini.lock();
    if (!marker || marker->isRemoved()) return;
    platform::Tween t;
    t.xScale = t.yScale = growing ? kPulseBig : kPulseSmall;
    t.time = kPulseMs;
    t.easing = platform::easing::inOutQuad;
    t.onComplete = whileVisiting(w, [growing](World& w) { pulse(w, !growing); });
    w.hud.destinationPulse = platform::transitions().to(*marker, std::move(t));
}

}  // namespace

std::span<const MarkerRow> markerRows() {
    return kMarkerRows;
}

// The first living boss fixes `first`, and only its rows are tried. If that is darkHunter, screen
// 9 gives -10, 14, screen 7 gives 20, -11 while emperor lives, and other screens give nothing.
std::optional<MarkerOffset> objectiveMarkerOffset(const GameData& record, int whatStage) {
    const char* first = nullptr;
    for (const MarkerRow& row : kMarkerRows) {
        if (!first) {
            if (!record.bossAlive(row.boss)) continue;
            first = row.boss;
        } else if (std::string_view(row.boss) != first) {
            break;
        }
        if (row.screen != 0 && row.screen != whatStage) continue;
        if (row.whileAlive && !record.bossAlive(row.whileAlive)) continue;
        return MarkerOffset{row.dx, row.dy};
    }
    if (!first) return kAllBeaten;
    return std::nullopt;
}

void destinationMinibeat(World& w) {
    auto marker = w.hud.destinationMini.lock();
    if (!marker || marker->isRemoved()) return;
    auto mini = w.hud.miniMap.lock();
    if (auto offset = objectiveMarkerOffset(w.gameData, w.whatStage); offset && mini) {
        marker->x = mini->x + offset->dx;
        marker->y = mini->y + offset->dy;
        w.hud.destinationParked = offset->parked;
    }
    marker->alpha = 0.9;
    // Without the cancel, two chains would drive the same scale at once.
    if (w.hud.destinationPulse) platform::transitions().cancel(w.hud.destinationPulse);
    pulse(w, true);
}

void followTopEdgeWhileParked(World& w, double topMovedBy) {
    if (!w.hud.destinationParked) return;
    if (auto marker = w.hud.destinationMini.lock()) marker->y += topMovedBy;
}

void stopdestinationMinibeat(World& w) {
    if (!w.hud.destinationPulse) return;
    platform::transitions().cancel(w.hud.destinationPulse);
    w.hud.destinationPulse = {};
    if (auto marker = w.hud.destinationMini.lock()) marker->xScale = marker->yScale = 1;
}

}  // namespace game
