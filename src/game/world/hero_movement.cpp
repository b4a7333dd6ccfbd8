/*
 * Turns touches in the joystick region into an offset from where the finger landed, and each frame
 * turns that offset into the hero's step, animation and facing. The touch handlers only store the
 * offset and flags in the world state; `updateHeroMovement` reads them, so speed does not depend
 * on how often touch events arrive. One finger steers at a time, known by `joystickTouchId`. A
 * held target overrides the facing but not the direction of movement.
 */
#include "game/world/hero_movement.hpp"

#include <cmath>
#include <numbers>

#include "game/roster/enemy_unit.hpp"
#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_animation.hpp"
#include "game/world/hero_facing.hpp"
#include "game/world/targeting.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

constexpr double kSlowedShare = 0.45;  // attacking, planting or brushing a tree
constexpr double kTargetReach = 220;   // a target farther away is let go
constexpr double kTargetMarkRise = 7;  // the mark floats above the target's feet

void place(const platform::ObjRef& ref, double x, double y) {
    if (auto p = ref.lock()) {
        p->x = x;
        p->y = y;
    }
}

void placeArrow(WorldState& w, const Hero& hero, double rise) {
    place(w.arrow, hero.x, hero.y - rise);
}

void beginTouch(WorldState& w, const platform::TouchEvent& e) {
    // A second finger landing in the region while the first still steers changes nothing.
    auto area = w.joystickArea.lock();
    // The focus is checked as well as the id: if the region no longer holds the first finger's
    // focus, that finger is taken as lost and the new one takes over.
    if (w.joystickBegan && e.id != w.joystickTouchId && area &&
        platform::input().focusOf(w.joystickTouchId) == area.get()) {
        return;
    }
    w.joystickBegan = true;
    w.joystickTouchId = e.id;
    if (area) platform::input().setFocus(area.get(), e.id);
    for (const auto& ref : {w.joystickBase, w.joystickKnob}) {
        if (auto p = ref.lock()) {
            p->x = e.x;
            p->y = e.y;
            p->isVisible = true;
        }
    }
    // The stick is centred wherever the finger lands, so every later offset is measured from this
    // point.
    w.joystickCenterX = e.x;
    w.joystickCenterY = e.y;
}

void moveTouch(WorldState& w, const platform::TouchEvent& e) {
    double ox = e.x - w.joystickCenterX, oy = e.y - w.joystickCenterY;
    double length = std::hypot(ox, oy);
    if (length > kJoystickRadius) {
        // Both parts shrink by the same factor, which keeps the direction: an offset twice the
        // radius long is halved on each axis.
        ox *= kJoystickRadius / length;
        oy *= kJoystickRadius / length;
    }
    place(w.joystickKnob, w.joystickCenterX + ox, w.joystickCenterY + oy);
    w.joystickDX = ox;
    w.joystickDY = oy;
    w.joystickMoving = true;
    w.joystickActive = true;
    if (auto hero = worldHero()) hero->isMoving = true;
}

void endTouch(WorldState& w) {
    if (auto base = w.joystickBase.lock()) place(w.joystickKnob, base->x, base->y);
    w.joystickActive = false;
    w.joystickMoving = false;
    w.joystickBegan = false;
    w.joystickTouchId = -1;
    auto hero = worldHero();
    if (!hero) return;
    hero->isMoving = false;
    // An attack or planting under way keeps its own animation when the finger lifts.
    if (!hero->isAttacking && !hero->isPlanting) playHeroIdle();
}

// The current target while it is still on the display.
std::shared_ptr<EnemyUnit> liveTarget(WorldState& w) {
    auto target = w.currentTarget.lock();
    // A dead enemy still on the display counts here; `placeTargetMark` tests for death itself.
    return target && !target->isRemoved() ? target : nullptr;
}

void animateFromJoystick(WorldState& w, Hero& hero, double length) {
    bool busy = hero.isAttacking || hero.dashing || hero.isPlanting;
    if (!busy) {
        if (auto target = liveTarget(w)) {
            faceHeroTowardsObject(target.get());
        } else if (hero.isRunning) {
            animateHeroSprint(w.joystickDX, w.joystickDY);
        } else if (length > kJoystickRadius - 1) {
            animateHeroRun(w.joystickDX, w.joystickDY);
        } else {
            animateHeroWalk(w.joystickDX, w.joystickDY);
        }
    }
    placeArrow(w, hero, 1);
    rotateJoystickArrow(w.joystickDX, w.joystickDY);
}

