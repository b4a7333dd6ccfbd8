#include "game/combat/lose_flow.hpp"

#include "game/hero/footsteps.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/button.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {
constexpr double kDyingMs = 1000;

// A second into the death: the HUD and the body go, the death counts and the lose scene plays.
void afterDying(World& w, const std::weak_ptr<Hero>& heroRef) {
    auto hud = w.hud.healthBarGroupHero.lock();
    // Gone already: this death has been counted.
    if (!platform::alive(hud)) return;
    hud->removeSelf();
    if (auto h = heroRef.lock(); h && platform::PhysicsWorld::hasCurrent()) {
        platform::physics().removeBody(*h);
    }
    ++w.ctx.app.loseCount;
    w.ctx.story.startScenario("scenarioMapLose1");
}

}  // namespace

void startLoseFlow(World& w, Hero& hero) {
    hero.health = 0;
    hero.isDead = true;
    w.story.playerMapLose = true;
    w.story.talkingTo = TalkTarget::noOne;
    pauseGame(w);
    auto view = w.layers.sceneGroup.lock();
    // Only the world's own: the dialogue layer and the next scene keep theirs.
    if (view) platform::transitions().cancelWithin(*view);
    stopStepSound(w);
    hero.setSequence("death");
    hero.play();
    if (auto button = w.hud.inventoryButton.lock()) {
        button->setEnabled(false);
    }

    if (!view) return;
    std::weak_ptr<Hero> heroRef = hero.as<Hero>();
    // A plain timer of the scene: the pause does not hold it, leaving the scene cancels it.
    platform::timers().performWithDelay(
        *view, kDyingMs, whileVisiting(w, [heroRef](World& w) { afterDying(w, heroRef); }));
}

}  // namespace game
