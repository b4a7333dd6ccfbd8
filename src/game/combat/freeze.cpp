/*
 * Carries the freeze from the button to the thaw. Letting the button go spends bullets and fires a
 * bolt; the bolt's contact decides what the struck unit or prop does; `freezeEnemy` holds it still
 * and starts the timer that calls `unfreezeEnemy`. `isFrozen` guards both ends, so a second freeze
 * does not prolong the first and a second thaw does nothing. An enemy goes on fighting after its
 * thaw, while an animal or a puzzle prop is removed by it. The hero's `biggerFreeze` is read when
 * the bolt is fired and again when it hits.
 */
#include "game/combat/freeze.hpp"

#include <array>
#include <memory>
#include <string_view>

#include "game/behaviour/aggro.hpp"
#include "game/behaviour/enemy_attack.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/freeze_crystal.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/robot_shot.hpp"
#include "game/combat/targeting.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

constexpr int kFreezeBullets = 4;
constexpr double kFreezeLockMs = 600;
constexpr double kFreezeWallableMs = 100;
constexpr double kChargeEndsMs = 1000;
constexpr double kFreezeMs = 1100, kChargedFreezeMs = 1600, kPuzzleFreezeMs = 1000;
// Long enough to leave the contact callback from which a unit is frozen before its body type
// changes.
constexpr double kBodyChangeMs = 1;

// The puzzle props the freeze melts away: what it takes to freeze them and whether their thaw
// also gives the menu button back.
struct PuzzleRow {
    // The kind of prop, whether only a charged bolt freezes it, and whether its thaw enables the
    // inventory button.
    PropType type;
    bool needsCharge;
    bool enablesMenuButton;
};
constexpr std::array<PuzzleRow, 2> kPuzzles = {{
    {.type = PropType::lava, .needsCharge = false, .enablesMenuButton = true},
    {.type = PropType::purple, .needsCharge = true, .enablesMenuButton = false},
}};

// The blocker key each numbered puzzle prop keeps on its screen while it burns.
struct ThawKeyRow {
    // Kind and number together identify the prop, as the numbers start again at 1 for `purple`.
    PropType type;
    int number;
    const char* key;
};
constexpr std::array<ThawKeyRow, 9> kThawKeys = {{
    {PropType::lava, 1, "centerUpAboveUp"},
    {PropType::lava, 2, "rightUpAboveDown"},
    {PropType::lava, 3, "rightUpAboveMiddle"},
    {PropType::lava, 4, "leftDownDown"},
    {PropType::lava, 5, "rightDownRight"},
    {PropType::lava, 6, "leftLeftRight"},
    {PropType::lava, 7, "farRightDownLeft"},
    {PropType::lava, 8, "farRightUpDown"},
    {PropType::purple, 1, "ugDownLeft"},
}};