// While a target is held the hero strafes: he moves along the joystick and faces, runs and aims
// at the target, until it lies out of reach.
void keepFacingTarget(WorldState& w, Hero& hero) {
    auto target = liveTarget(w);
    if (!target) return;
    double tx = target->x - hero.x, ty = target->y - hero.y;
    faceHeroTowardsVector(tx, ty);
    if (std::hypot(tx, ty) > kTargetReach) {
        // The hero lets go here, and the arrow keeps the joystick's angle given to it earlier in
        // the frame.
        clearTarget();
        return;
    }
    if (!(hero.isAttacking || hero.dashing || hero.isPlanting)) faceHeroTowardsObject(target.get());
    placeArrow(w, hero, 1);
    // Runs after `animateFromJoystick` has turned the arrow along the joystick, so the target's
    // direction is the one that stays.
    rotateJoystickArrow(tx, ty);
}

void placeTargetMark(WorldState& w) {
    auto mark = w.markTarget.lock();
    if (!mark) return;
    auto target = liveTarget(w);
    if (target && !target->isDead) {
        mark->x = target->x;
        mark->y = target->y - kTargetMarkRise;
        mark->isVisible = true;
    } else {
        mark->isVisible = false;
    }
}

void runFootsteps(WorldState& w, const Hero& hero) {
    if (!hero.isMoving) {
        // A dash does not come this way: it only keeps a new step sound from starting.
        stopStepSound();
    } else if (!platform::timers().isActive(w.stepSoundTimer) && !hero.dashing) {
        playStepSound();
    }
}

}  // namespace

bool onJoystickTouch(const platform::TouchEvent& e) {
    WorldState* w = world();
    if (!w) return false;
    switch (e.phase) {
        case platform::TouchPhase::Began:
            beginTouch(*w, e);
            break;
        case platform::TouchPhase::Moved:
            // Moves and lifts of any finger but the steering one are ignored, though the touch is
            // still reported as handled.
            if (w->joystickBegan && e.id == w->joystickTouchId) moveTouch(*w, e);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Cancelled:
            if (w->joystickBegan && e.id == w->joystickTouchId) endTouch(*w);
            break;
    }
    return true;
}

void releaseJoystickTouch() {
    WorldState* w = world();
    if (!w || !w->joystickBegan) return;
    auto area = w->joystickArea.lock();
    // The focus is given up only if the region still holds it, so another object's hold on that
    // touch is not broken. The engine is asked for first because `input()` is reached through it.
    if (area && platform::Engine::hasCurrent() &&
        platform::input().focusOf(w->joystickTouchId) == area.get()) {
        platform::input().setFocus(nullptr, w->joystickTouchId);
    }
    w->joystickBegan = false;
    w->joystickTouchId = -1;
}

void updateHeroMovement() {
    WorldState* w = world();
    auto hero = worldHero();
    if (!w || !hero) return;
    bool held = !w->joystickMoving || w->isLagging || hero->isPulling || appState().leavingStage;
    if (held) {
        // Even when he is held in place, the arrow, the target mark and the footsteps are kept up
        // to date.
        placeArrow(*w, *hero, 2);
    } else {
        const double dx = w->joystickDX, dy = w->joystickDY;
        const double length = std::hypot(dx, dy);
        if (length > 0) animateFromJoystick(*w, *hero, length);
        // The tilt counts twice, here and in `dx` and `dy`, so speed grows with its square. With a
        // speed factor of 4, full tilt moves him 4 units a frame and half tilt 1; slowed, full
        // tilt gives 1.8.
        double step = length / kJoystickRadius * w->heroSpeedFactor / kJoystickRadius;
        if (hero->isAttacking || hero->isPlanting || hero->isTouchingaTree) step *= kSlowedShare;
        hero->x += dx * step;
        hero->y += dy * step;
        // After the move, so that reach and angle are measured from his new position.
        keepFacingTarget(*w, *hero);
    }
    placeTargetMark(*w);
    runFootsteps(*w, *hero);
}

void rotateJoystickArrow(double dx, double dy) {
    WorldState* w = world();
    if (!w) return;
    double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (auto arrow = w->arrow.lock()) arrow->rotation = degrees;
    // The knob is turned 45 degrees further than the arrow: a push straight right gives the arrow
    // 0 and the knob 45.
    if (auto knob = w->joystickKnob.lock()) knob->rotation = degrees + 45;
}

}  // namespace game
