#include "game/world/game_frame.hpp"

#include "game/behaviour/enemy_state.hpp"
#include "game/behaviour/target_markers.hpp"
#include "game/combat/action_hooks.hpp"
#include "game/combat/hero_hud.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/world/depth_sort.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_meters.hpp"
#include "game/world/robot_follow.hpp"
#include "game/world/stat_formulas.hpp"
#include "game/world/story_triggers.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

// Backwards, so that a step that drops its own entry does not skip the next one.
void stepEnemies(WorldState& w) {
    for (std::size_t i = w.enemyList.size(); i-- > 0;) {
        if (i >= w.enemyList.size()) continue;
        auto enemy = w.enemyList[i].lock();
        if (enemy && !enemy->isRemoved() && !enemy->isDead) updateEnemyState(*enemy);
    }
}

}  // namespace

void onGameFrame() {
    WorldState* w = world();
    if (!w) return;
    sortWorldByDepth();
    updateRobotFollow();
    updateRobotFacing();
    updateHpLocation();
    placeHeroTargetMarkers();
    if (w->startReadingPosition) {
        checkStoryTriggers(*w);
        if (world() != w) return;  // a story step took the player out of the visit
    }
    stepSprint();
    if (auto hero = worldHero(); hero && !hero->isSprinting && !hero->isAttacking) regenStamina();
    if (w->currentBullets < w->bulletLimit) tickBulletRecharge();
    tickChargeMeters();
    if (auto hero = worldHero()) updateHealthBar(*hero);
    if (!w->isLagging) stepEnemies(*w);
}

}  // namespace game
