#pragma once

namespace game {

struct CameraGroup;
struct World;

// A vertical shake of the camera: seven steps, one every duration/7 ms, through the offsets 0, m,
// 0, -m, m/2, -m/2, 0, then back to rest. A new shake of either kind replaces a running one.
void shakeCamera(CameraGroup& group, double durationMs = 100, double magnitude = 2);

// The same in six random directions (m cos a, m sin a) and a seventh step at rest.
void shakeCameraAll(CameraGroup& group, double durationMs = 100, double magnitude = 2);

// Either shake on the visit's camera; nothing once it is gone.
void shakeCamera(World& w, double durationMs = 100, double magnitude = 2);
void shakeCameraAll(World& w, double durationMs = 100, double magnitude = 2);

}  // namespace game
