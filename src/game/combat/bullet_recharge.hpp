#pragma once

namespace game {

struct World;

// One frame towards the robot's next bullet: one comes back every 61 frames.
void tickBulletRecharge(World& w);
// One more bullet, up to `bulletLimit`.
void rechargeBullet(World& w);

}  // namespace game