const PuzzleRow* puzzleRow(const MapProp& prop) {
    // The `isLava` flag overrides the prop's own type. A null result marks a prop that is no
    // puzzle, which the bolt does not freeze.
    const PropType type = prop.isLava ? PropType::lava : prop.type;
    for (const PuzzleRow& row : kPuzzles) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

bool paused(const World& w) {
    return w.ctx.app.gameIsPaused;
}

// Stops movement by transition and the sprite's animation, and tints it blue. `letGo` must undo
// all three, so a step added here needs its counterpart there.
void holdStill(platform::Sprite& s) {
    platform::transitions().pause(s);
    s.pause();
    s.setFillColor(0, 0, 1);
}

void letGo(platform::Sprite& s) {
    platform::transitions().resume(s);
    s.play();
    s.setFillColor(1, 1, 1);
}

// A bolt on an enemy, or on any part of an animal; spends the bolt unless the unit is
// invincible.
void freezeBoltHitsUnit(World& w, RobotBolt& bolt, EnemyUnit& unit) {
    // The bolt is not removed in this case, so the contact handler goes on to its wall test.
    if (unit.isInvinsible) return;
    // The charge is read at the moment of impact, not when the bolt was fired.
    const double ms = freezeIsCharged(w) ? kChargedFreezeMs : kFreezeMs;
    if (unit.kind == UnitKind::animal && !unit.isDead) {
        // For an animal this is deadly: it is removed when the freeze ends.
        freezeEnemy(w, unit, ms);
    } else if (rowOf(unit).conduct.activator == Conduct::Activator::ballTank) {
        // Damage equal to the maximum health brings an activator at full health to exactly 0 with
        // one bolt. It still passes through the guard in `enemyTakeDamage`.
        enemyTakeDamage(w, unit, unit.maxHealth);
    } else if (rowOf(unit).conduct.activator == Conduct::Activator::rocket) {
        // The freeze leaves rocket activators alone; only a sticky bomb sets them off.
    } else if (unit.isBoss) {
        // A boss is not frozen; the bolt only makes it the target and stirs it.
        setTarget(w, unit.as<EnemyUnit>());
        setAggro(w, unit, true);
    } else {
        w.fight.enemyEngaged = true;
        setTarget(w, unit.as<EnemyUnit>());
        setAggro(w, unit, true);
        freezeEnemy(w, unit, ms);
    }
    // Reached from all the branches above, so a rocket activator too gets the knock-back and uses
    // up the bolt.
    knockBackFromRobot(w, &unit);
    bolt.removeSelf();
    shakeCameraAll(w, 200, 2);
}

void onFreezeBoltContact(World& w, RobotBolt& bolt, const platform::CollisionEvent& e) {
    auto* unit = recordAs<EnemyUnit>(e.other);
    // An enemy counts only if `struckEnemy` accepts the contact, an animal whichever part was
    // touched.
    if (unit && (struckEnemy(e) || unit->kind == UnitKind::animal)) {
        freezeBoltHitsUnit(w, bolt, *unit);
        // A bolt spent on a unit must not be handled further; one that met an invincible unit
        // still may be stopped by a wall.
        if (bolt.isRemoved()) return;
    } else if (auto* prop = recordAs<MapProp>(e.other); prop && !prop->isDead) {
        const PuzzleRow* row = puzzleRow(*prop);
        // Lava freezes under any bolt, `purple` only under a charged one. The bolt is not removed
        // here; that is left to the wall test below.
        if (row && (!row->needsCharge || freezeIsCharged(w))) {
            shakeCameraAll(w, 200, 2);
            w.ctx.sounds.playSound("freeze");
            freezeEnemy(w, *prop, kPuzzleFreezeMs);
        }
    }
    stopBoltAtWall(w, bolt, e);
}

void release(World& w, Hero& hero) {
    // Four bullets are the least that fires: with 4 the shot leaves 0, with 3 nothing happens.
    if (!hero.canFreeze || w.fight.enemyDying || !hero.canPull ||
        w.party.currentBullets < kFreezeBullets) {
        return;
    }
    hero.canFreeze = false;
    // The lock ends by time, 600 ms after the release, whatever becomes of the bolt. The hero is
    // looked up again when the timer fires.
    platform::timers().performWithDelay(hero, kFreezeLockMs, whileVisiting(w, [](World& w) {
                                            if (auto h = w.hero()) h->canFreeze = true;
                                        }));
    w.party.currentBullets -= kFreezeBullets;
    // Kept as a shared pointer so that the target lives through the call. It is null when there is
    // no target, and the shot is then aimed without one.
    const std::shared_ptr<EnemyUnit> target = w.fight.currentTarget.lock();
    fireFreezeShot(w, target.get());
}

// The unit's body and behaviour timers follow the freeze a moment later.
template <class F>
void afterBodyChange(World& w, EnemyUnit& enemy, F step) {
    // The step is dropped if the unit has been removed in the meantime. Other state may have
    // changed too, so each step checks `isFrozen` again for itself.
    platform::timers().performWithDelay(
        enemy, kBodyChangeMs,
        whileVisiting(w, [ref = std::weak_ptr<EnemyUnit>(enemy.as<EnemyUnit>()), step](World& w) {
            auto e = ref.lock();
            if (e && !e->isRemoved()) step(w, *e);
        }));
}

void setBodyType(EnemyUnit& enemy, platform::BodyType type) {
    auto& physics = platform::physics();
    // A unit without a body is skipped.
    if (physics.hasBody(enemy)) physics.setBodyType(enemy, type);
}

}  // namespace

