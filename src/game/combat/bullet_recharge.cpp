/*
 * Counts frames and returns one bullet to the robot when the count is full.
 */
#include "game/combat/bullet_recharge.hpp"

#include "game/records/world.hpp"

namespace game {

void tickBulletRecharge(World& w) {
    // Counting continues at full bullets, so the wait after a shot varies.
    if (w.fight.bulletRechargeCounter >= kBulletRechargeFrames) {
        w.fight.bulletRechargeCounter = 0;
        rechargeBullet(w);
    } else {
        w.fight.bulletRechargeCounter += 1;
    }
}

void rechargeBullet(World& w) {
    if (w.party.currentBullets < w.party.bulletLimit) w.party.currentBullets += 1;
}

}  // namespace game
