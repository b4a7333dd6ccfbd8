#pragma once
#include "platform/input/button.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct EnemyUnit;

// Handler of the scan button and of the key "w". Pressing shows the robot's radar sweep; letting
// go picks the next unit on screen as the target, nearest first, and drops the target after the
// farthest. A release within 200 ms of the last accepted one, or while an enemy is dying, does
// nothing; while the robot is angry the button does nothing at all.
void onScanButton(World& w, const platform::ButtonEvent& event);

// The radar sweep at the robot: grows from almost nothing to four times its size in 200 ms.
void scanAnimation(World& w);

// One step of the scan: the units of `enemyList` on screen, friendly ones included, ordered by
// distance from the hero; the one after the current target becomes the target, and after the
// last (or with a single unit that already is the target) none is.
void cycleScanTarget(World& w);

// A living unit strictly inside a rectangle the size of the visible area, centred on the hero.
bool isEnemyOnScreen(const World& w, const EnemyUnit& unit);

// The distance between two objects; infinitely far when either is missing.
double distanceBetween(const platform::DisplayObject* a, const platform::DisplayObject* b);

}  // namespace game