// Pressing only marks the charging; the shot comes when the button is let go. A cancelled press
// fires nothing but ends the charging like a release. An angry robot makes the button dead in
// every phase.
void onFreezeButton(World& w, const platform::ButtonEvent& event) {
    auto robot = w.robot();
    auto hero = w.hero();
    if (!robot || !hero || robot->angry) return;
    switch (event.phase) {
        case ButtonPhase::Began:
            hero->isFreezeCharging = true;
            return;
        case ButtonPhase::Ended:
            release(w, *hero);
            break;
        case ButtonPhase::Cancelled:
            break;
        case ButtonPhase::Moved:
            return;
    }
    // The level is reset at once, but `biggerFreeze` is left alone here, because the bolt just
    // fired still needs it.
    hero->isFreezeCharging = false;
    hero->freezeChargeLevel = 0;
}

bool freezeIsCharged(const World& w) {
    auto hero = w.hero();
    // Needs both the hero's full charge and the ability in the save; either one alone gives an
    // ordinary freeze.
    return hero && hero->biggerFreeze && w.gameData.flag("ability", "freezeLv2");
}

void fireFreezeShot(World& w, EnemyUnit* target) {
    if (!robotShotsMayGoOn(w)) return;
    const ShotAim aim = shotAim(w, target);
    // Decides only the picture. How long the target is held is worked out on contact.
    const bool charged = freezeIsCharged(w);
    fireRobotBolt(w, aim,
                  {.image = charged ? "Background/photon2.png" : "Background/photon3.png",
                   .width = 20,
                   .height = 4,
                   .wallableAfterMs = kFreezeWallableMs,
                   .debugName = "freezeBolt",
                   .onContact = onFreezeBoltContact});
    w.ctx.sounds.playSound("freezeBeam");
    // The full charge is spent with the shot's life, whatever the bolt met.
    if (auto hero = w.hero()) {
        // A contact within this second still finds the charge, which gives 1600 ms instead of 1100
        // and lets the bolt freeze `purple`.
        platform::timers().performWithDelay(*hero, kChargeEndsMs, whileVisiting(w, [](World& w) {
            if (auto h = w.hero()) h->biggerFreeze = false;
        }));
    }
}

void freezeEnemy(World& w, EnemyUnit& enemy, double ms) {
    // A hit on a frozen unit returns here, so the running timer is neither restarted nor
    // lengthened.
    if (enemy.isDead || enemy.isBoss || enemy.isFrozen) return;
    enemy.isFrozen = true;
    w.ctx.sounds.playSound("freeze");
    holdStill(enemy);
    afterBodyChange(w, enemy, [](World&, EnemyUnit& e) {
        // The thaw may have come first; a unit already free must not be made static or have its
        // timers paused.
        if (!e.isFrozen) return;
        // A static body is not pushed by forces or collisions while the unit is held.
        setBodyType(e, platform::BodyType::Static);
        if (e.timers) e.timers->pauseAll();
    });
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    // Kept so that an early thaw can cancel it. It is not started through `enemy.timers`, which
    // the freeze itself pauses.
    enemy.freezeTimer =
        platform::timers().performWithDelay(enemy, ms, whileVisiting(w, [ref](World& w) {
                                                if (auto e = ref.lock()) unfreezeEnemy(w, *e);
                                            }));
    enemy.crystal = freezeAnimation(w, enemy, ms);
}

