#pragma once

namespace game {

struct World;

// The teleport's sparkle over the hero: "tele" as he leaves, "reverse" as he arrives.
enum class TeleportSequence { tele, reverse };
// `heroTeleport`: the sparkle at the hero's feet, "teleOut", and a beam from the robot to it for
// 800 ms; the sparkle goes after 1500 ms.
void heroTeleport(World& w, TeleportSequence sequence);

// The arrival point beside a campfire standing at (fireX, fireY).
struct ArrivalPoint {
    double heroX, heroY, robotX, robotY;
};
ArrivalPoint arrivalBeside(double fireX, double fireY);

// `hearthstone`: leaves for the campfire of surface stage 1 to 20. The map and the close button
// go, the hero vanishes in the sparkle, and the record is saved naming the destination stage
// with the hero and the robot already at its arrival point, so that a crash before the arrival
// never starts the hero on another screen's coordinates; 1500 ms later the world reloads on the
// destination through the loading scene. Ignored while the scene is being left or a teleport has
// left already.
void hearthstone(World& w, int stage);

// `teleIn`: the arrival by hearthstone on a freshly built screen, right after its campfire is
// placed. The hero (hidden) and the robot are put beside the fire; 500 ms later the hero is put
// there again, the reverse sparkle plays, the world pauses and the position is saved; at 1700 ms
// he shows, the world resumes (unless a window holds it) and `usedHearthstone` ends.
void teleIn(World& w);

}  // namespace game
