#include "game/world/game_frame.hpp"

#include "game/behaviour/enemy_state.hpp"
#include "game/combat/action_hooks.hpp"
#include "game/combat/hero_hud.hpp"
#include "game/hero/hero_meters.hpp"
#include "game/hero/robot_follow.hpp"
#include "game/hero/target_markers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_health_bar.hpp"
#include "game/story/story_triggers.hpp"
#include "game/visit/depth_sort.hpp"

namespace game {
namespace {

// Backwards, so that a step that drops its own entry does not skip the next one.
void stepEnemies(World& w) {
    for (std::size_t i = w.screen.enemyList.size(); i-- > 0;) {
        if (i >= w.screen.enemyList.size()) continue;
        auto enemy = w.screen.enemyList[i].lock();
        if (enemy && !enemy->isRemoved() && !enemy->isDead) updateEnemyState(w, *enemy);
    }
}

}  // namespace

void onGameFrame(World& w) {
    sortWorldByDepth(w);
    updateRobotFollow(w);
    updateRobotFacing(w);
    updateHpLocation(w);
    placeHeroTargetMarkers(w);
    if (w.story.startReadingPosition) {
        checkStoryTriggers(w);
        // A story step took the player out of the visit: its scene and layers are gone.
        if (!w.layer(&Layers::sceneGroup)) return;
    }
    stepSprint(w);
    if (auto hero = w.hero(); hero && !hero->isSprinting && !hero->isAttacking()) regenStamina(w);
    if (w.party.currentBullets < w.party.bulletLimit) tickBulletRecharge(w);
    tickChargeMeters(w);
    if (auto hero = w.hero()) updateHealthBar(w, *hero);
    if (!w.fight.isLagging) stepEnemies(w);
}

}  // namespace game
