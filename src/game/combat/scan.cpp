/*
 * Lets the player step through the units on screen with one button. A press only plays the radar
 * sweep; a release goes through onScanButton to cycleScanTarget, which filters and sorts the units
 * afresh and hands the choice to setTarget or clearTarget. The hero's `canDrift` serves as the
 * lock between releases: it is cleared before the step and given back by a timer.
 */
#include "game/combat/scan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "game/combat/targeting.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

constexpr double kScanCooldownMs = 200;
constexpr double kRadarWidth = 96, kRadarHeight = 82;
constexpr double kRadarAlpha = 0.2, kRadarStartScale = 0.01, kRadarEndScale = 4;
constexpr double kRadarMs = 200;

}  // namespace

double distanceBetween(const platform::DisplayObject* a, const platform::DisplayObject* b) {
    // Infinity makes a missing object lose every "nearer than" comparison.
    if (!a || !b) return std::numeric_limits<double>::infinity();
    return std::hypot(a->x - b->x, a->y - b->y);
}

bool isEnemyOnScreen(const World& w, const EnemyUnit& unit) {
    auto hero = w.hero();
    if (unit.isDead || !hero) return false;
    // Half the visible size is the limit on each axis: with a view 480 wide, a unit 239 to the
    // side of the hero counts and one at 240 does not.
    const double halfWidth = (w.screenRight - w.screenLeft) / 2;
    const double halfHeight = (w.screenBottom - w.screenTop) / 2;
    return std::abs(unit.x - hero->x) < halfWidth && std::abs(unit.y - hero->y) < halfHeight;
}

void cycleScanTarget(World& w) {
    auto hero = w.hero();
    std::vector<std::shared_ptr<EnemyUnit>> onScreen;
    for (const auto& ref : w.screen.enemyList) {
        auto unit = ref.lock();
        if (unit && !unit->isRemoved() && isEnemyOnScreen(w, *unit)) onScreen.push_back(unit);
    }
    auto current = w.fight.currentTarget.lock();
    // A missing hero also ends here, since isEnemyOnScreen then rejects every unit; the sort below
    // can rely on having one.
    if (onScreen.empty()) {
        clearTarget(w);
        w.ctx.sounds.playSound("clear");
        return;
    }
    if (onScreen.size() == 1) {
        if (onScreen.front() == current) {
            clearTarget(w);
        } else {
            setTarget(w, onScreen.front());
        }
        return;
    }
    // Sorted anew at each step, so the order follows the units as they move; units at equal
    // distance keep their order in `enemyList`.
    std::stable_sort(onScreen.begin(), onScreen.end(), [&](const auto& a, const auto& b) {
        return distanceBetween(a.get(), hero.get()) < distanceBetween(b.get(), hero.get());
    });
    auto place = std::find(onScreen.begin(), onScreen.end(), current);
    // No target, or one that has left the screen, is not found and gives 0, the nearest unit. Of
    // three units, a target in place 0 gives 1, and one in place 2 gives 3, which is past the end
    // and clears the target; the next release then starts at the nearest again.
    const int index = place == onScreen.end() ? 0 : static_cast<int>(place - onScreen.begin()) + 1;
    if (index >= static_cast<int>(onScreen.size())) {
        clearTarget(w);
        w.fight.scanIndex = 0;
        return;
    }
    w.fight.scanIndex = index + 1;
    setTarget(w, onScreen[static_cast<std::size_t>(index)]);
}

void scanAnimation(World& w) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    auto robot = w.robot();
    if (!layer || !robot) return;
    auto radar = platform::newImageRect(*layer, "Background/radar.png", kRadarWidth, kRadarHeight);
    radar->debugName = "radar";
    radar->x = robot->x;
    radar->y = robot->y;
    radar->alpha = kRadarAlpha;
    radar->xScale = radar->yScale = kRadarStartScale;
    platform::Tween grow;
    grow.xScale = grow.yScale = kRadarEndScale;
    grow.time = kRadarMs;
    // The tween's callback holds the radar weakly, so it does nothing if the picture is already
    // gone.
    grow.onComplete = [ref = std::weak_ptr<platform::Image>(radar)] {
        if (auto r = ref.lock()) r->removeSelf();
    };
    platform::transitions().to(*radar, std::move(grow));
}

void onScanButton(World& w, const platform::ButtonEvent& event) {
    auto robot = w.robot();
    auto hero = w.hero();
    if (!robot || !hero || robot->angry) return;
    // A press is handled before the cooldown is looked at, so the sweep shows even when the
    // release that follows is ignored.
    if (event.phase == ButtonPhase::Began) {
        scanAnimation(w);
        return;
    }
    if (event.phase != ButtonPhase::Ended || !hero->canDrift || w.fight.enemyDying) return;
    // The lock and the tint apply to every accepted release, including one that finds no unit on
    // screen.
    hero->canDrift = false;
    robot->setFillColor(1, 0.3f, 0.1f);
    cycleScanTarget(w);
    std::weak_ptr<Hero> heroRef = hero;
    std::weak_ptr<Robot> robotRef = robot;
    // The timer belongs to the hero, while the robot is looked up separately, so the lock opens
    // even if the robot has gone meanwhile.
    platform::timers().performWithDelay(*hero, kScanCooldownMs,
                                        whileVisiting(w, [heroRef, robotRef](World&) {
                                            if (auto h = heroRef.lock()) h->canDrift = true;
                                            if (auto r = robotRef.lock()) r->setFillColor(1, 1, 1);
                                        }));
}

}  // namespace game