// The simpler form for props: no body change, no behaviour timers to pause and no handle kept, so
// the thaw comes when the time is up.
void freezeEnemy(World& w, MapProp& prop, double ms) {
    if (prop.isDead || prop.isFrozen) return;
    prop.isFrozen = true;
    w.ctx.sounds.playSound("freeze");
    holdStill(prop);
    std::weak_ptr<MapProp> ref = prop.as<MapProp>();
    platform::timers().performWithDelay(prop, ms, whileVisiting(w, [ref](World& w) {
                                            if (auto p = ref.lock()) unfreezeEnemy(w, *p);
                                        }));
    freezeAnimation(w, prop, ms);
}

void unfreezeEnemy(World& w, EnemyUnit& enemy) {
    // A unit that died while frozen is not set moving again.
    if (enemy.isDead || !enemy.isFrozen) return;
    enemy.isFrozen = false;
    // An enemy already roused attacks as soon as it is free, unless an attack is under way.
    if (enemy.isAggro && !enemy.isAttacking) {
        enemyAttacking(w, enemy);
        // Paused, the attack waits with the enemy's other timers for the resume.
        if (paused(w) && enemy.timers) enemy.timers->pauseAll();
    }
    letGo(enemy);
    // Matters when the thaw is called before the time is up: the old timer could otherwise end a
    // later freeze too soon.
    platform::timers().cancel(enemy.freezeTimer);
    enemy.freezeTimer = {};
    if (enemy.kind == UnitKind::animal) {
        // The animal goes without passing through `enemyDies`, so this path gives no drops and no
        // experience.
        enemy.isDead = true;
        enemy.removeSelf();
        return;
    }
    afterBodyChange(w, enemy, [](World& w, EnemyUnit& e) {
        if (e.isFrozen) return;  // frozen again meanwhile
        setBodyType(e, platform::BodyType::Dynamic);
        // While the game is paused the timers stay held, so that the thaw does not start them
        // during the pause.
        if (e.timers && !paused(w)) e.timers->resumeAll();
    });
}

void unfreezeEnemy(World& w, MapProp& prop) {
    if (prop.isDead || !prop.isFrozen) return;
    prop.isFrozen = false;
    letGo(prop);
    // The key is cleared only if it is still set. Lava number 3, for example, clears
    // "rightUpAboveMiddle"; a prop without a key skips this, but the world is saved all the same.
    if (const char* key = thawedBlockerKey(prop); key && w.gameData.flag("blockers", key)) {
        w.gameData.set("blockers", key, false);
    }
    saveWorld(w);
    const PuzzleRow* row = puzzleRow(prop);
    // The hero may stand at it with the talk button up: the action buttons take its place. A
    // dialogue or window open now chooses the buttons itself when it closes.
    if (row && !paused(w)) {
        heroResetButtonsMap(w);
        // Of the two puzzle kinds only lava enables the button, and only if it still exists.
        if (auto menu = w.hud.inventoryButton.lock(); menu && row->enablesMenuButton) {
            menu->setEnabled(true);
        }
        heroCallButtonsMap(w);
        w.story.talkingTo = TalkTarget::noOne;
    }
    // Set before the removal, so that a further bolt or thaw reaching the prop ignores it.
    prop.isDead = true;
    removeProp(w, prop);
}

const char* thawedBlockerKey(const MapProp& prop) {
    const PuzzleRow* row = puzzleRow(prop);
    if (!row) return nullptr;
    for (const ThawKeyRow& k : kThawKeys) {
        // Compares the puzzle row's type, not the prop's own, so a prop marked by `isLava` finds
        // the lava keys. A number outside the table, such as `purple` 2, gives null.
        if (k.type == row->type && k.number == prop.number) return k.key;
    }
    return nullptr;
}

}  // namespace game
