#include "game/combat/hit_feedback.hpp"

#include <cmath>
#include <memory>

#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// Every push lasts this long; the body then stops where it is.
constexpr double kPushMs = 100;
constexpr double kEnemyPushFactor = 1.75;
constexpr double kRobotKnockFactor = 0.2;

constexpr double kFlashRadius = 2, kFlashGrowth = 5, kFlashMs = 100;
constexpr double kFlashStartAlpha = 0.5, kFlashEndAlpha = 0.6;

bool isDead(const platform::DisplayObject& obj) {
    const WorldObject* o = worldObject(&obj);
    return o && o->isDead;
}

void setTimeScale(World& w, double scale) {
    // Finished effects and dead enemies stay listed until the visit ends; a removed sprite
    // simply no longer shows what its speed is.
    for (const auto& ref : w.fight.timeScaledList) {
        if (auto sprite = ref.lock()) sprite->timeScale = scale;
    }
}

bool pushable(const EnemyUnit* enemy) {
    return enemy && !enemy->isRemoved() && !enemy->isFrozen && !enemy->isDead &&
           platform::PhysicsWorld::hasCurrent();
}

// Sets the enemy moving at its offset from (fromX, fromY) times `factor` and stops it 100 ms
// later, unless by then it is gone, frozen or dead (or, for the hero's pushes, the scene is
// being left).
void pushEnemyFrom(World& w, EnemyUnit& enemy, double fromX, double fromY, double factor,
                   bool stopChecksLeaving) {
    platform::physics().setLinearVelocity(enemy, (enemy.x - fromX) * factor,
                                          (enemy.y - fromY) * factor);
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    auto stop = [ref, stopChecksLeaving](World& w) {
        auto e = ref.lock();
        if (!pushable(e.get())) return;
        if (stopChecksLeaving && w.ctx.app.leavingStage) return;
        platform::physics().setLinearVelocity(*e, 0, 0);
    };
    platform::timers().performWithDelay(enemy, kPushMs, whileVisiting(w, stop));
}

}  // namespace

void applyLagEffect(World& w, double durationMs, double timeScale, const platform::DisplayObject*) {
    auto view = w.layers.sceneGroup.lock();
    if (!platform::alive(view) || w.fight.isLagging) return;

    platform::transitions().pauseAll();
    const bool physics = platform::PhysicsWorld::hasCurrent();
    if (physics) platform::physics().pause();
    setTimeScale(w, timeScale);
    w.fight.isLagging = true;

    // The end is owned by the application, not the scene, so that leaving the scene cannot
    // cancel it while the stop still holds. A visit that ends during the stop ends it itself
    // (stopWorldForExit); its timer then does nothing, so that it cannot release a stop of the
    // next visit early. A paused game keeps physics stopped.
    std::weak_ptr<platform::Group> viewRef = view;
    auto end = [ref = w.weak(), viewRef] {
        auto now = ref.lock();
        auto v = viewRef.lock();
        if (!now || !platform::alive(v) || now->layers.sceneGroup.lock() != v) return;
        if (!now->fight.isLagging) return;
        platform::transitions().resumeAll();
        if (!now->ctx.app.gameIsPaused && platform::PhysicsWorld::hasCurrent()) {
            platform::physics().start();
        }
        setTimeScale(*now, 1);
        now->fight.isLagging = false;
    };
    platform::timers().performWithDelay(platform::stage().appOwner(), durationMs, end);
}

void pushBackHero(World& w, const platform::DisplayObject* source, double speed) {
    auto hero = w.hero();
    if (!source || source->isRemoved() || isDead(*source)) return;
    if (!hero || hero->isDead || w.ctx.app.leavingStage) return;
    if (!platform::PhysicsWorld::hasCurrent()) return;
    const double dx = source->x - hero->x, dy = source->y - hero->y;
    const double distance = std::hypot(dx, dy);
    if (distance == 0) return;  // no direction to push him in

    hero->pushBack = true;
    platform::physics().setLinearVelocity(*hero, -dx / distance * speed, -dy / distance * speed);
    std::weak_ptr<Hero> ref = hero;
    auto stop = [ref](World& w) {
        auto h = ref.lock();
        if (!platform::alive(h) || h->isDead || w.ctx.app.leavingStage) return;
        platform::physics().setLinearVelocity(*h, 0, 0);
        h->pushBack = false;
    };
    platform::timers().performWithDelay(*hero, kPushMs, whileVisiting(w, stop));
}

void pushBackEnemy(World& w, EnemyUnit* enemy) {
    auto hero = w.hero();
    if (!pushable(enemy) || !hero) return;
    // Constructors give 0.8 to 2.5; absent counts as 1, and so does a value that would divide
    // by zero or turn the push round.
    const double density = enemy->density && *enemy->density > 0 ? *enemy->density : 1;
    pushEnemyFrom(w, *enemy, hero->x, hero->y, kEnemyPushFactor / density, true);
}

void knockBackFromRobot(World& w, EnemyUnit* enemy) {
    auto robot = w.robot();
    if (!pushable(enemy) || !robot || w.ctx.app.leavingStage) return;
    pushEnemyFrom(w, *enemy, robot->x, robot->y, kRobotKnockFactor, false);
}

void createExplosion(World& w, double x, double y) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    auto flash = platform::newCircle(*layer, x, y, kFlashRadius);
    flash->debugName = "explosion";
    flash->setFillColor(1, 0.5f, 0);
    flash->alpha = kFlashStartAlpha;
    platform::Tween grow;
    grow.xScale = grow.yScale = kFlashGrowth;
    grow.alpha = kFlashEndAlpha;
    grow.time = kFlashMs;
    grow.onComplete = [ref = std::weak_ptr<platform::Circle>(flash)] {
        if (auto f = ref.lock()) f->removeSelf();
    };
    platform::transitions().to(*flash, std::move(grow));
}

}  // namespace game
