/*
 * Applies a finished amount of damage or healing to one fighting unit. A hit must first pass the
 * `isHittable` guard; then its number is shown, the health falls, and a story boss may be caught
 * at 1 health for its defeat scene. The health left after that decides between the death code and
 * the reactions of a survivor. The guard is dropped on entry and raised again here by a timer that
 * the survivor's path starts. A heal goes a shorter way that does not touch the guard.
 */
#include "game/combat/enemy_damage.hpp"

#include <algorithm>
#include <memory>
#include <string_view>

#include "game/bosses/story_bosses.hpp"
#include "game/combat/enemy_death.hpp"
#include "game/combat/floating_text.hpp"
#include "game/combat/freeze_crystal.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kHitGuardMs = 130;
constexpr double kFlashMs = 200;
constexpr double kHealShakeMs = 200, kHealShakeMagnitude = 2.2;
constexpr double kHitEffectSide = 10, kHitEffectAbove = 10, kHitEffectAboveFar = 20;
constexpr double kDefeatMusicVolume = 0.5;

void stopBody(platform::DisplayObject& obj) {
    // The physics world is asked for only while one exists, so a fall outside a running world
    // skips this step.
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().setLinearVelocity(obj, 0, 0);
}

void playPose(EnemyUnit& enemy, const char* name) {
    enemy.setSequence(name);
    enemy.play();
}

// The first fall of a story boss, when `enemy` is one whose defeat scene is still to come.
// Returns whether it was held at 1 health. A boss whose story has already passed its defeat
// scene (the counter beyond the bound) dies at once like any other: left standing at 1 health
// with no scene to end, nothing would ever deal its final blow.
bool holdForDefeatScene(World& w, EnemyUnit& enemy) {
    if (enemy.health > 0) return false;
    const StoryBoss* row = storyBossOf(enemy);
    if (!row) return false;
    const FirstFall& fall = row->firstFall;
    // `fallen` points to a member of the boss's state, so each row names its own flag. With the
    // flag set, a second fall goes through to the ordinary death.
    if (enemy.bossState.*fall.fallen) return false;
    const int counter = w.gameData.integer("mapStage", row->counter);
    // A counter equal to the bound still plays the scene; with a bound of 7, a counter of 8 does
    // not.
    if (counter > fall.bound) return false;

    enemy.bossState.*fall.fallen = true;
    enemy.isInvinsible = true;
    enemy.stateAnim = AnimState::death;
    enemy.health = 1;
    stopBody(enemy);

    w.ctx.sounds.stopMusic();
    w.ctx.sounds.playMusic("mystery", {.volume = kDefeatMusicVolume});
    w.screen.whatMusic = "mystery";

    w.gameData.set("mapStage", row->counter, fall.becomes);
    w.ctx.story.startScenario(fall.scenario);
    auto robot = w.robot();
    if (fall.robot == RobotCalms::always ||
        (fall.robot == RobotCalms::whileAngry && robot && robot->angry)) {
        normalRobot(w);
    }
    cancelStoryBoss(enemy, *row);
    playPose(enemy, fall.pose);

    if (w.fight.bossFight.with(row->slot)) w.fight.bossFight = {};
    if (fall.stopsRobot && robot) stopBody(*robot);
    return true;
}

// A hit the unit survives.
void survive(World& w, EnemyUnit& enemy) {
    // The timers hold a weak reference, so they neither keep the unit alive nor touch it once it
    // is destroyed.
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    // Asked at the start and again at the end of the flash, because a freeze may come between the
    // two.
    auto flashes = [](const EnemyUnit& e) { return !e.bossState.boneChaseUsed && !e.isFrozen; };
    if (flashes(enemy)) {
        enemy.brightness = 1;
        platform::timers().performWithDelay(enemy, kFlashMs, [ref, flashes] {
            if (auto e = ref.lock(); e && flashes(*e)) e->brightness = 0;
        });
    }
    // The guard is shorter than the flash: a second hit after 150 ms lands while the unit is still
    // bright.
    platform::timers().performWithDelay(enemy, kHitGuardMs, [ref] {
        if (auto e = ref.lock()) e->isHittable = true;
    });
    if (!enemy.isBoss) enemy.state = EnemyState::chase;
    if (enemy.isFrozen) {
        checkCrack(w, enemy);
    } else {
        w.ctx.sounds.playSound(enemyHitSound(enemy));
    }

    const char* effect = platform::random(1, 2) == 1 ? "hitBlood2" : "hitElectric3";
    auto hero = w.hero();
    // The effect appears on the side away from the hero. With the enemy at (100, 80) and the hero
    // at (90, 90) it is placed at (110, 60). A missing hero counts as left and above.
    const bool heroLeft = !hero || hero->x <= enemy.x;
    const bool heroAbove = !hero || hero->y <= enemy.y;
    createHeroEffects(w, enemy.x + (heroLeft ? kHitEffectSide : -kHitEffectSide),
                      enemy.y - (heroAbove ? kHitEffectAbove : kHitEffectAboveFar), effect);
}

}  // namespace

const char* enemyHitSound(const EnemyUnit& enemy, bool rowlessIsMetal) {
    // Answered before `rowOf` is asked, so a unit without a row does not get that far when the
    // caller sets `rowlessIsMetal`.
    if (rowlessIsMetal && !enemy.row) return "metal";
    return rowOf(enemy).hitSound;
}

void enemyTakeDamage(World& w, EnemyUnit& enemy, double amount) {
    if (enemy.isDead || !enemy.isHittable) return;
    enemy.isHittable = false;
    // Must come before the death branch, since no number is drawn over a dead unit.
    showDamageMap(w, enemy, amount);
    enemy.health -= amount;
    // The result is not needed: a boss with 5 health hit for 8 falls to -3, is put back to 1 and
    // so takes the survivor's branch below.
    holdForDefeatScene(w, enemy);
    if (enemy.health <= 0) {
        enemyDies(w, enemy);
    } else {
        survive(w, enemy);
    }
}

void enemyHeal(World& w, EnemyUnit& enemy, double amount) {
    if (enemy.isDead) return;
    showDamageMap(w, enemy, amount);
    // At 95 of 100 health, a heal of 20 ends at 100, though the number shown is still 20.
    enemy.health = std::min<double>(enemy.health + amount, enemy.maxHealth);
    shakeCamera(w, kHealShakeMs, kHealShakeMagnitude);
}

}  // namespace game
