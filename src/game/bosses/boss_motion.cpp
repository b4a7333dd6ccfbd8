/*
 * Glides and fades a boss with platform transitions, lays the shadows that warn of a blow, and
 * covers small checks on the boss's body and the hero. Glide and fade return at once and pass
 * their follow-up through one wrapper, so whatever must wait for the end belongs in that task, not
 * after the call.
 */
#include "game/bosses/boss_motion.hpp"

#include <utility>

#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

const char* const kShadowImage = "Characters/EnemyEffects/boneShadow.png";

// The boss is held weakly, and the task is dropped if he is gone or the stage is being left. Death
// is not checked, so a task that cares must ask for itself, as the dash slash does.
std::function<void()> thenForBoss(World& w, EnemyUnit& boss, BossTask then) {
    if (!then) return {};
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    return whileVisiting(w, [ref, then = std::move(then)](World& w) {
        auto b = ref.lock();
        if (b && !b->isRemoved() && !w.ctx.app.leavingStage) then(w, *b);
    });
}

}  // namespace

void glideTo(World& w, EnemyUnit& boss, double x, double y, double ms, BossTask arrived) {
    platform::transitions().to(
        boss, {.x = x, .y = y, .time = ms, .onComplete = thenForBoss(w, boss, std::move(arrived))});
}

void fadeTo(World& w, EnemyUnit& boss, double alpha, double ms, BossTask done) {
    platform::transitions().to(
        boss, {.alpha = alpha, .time = ms, .onComplete = thenForBoss(w, boss, std::move(done))});
}

void bodyIsSensor(EnemyUnit& boss, bool on) {
    auto& physics = platform::physics();
    // A boss without a physics body is left as it is.
    if (physics.hasBody(boss)) physics.setSensor(boss, on);
}

std::shared_ptr<platform::DisplayObject> warningShadow(World& w, Layer layer, double x, double y,
                                                       double alpha, double fadeMs, double lifetime,
                                                       double width, double height) {
    platform::Group* group = layerOf(w, layer);
    if (!group) return nullptr;
    auto shadow = platform::newImageRect(*group, kShadowImage, width, height);
    shadow->debugName = kShadowImage;
    shadow->x = x;
    shadow->y = y;
    shadow->alpha = 0;
    platform::transitions().to(*shadow, {.alpha = alpha, .time = fadeMs});
    // With a lifetime of zero or less, no removal is booked and the shadow stays until something
    // else removes it.
    if (lifetime > 0) removeAfterLife(w, *shadow, lifetime);
    return shadow;
}

bool heroPresent(World& w) {
    auto hero = w.hero();
    return hero && !hero->isRemoved();
}

}  // namespace game
