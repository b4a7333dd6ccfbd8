#include "game/behaviour/animal_wander.hpp"

#include <array>
#include <memory>
#include <string_view>

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/time/transitions.hpp"

namespace game {
namespace {

// Whole milliseconds, both bounds included.
struct Spell {
    int lo, hi;
};

// How far and how long an animal's walk to the right goes; other animals walk like the last row.
struct AnimalWalk {
    std::string_view type;
    double length;
    Spell walk;
};
constexpr std::array kAnimalWalks = {
    AnimalWalk{"deer", 50, {1500, 2500}},
    AnimalWalk{"elk", 40, {1000, 2000}},
    AnimalWalk{"", 30, {1000, 2000}},
};

const AnimalWalk& walkOf(std::string_view type) {
    for (const AnimalWalk& row : kAnimalWalks) {
        if (row.type == type) return row;
    }
    return kAnimalWalks.back();
}

enum class Step { standThenWalk, walkRight, standAfterWalk, graze, walkBack, grazeAtHome };

constexpr Spell kStand{2500, 3500}, kLongStand{3500, 4500}, kGraze{2500, 3500},
    kWalkBack{2500, 3500};

bool oneInTwo() {
    return platform::random(1, 2) == 1;
}

struct Wander {
    std::weak_ptr<World> world;
    std::weak_ptr<EnemyUnit> animal;
    double homeX;
};

void run(const Wander& wander, Step step);

// A spell of the step's sequence, moving to `x` if given, and the next step at its end.
void spell(const Wander& wander, EnemyUnit& animal, const char* sequence, Spell ms,
           std::optional<double> x, Step next) {
    animal.setSequence(sequence);
    animal.play();
    platform::transitions().to(animal, {.x = x,
                                        .time = static_cast<double>(platform::random(ms.lo, ms.hi)),
                                        .onComplete = [wander, next] { run(wander, next); }});
}

void run(const Wander& wander, Step step) {
    auto animal = wander.animal.lock();
    if (!wander.world.lock() || !platform::alive(animal) || animal->isDead) return;
    EnemyUnit& a = *animal;
    switch (step) {
        case Step::standThenWalk:
            spell(wander, a, "idle", kStand, std::nullopt, Step::walkRight);
            break;
        case Step::walkRight: {
            const AnimalWalk& walk = walkOf(a.type);
            a.xScale = 1;
            spell(wander, a, "right", walk.walk, a.x + walk.length, Step::standAfterWalk);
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
            spell(wander, a, "left", kWalkBack, wander.homeX, Step::grazeAtHome);
            break;
        case Step::grazeAtHome:
            spell(wander, a, "eat", kGraze, std::nullopt,
                  oneInTwo() ? Step::walkRight : Step::standThenWalk);
            break;
    }
}

}  // namespace

void animalPatrol(World& w, EnemyUnit& animal) {
    const Wander wander{w.weak(), animal.as<EnemyUnit>(), animal.x};
    run(wander, oneInTwo() ? Step::standThenWalk : Step::walkRight);
}

}  // namespace game
