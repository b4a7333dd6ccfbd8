/*
 * Walks an animal out and back in a chain of steps. Each step plays a sequence and starts one
 * transition of random length, whose completion runs the step that follows, so no frame update or
 * timer drives it. The state between steps is a small value copied into each completion callback:
 * weak references to the world and the animal, and the x it started from. The chain ends for good
 * once a step finds either of them gone or the animal dead.
 */
#include "game/behaviour/animal_wander.hpp"

#include <array>
#include <memory>

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/time/transitions.hpp"

namespace game {
namespace {

// Whole milliseconds, both bounds included.
struct Spell {
    int lo, hi;
};

enum class Step { standThenWalk, walkRight, standAfterWalk, graze, walkBack, grazeAtHome };

constexpr Spell kStand{2500, 3500}, kLongStand{3500, 4500}, kGraze{2500, 3500},
    kWalkBack{2500, 3500};

bool oneInTwo() {
    return platform::random(1, 2) == 1;
}

struct Walker {
    std::weak_ptr<World> world;
    std::weak_ptr<EnemyUnit> animal;
    double homeX;
};

void run(const Walker& wander, Step step);

// A spell of the step's sequence, moving to `x` if given, and the next step at its end.
void spell(const Walker& wander, EnemyUnit& animal, const char* sequence, Spell ms,
           std::optional<double> x, Step next) {
    animal.setSequence(sequence);
    animal.play();
    // With no x the transition moves nothing and serves only as a delay, which is how the standing
    // and grazing steps wait.
    platform::transitions().to(animal, {.x = x,
                                        .time = static_cast<double>(platform::random(ms.lo, ms.hi)),
                                        .onComplete = [wander, next] { run(wander, next); }});
}

void run(const Walker& wander, Step step) {
    auto animal = wander.animal.lock();
    if (!wander.world.lock() || !platform::alive(animal) || animal->isDead) return;
    EnemyUnit& a = *animal;
    switch (step) {
        case Step::standThenWalk:
            spell(wander, a, "idle", kStand, std::nullopt, Step::walkRight);
            break;
        case Step::walkRight: {
            // How far and how long the walk to the right goes is the animal's own.
            const game::Wander& walk = rowOf(a).wander;
            a.xScale = 1;
            spell(wander, a, "right", {walk.fromMs, walk.toMs}, a.x + walk.length,
                  Step::standAfterWalk);
            break;
        }
        case Step::standAfterWalk:
            if (oneInTwo()) {
                spell(wander, a, "idle", kStand, std::nullopt, Step::walkBack);
            } else {
                spell(wander, a, "idle", kLongStand, std::nullopt, Step::graze);
            }
            break;
        case Step::graze:
            spell(wander, a, "eat", kGraze, std::nullopt, Step::walkBack);
            break;
        case Step::walkBack:
            a.xScale = -1;
            // The way back aims at the stored home, not at an offset: from home 100 a walk of 50
            // ends at 150 and returns to 100, so rounds do not drift.
            spell(wander, a, "left", kWalkBack, wander.homeX, Step::grazeAtHome);
            break;
        case Step::grazeAtHome:
            // The coin is tossed as the grazing starts, not when it ends.
            spell(wander, a, "eat", kGraze, std::nullopt,
                  oneInTwo() ? Step::walkRight : Step::standThenWalk);
            break;
    }
}

}  // namespace

void animalPatrol(World& w, EnemyUnit& animal) {
    const Walker wander{w.weak(), animal.as<EnemyUnit>(), animal.x};
    run(wander, oneInTwo() ? Step::standThenWalk : Step::walkRight);
}

}  // namespace game
