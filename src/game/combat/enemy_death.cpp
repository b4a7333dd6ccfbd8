#include "game/combat/enemy_death.hpp"

#include <cmath>
#include <memory>

#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/enemy_drops.hpp"
#include "game/combat/freeze_crystal.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/targeting.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/screen_music.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kBodyGoneMs = 100, kUnitGoneMs = 800;
constexpr double kBloodSide = 10, kBloodAbove = 15;
constexpr double kMarkerOutOfSight = 50;  // above the top edge of the screen
constexpr double kOrbAbove = 2;

// A boss's fall ends its fight: the arena opens and the screen's own music comes back.
void endBossFight(World& w) {
    w.fight.walledUp = false;
    w.fight.bossFightMusic = false;
    unlockBossArea(w);
    playScreenMusic(w);
}

// Trees the unit stood behind may be made opaque again by the hero's contacts.
void releaseTrees(EnemyUnit& enemy) {
    for (const platform::ObjRef& ref : enemy.currentTrees) {
        if (auto* tree = recordAs<MapProp>(ref.lock().get())) tree->IsTouchingTree = false;
    }
    enemy.currentTrees.clear();
}

bool paysExperience(const EnemyUnit& enemy) {
    return enemy.kind != UnitKind::animal &&
           rowOf(enemy).conduct.activator != Conduct::Activator::ballTank && !enemy.spawnType;
}

// The removals are plain timers outside the unit's table: the game's pause does not hold them,
// so a death that starts a scene is cleared away while the scene plays.
void scheduleRemoval(World& w, EnemyUnit& enemy) {
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    platform::timers().performWithDelay(enemy, kBodyGoneMs, [ref] {
        auto e = ref.lock();
        if (!e) return;
        auto bar = e->healthBarGroup.lock();
        if (!bar || bar->isRemoved()) return;
        if (platform::PhysicsWorld::hasCurrent()) platform::physics().removeBody(*e);
        bar->removeSelf();
    });
    platform::Group* view = w.layer(&Layers::sceneGroup);
    if (!view) return;
    platform::timers().performWithDelay(*view, kUnitGoneMs, whileVisiting(w, [ref](World& w) {
        if (auto e = ref.lock(); e && !e->isRemoved()) {
            e->removeSelf();
        }
        w.fight.enemyDying = false;
    }));
}

}  // namespace

int xpOrbAmount(int enemyLevel, int heroLevel, int xpValue) {
    const int gap = enemyLevel - heroLevel;
    double factor = 1;
    if (gap <= -5) {
        factor = 0.2;
    } else if (gap <= -3) {
        factor = 0.6;
    } else if (gap >= 3) {
        factor = 1.1;
    }
    return static_cast<int>(std::floor(xpValue * factor));
}

void enemyDies(World& w, EnemyUnit& enemy) {
    if (enemy.isBoss) endBossFight(w);

    enemy.health = 0;
    enemy.isDead = true;
    enemy.isEngage = false;
    w.fight.enemyEngaged = false;
    setEnemyDeathState(w, enemy);
    enemy.setSequence("death");
    enemy.play();

    auto hero = w.hero();
    const bool heroLeft = !hero || hero->x <= enemy.x;
    createHeroEffects(w, enemy.x + (heroLeft ? kBloodSide : -kBloodSide), enemy.y - kBloodAbove,
                      "hitBlood3");
    releaseTrees(enemy);
    w.fight.enemyDying = true;
    // An activator standing on its pole is no fight: the target stays where it is.
    if (rowOf(enemy).conduct.activator != Conduct::Activator::ballTank) releaseTarget(w, enemy);
    platform::transitions().cancel(enemy);
    w.ctx.sounds.playSound(enemyHitSound(enemy));
    if (enemy.isBoss) {
        if (auto marker = w.hud.destinationMini.lock()) {
            marker->y = w.screenTop - kMarkerOutOfSight;
        }
    }
    w.ctx.sounds.playSound("smallBomb");

    dropEnemyRewards(w, enemy);
    if (paysExperience(enemy)) {
        const int amount = xpOrbAmount(enemy.level, hero ? hero->level : 1, enemy.xpValue);
        dropLoot(w, "exp", lootIconPath("exp"), enemy.x, enemy.y - kOrbAbove, amount);
    }
    if (enemy.isFrozen) checkCrack(w, enemy);
    if (enemy.oneAtaTime) bossCheckForSummon(w);
    scheduleRemoval(w, enemy);
}

}  // namespace game
