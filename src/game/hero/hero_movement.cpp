/*
 * Turns joystick touches into hero movement. The touch handler only records the finger, the centre
 * and the clamped knob offset in `w.hud`; `updateHeroMovement` reads them each frame, picks the
 * animation, moves the hero and then lets a held target override facing and aim. One touch id owns
 * the joystick at a time, and on a change of visit it travels through `w.ctx.app.heldJoystick`.
 */
#include "game/hero/hero_movement.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "game/hero/hero.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/hero/hero_facing.hpp"
#include "game/hero/target_mark.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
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

void placeArrow(World& w, const Hero& hero, double rise) {
    place(w.layers.arrow, hero.x, hero.y - rise);
}

void beginTouch(World& w, const platform::TouchEvent& e) {
    // A second finger landing in the region while the first still steers changes nothing.
    auto area = w.layers.joystickArea.lock();
    // The first finger keeps the joystick only while the area still holds its focus; once that
    // focus is gone, a new touch may take over although `joystickBegan` is still set.
    if (w.hud.joystickBegan && e.id != w.hud.joystickTouchId && area &&
        platform::input().focusOf(w.hud.joystickTouchId) == area.get()) {
        return;
    }
    // `joystickMoving` is left to the first move, so a finger that lands and rests does not set
    // the hero walking.
    w.hud.joystickBegan = true;
    w.hud.joystickTouchId = e.id;
    if (area) platform::input().setFocus(area.get(), e.id);
    for (const auto& ref : {w.hud.joystickBase, w.hud.joystickKnob}) {
        if (auto p = ref.lock()) {
            p->x = e.x;
            p->y = e.y;
            p->isVisible = true;
        }
    }
    w.hud.joystickCenterX = e.x;
    w.hud.joystickCenterY = e.y;
}

void moveTouch(World& w, const platform::TouchEvent& e) {
    double ox = e.x - w.hud.joystickCenterX, oy = e.y - w.hud.joystickCenterY;
    double length = std::hypot(ox, oy);
    // Shortens the offset to the radius but keeps its direction: with a radius of 11, a pull of
    // (30, 40) has length 50 and becomes (6.6, 8.8).
    if (length > kJoystickRadius) {
        ox *= kJoystickRadius / length;
        oy *= kJoystickRadius / length;
    }
    place(w.hud.joystickKnob, w.hud.joystickCenterX + ox, w.hud.joystickCenterY + oy);
    w.hud.joystickDX = ox;
    w.hud.joystickDY = oy;
    w.hud.joystickMoving = true;
    w.hud.joystickActive = true;
    if (auto hero = w.hero()) hero->isMoving = true;
}

void endTouch(World& w) {
    if (auto base = w.hud.joystickBase.lock()) place(w.hud.joystickKnob, base->x, base->y);
    // `joystickDX` and `joystickDY` keep their last values; clearing `joystickMoving` is what
    // stops the frame step from using them.
    w.hud.joystickActive = false;
    w.hud.joystickMoving = false;
    w.hud.joystickBegan = false;
    w.hud.joystickTouchId = -1;
    auto hero = w.hero();
    if (!hero) return;
    hero->isMoving = false;
    if (!hero->isAttacking() && !hero->isPlanting()) playHeroIdle(w);
}

// The current target while it is still on the display.
std::shared_ptr<EnemyUnit> liveTarget(World& w) {
    auto target = w.fight.currentTarget.lock();
    return target && !target->isRemoved() ? target : nullptr;
}

// A held target comes first, then the sprint's `isRunning`, then the tilt: with a radius of 11 he
// runs above 10 and walks at 10 or less. A busy hero keeps his sequence, but the arrow still
// follows the joystick.
void animateFromJoystick(World& w, Hero& hero, double length) {
    bool busy = hero.isAttacking() || hero.dashing() || hero.isPlanting();
    if (!busy) {
        if (auto target = liveTarget(w)) {
            faceHeroTowardsObject(w, target.get());
        } else if (hero.isRunning) {
            animateHeroSprint(w, w.hud.joystickDX, w.hud.joystickDY);
        } else if (length > kJoystickRadius - 1) {
            animateHeroRun(w, w.hud.joystickDX, w.hud.joystickDY);
        } else {
            animateHeroWalk(w, w.hud.joystickDX, w.hud.joystickDY);
        }
    }
    placeArrow(w, hero, 1);
    rotateJoystickArrow(w, w.hud.joystickDX, w.hud.joystickDY);
}

// While a target is held the hero strafes: he moves along the joystick and faces, runs and aims
// at the target, until it lies out of reach.
void keepFacingTarget(World& w, Hero& hero) {
    auto target = liveTarget(w);
    if (!target) return;
    double tx = target->x - hero.x, ty = target->y - hero.y;
    // Measured after the hero's step, so it fits his new position. It also comes before the reach
    // test, so he still turns to the target on the frame that lets it go.
    faceHeroTowardsVector(w, tx, ty);
    if (std::hypot(tx, ty) > kTargetReach) {
        clearTarget(w);
        return;
    }
    if (!(hero.isAttacking() || hero.dashing() || hero.isPlanting())) {
        faceHeroTowardsObject(w, target.get());
    }
    placeArrow(w, hero, 1);
    rotateJoystickArrow(w, tx, ty);
}

