#include "game/behaviour/enemy_state.hpp"

#include <array>
#include <cmath>

#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_patrol.hpp"
#include "game/combat/targeting.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kChaseShare = 0.005;  // of the distance to the stand-off point, a frame
constexpr double kReturnShare = 0.01, kLeastReturnStep = 0.5;
constexpr double kArrivedWithin = 1;

// The stand-off points on each side of the hero, near and far.
struct StandOff {
    platform::ObjRef Hero::*near;
    platform::ObjRef Hero::*far;
};
constexpr StandOff kRightOfHero{&Hero::targetRight, &Hero::targetRightFar};
constexpr StandOff kLeftOfHero{&Hero::targetLeft, &Hero::targetLeftFar};
constexpr StandOff kAboveHero{&Hero::targetUp, &Hero::targetUpFar};
constexpr StandOff kBelowHero{&Hero::targetDown, &Hero::targetDownFar};

// The side of the hero the enemy comes from; ties count as above or below.
const StandOff& sideOf(const EnemyUnit& e, const Hero& hero) {
    const double dx = hero.x - e.x, dy = hero.y - e.y;
    if (std::abs(dx) > std::abs(dy)) return hero.x < e.x ? kRightOfHero : kLeftOfHero;
    return hero.y > e.y ? kAboveHero : kBelowHero;
}

double distance(double ax, double ay, double bx, double by) {
    return std::hypot(bx - ax, by - ay);
}

bool onMap(const World& w, double x, double y) {
    return x >= 0 && x <= w.screen.mapWidth && y >= 0 && y <= w.screen.mapHeight;
}

void giveUp(World& w, EnemyUnit& e) {
    e.state = EnemyState::return_;
    clearTarget(w);
}

void chase(World& w, EnemyUnit& e) {
    if (e.stateAnim == AnimState::attack && e.kind != UnitKind::melee) return;
    chaseStep(w, e);
}

// The guard, the bot bomb and sleepers stand on patrol; the first such step shows "idle".
void standIdle(EnemyUnit& e) {
    if (e.idle) return;
    e.idle = true;
    e.setSequence("idle");
    e.play();
}

void onPatrol(World& w, EnemyUnit& e, const Conduct& conduct) {
    if (conduct.onPatrol == Conduct::OnPatrol::standIdle || e.sleep == Sleep::asleep) {
        standIdle(e);
    } else if (!conduct.movesByItsMoves) {
        patrol(w, e);
    }
}

}  // namespace

void stepEnemy(World& w, EnemyUnit& e) {
    const Conduct& conduct = rowOf(e).conduct;
    if (!conduct.fights() || e.isFrozen) return;
    if (e.bossState.hasFallenOnce()) return;
    switch (e.state) {
        case EnemyState::chase:
            if (!conduct.movesByItsMoves) chase(w, e);
            break;
        case EnemyState::return_:
            e.idle = false;
            if (e.sleep == Sleep::awake) e.sleep = Sleep::asleep;
            returnToStart(w, e);
            break;
        case EnemyState::patrol:
            onPatrol(w, e, conduct);
            break;
        // Idle units stand; dead ones, the thrown mini toad and units without a state of their
        // own take no step.
        case EnemyState::idle:
        case EnemyState::attack:
        case EnemyState::dead:
        case EnemyState::notpatrol:
        case EnemyState::none:
            break;
    }
}

void updateEnemyState(World& w, EnemyUnit& enemy) {
    stepEnemy(w, enemy);
}

void chaseStep(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    if (!hero) return;
    const Leash leash = e.isBoss ? kBossLeash : kEnemyLeash;
    if (distance(e.x, e.y, e.initialX, e.initialY) > leash.fromHome) {
        giveUp(w, e);
        platform::log("enemy too far from starting point");
        return;
    }
    if (distance(e.x, e.y, hero->x, hero->y) > leash.fromHero) {
        giveUp(w, e);
        return;
    }

    const StandOff& side = sideOf(e, *hero);
    auto marker = ((*hero).*(rowOf(e).conduct.keepsFar ? side.far : side.near)).lock();
    if (!marker) return;
    const double d = distance(e.x, e.y, marker->x, marker->y);
    if (d <= kArrivedWithin) return;
    const double step = std::max(d * kChaseShare, e.moveSpeed.value_or(0));
    const double x = e.x + step * (marker->x - e.x) / d;
    const double y = e.y + step * (marker->y - e.y) / d;
    if (!onMap(w, x, y)) return;
    e.x = x;
    e.y = y;
    faceEnemyTowards(w, e, platform::Point{hero->x, hero->y});
}

void returnToStart(World& w, EnemyUnit& e) {
    if (e.state != EnemyState::return_) return;
    // The attack loop ends at its next round.
    e.isAggro = false;
    e.isAttacking = false;
    const double d = distance(e.x, e.y, e.initialX, e.initialY);
    if (d > kArrivedWithin) {
        const double step = std::max(d * kReturnShare, kLeastReturnStep);
        e.x += step * (e.initialX - e.x) / d;
        e.y += step * (e.initialY - e.y) / d;
        faceEnemyTowards(w, e, platform::Point{e.initialX, e.initialY});
        return;
    }
    // Home, though not exactly on the spot.
    const bool standing = e.initialState == EnemyState::idle;
    e.state = standing ? EnemyState::idle : EnemyState::patrol;
    e.setSequence(standing ? "idle" : "patrol");
    e.play();
}

}  // namespace game
