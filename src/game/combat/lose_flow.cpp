#include "game/combat/lose_flow.hpp"

#include "game/shell/app_state.hpp"
#include "game/shell/story.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_movement.hpp"
#include "game/world/pause.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/button.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {
constexpr double kDyingMs = 1000;
}  // namespace

void startLoseFlow(Hero& hero) {
    WorldState* w = world();
    if (!w) return;
    hero.health = 0;
    hero.isDead = true;
    w->playerMapLose = true;
    w->talkingTo = "noOne";
    pauseGame();
    auto view = w->sceneGroup.lock();
    // Only the world's own: the dialogue layer and the next scene keep theirs.
    if (view) platform::transitions().cancelWithin(*view);
    stopStepSound();
    hero.setSequence("death");
    hero.play();
    if (auto button = std::dynamic_pointer_cast<platform::Button>(w->inventoryButton.lock())) {
        button->setEnabled(false);
    }

    if (!view) return;
    std::weak_ptr<Hero> heroRef = hero.as<Hero>();
    // A plain timer of the scene: the pause does not hold it, leaving the scene cancels it.
    platform::timers().performWithDelay(*view, kDyingMs, [heroRef] {
        WorldState* now = world();
        if (!now) return;
        auto hud = now->healthBarGroupHero.lock();
        // Gone already: this death has been counted.
        if (!platform::alive(hud)) return;
        hud->removeSelf();
        if (auto h = heroRef.lock(); h && platform::PhysicsWorld::hasCurrent()) {
            platform::physics().removeBody(*h);
        }
        ++appState().loseCount;
        story::startScenario("scenarioMapLose1");
    });
}

}  // namespace game