void placeTargetMark(World& w) {
    auto mark = w.layers.markTarget.lock();
    if (!mark) return;
    auto target = liveTarget(w);
    // A dead target can still be on the display; its mark is hidden at once.
    if (target && !target->isDead) {
        mark->x = target->x;
        mark->y = target->y - kTargetMarkRise;
        mark->isVisible = true;
    } else {
        mark->isVisible = false;
    }
}

// A dash only holds back a new step sound; it does not stop one that is under way.
void runFootsteps(World& w, const Hero& hero) {
    if (!hero.isMoving) {
        stopStepSound(w);
    } else if (!platform::timers().isActive(w.hud.stepSoundTimer) && !hero.dashing()) {
        playStepSound(w);
    }
}

}  // namespace

bool onJoystickTouch(World& w, const platform::TouchEvent& e) {
    switch (e.phase) {
        case platform::TouchPhase::Began:
            beginTouch(w, e);
            break;
        case platform::TouchPhase::Moved:
            // Moves and ends count only for the finger that holds the joystick, so lifting another
            // one does not stop the hero.
            if (w.hud.joystickBegan && e.id == w.hud.joystickTouchId) moveTouch(w, e);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Cancelled:
            if (w.hud.joystickBegan && e.id == w.hud.joystickTouchId) endTouch(w);
            break;
    }
    return true;
}

void releaseJoystickTouch(World& w) {
    if (!w.hud.joystickBegan) return;
    auto area = w.layers.joystickArea.lock();
    // The focus is dropped only if the area still has it, so a focus that has since passed to
    // another object is left in place.
    if (area && platform::Engine::hasCurrent() &&
        platform::input().focusOf(w.hud.joystickTouchId) == area.get()) {
        platform::input().setFocus(nullptr, w.hud.joystickTouchId);
    }
    w.hud.joystickBegan = false;
    w.hud.joystickTouchId = -1;
}

// Call this before `releaseJoystickTouch`, which clears the flag and id read here. The record is
// emptied first, so that an older hand-over cannot survive when no finger holds the joystick.
void handJoystickToNextVisit(World& w) {
    AppState::HeldJoystick& held = w.ctx.app.heldJoystick;
    held = {};
    if (!w.hud.joystickBegan) return;
    held = {w.hud.joystickTouchId, w.hud.joystickCenterX, w.hud.joystickCenterY};
}

void takeHeldJoystickTouch(World& w) {
    // Emptied before the early returns, so a hand-over is used at most once.
    const AppState::HeldJoystick handed = std::exchange(w.ctx.app.heldJoystick, {});
    auto area = w.layers.joystickArea.lock();
    if (!area || !platform::Engine::hasCurrent() || w.hud.joystickBegan) return;
    platform::Input& in = platform::input();
    for (const platform::Input::HeldTouch& t : in.heldTouches()) {
        const bool handedOver = t.id == handed.touchId;
        // The handed-over finger skips the focus and region tests, since it may have slid out of
        // the area while steering.
        if (!handedOver && (in.focusOf(t.id) || !area->contentBounds().contains(t.x, t.y))) {
            continue;
        }
        platform::TouchEvent e{};
        e.id = t.id;
        e.x = handedOver ? handed.centerX : t.x;
        e.y = handedOver ? handed.centerY : t.y;
        beginTouch(w, e);
        // Beginning at the old centre and then moving to the finger restores the tilt without
        // waiting for a new event: centre (100, 100) and finger (103, 104) give an offset of (3,
        // 4).
        if (handedOver && (t.x != e.x || t.y != e.y)) {
            e.x = t.x;
            e.y = t.y;
            moveTouch(w, e);
        }
        return;
    }
}

void updateHeroMovement(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    bool held =
        !w.hud.joystickMoving || w.fight.isLagging || hero->isPulling() || w.ctx.app.leavingStage;
    if (held) {
        placeArrow(w, *hero, 2);
    } else {
        const double dx = w.hud.joystickDX, dy = w.hud.joystickDY;
        const double length = std::hypot(dx, dy);
        // A zero offset would count as facing right, so the hero keeps his facing instead.
        if (length > 0) animateFromJoystick(w, *hero, length);
        // `dx` and `dy` already carry the length, hence the two divisions by the radius. Speed
        // grows with the square of the tilt: at factor 1, a full tilt moves 1 unit a frame and
        // half a tilt 0.25.
        double step = length / kJoystickRadius * w.party.heroSpeedFactor / kJoystickRadius;
        if (hero->isAttacking() || hero->isPlanting() || hero->isTouchingaTree) {
            step *= kSlowedShare;
        }
        hero->x += dx * step;
        hero->y += dy * step;
        keepFacingTarget(w, *hero);
    }
    // Runs even when the hero is held still, because the target may move or die meanwhile.
    placeTargetMark(w);
    runFootsteps(w, *hero);
}

void rotateJoystickArrow(World& w, double dx, double dy) {
    double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (auto arrow = w.layers.arrow.lock()) arrow->rotation = degrees;
    if (auto knob = w.hud.joystickKnob.lock()) knob->rotation = degrees + 45;
}

}  // namespace game
