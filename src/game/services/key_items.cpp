/*
 * Pairs keys with the gates they open in two fixed tables, and carries out what follows when a
 * ring, a bone soul, the blue fire or a circuit is used. Spending a key and clearing a gate's flag
 * happen in the record, while the unlock calls open the gate in the running scene, so both have to
 * be done for a gate to stay open. The lookups return nullptr when no row fits, and their callers,
 * the inventory intake among them, test for it. Bone souls and blue fire finish in a delayed step,
 * and the game resumes there.
 */
#include "game/services/key_items.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "game/combat/experience.hpp"
#include "game/combat/place_ring.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/screens/waves.hpp"
#include "game/services/carried_items.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

// Ring names and activator numbers must each stay unique, because findRow stops at the first match
// and a second row with the same one would never be reached. `wave` may be null and is tested
// before the call; `unlock` is called untested and must be set.
constexpr std::array<RingGate, 4> kRingGates = {{
    {.ring = "redRing",
     .activatorNumber = 1,
     .keyFlag = "leftCenterMiddleKey",
     .gateFlag = "leftCenterMiddle",
     .unlock = unlockSmallArea,
     .wave = nullptr,
     .notFound = "scenarioActivatorNotRed",
     .found = "scenarioActivatorAcquired"},
    {.ring = "greenRing",
     .activatorNumber = 2,
     .keyFlag = "upCenterDownKey",
     .gateFlag = "upCenterDown",
     .unlock = unlockSmallArea,
     .wave = callAdditionalEnemies,
     .notFound = "scenarioActivatorNotGreen",
     .found = "scenarioActivatorAcquiredGreen"},
    {.ring = "blueRing",
     .activatorNumber = 3,
     .keyFlag = "rightUpMiddleKey",
     .gateFlag = "rightUpMiddle",
     .unlock = unlockBlockArea,
     .wave = callAdditionalEnemies2,
     .notFound = "scenarioActivatorNotBlue",
     .found = "scenarioActivatorAcquiredBlue"},
    {.ring = "yellowRing",
     .activatorNumber = 4,
     .keyFlag = "leftLeftUpAboveUpKey",
     .gateFlag = "leftLeftUpAboveUp",
     .unlock = unlockSmallArea,
     .wave = callAdditionalEnemies3,
     .notFound = "scenarioActivatorNotYellow",
     .found = "scenarioActivatorUsedYellow"},
}};

// The numbers have a gap, so a lock is found by its number and not by its place: 3 gives the
// second row, and 2 gives nullptr.
constexpr std::array<BoneLock, 5> kBoneLocks = {{
    {1, "ugUpDown", "ugUpDownKey"},
    {3, "ugLeftLeft", "ugLeftLeftKey"},
    {4, "leftLeftUpLeft", "leftLeftUpLeftKey"},
    {5, "leftLeftUpAboveLeft", "leftLeftUpAboveLeftKey"},
    {6, "farRightUpLeft", "farRightUpLeftKey"},
}};

constexpr double kUseDelayMs = 100;
// The circuit gate's flag in `blockers`; it belongs to neither table, and useCircuit clears it
// directly.
constexpr const char* kCircuitGate = "farRightUpAboveUp";

// The result points into `rows`, so the table has to outlive it. Both tables here are constants
// that last as long as the program, which lets callers keep the pointer.
template <class Rows, class Pred>
const typename Rows::value_type* findRow(const Rows& rows, Pred pred) {
    auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

// Runs `then` 100 ms later on a plain timer of the scene: a scene's pause does not hold it.
void afterUseDelay(World& w, void (*then)(World&)) {
    platform::Group* owner = w.layer(&Layers::sceneGroup);
    // With no scene group there is nothing to own the timer, so the step runs at once; dropping it
    // would also drop the resumeGame inside it.
    if (!owner) {
        then(w);
        return;
    }
    platform::timers().performWithDelay(*owner, kUseDelayMs, whileVisiting(w, then));
}

// Spends one of a key item, never going below none.
void spendOne(GameData& record, std::string_view key) {
    // A count of 2 becomes 1 and 1 becomes 0; a count of 0 would give -1 and is held at 0.
    record.set("keyItems", key, std::max(0, record.integer("keyItems", key) - 1));
}

}  // namespace

const RingGate* ringGateOf(std::string_view ring) {
    return findRow(kRingGates, [ring](const RingGate& g) { return g.ring == ring; });
}

const RingGate* ringGateAt(int activatorNumber) {
    return findRow(kRingGates, [activatorNumber](const RingGate& g) {
        return g.activatorNumber == activatorNumber;
    });
}

const BoneLock* boneLockNumbered(int boneNumber) {
    return findRow(kBoneLocks,
                   [boneNumber](const BoneLock& b) { return b.boneNumber == boneNumber; });
}

void activate(World& w) {
    GameData& record = w.gameData;
    const RingGate* gate = ringGateAt(w.screen.activatorNumber);
    if (gate && record.integer("keyItems", gate->ring) >= 1) {
        // A ring is held as a count of 1, so spending it writes 0 instead of subtracting.
        record.set("keyItems", gate->ring, 0);
        record.set("blockers", gate->gateFlag, false);
        gate->unlock(w);
        placeTheRing(w);
        // The red ring's gate calls no wave, and the hero still stands at its activator: the
        // talk goes on, so the talk button comes back with the world.
        if (gate->wave) {
            gate->wave(w);
            heroResetButtonsMap(w);
            if (auto menu = w.hud.inventoryButton.lock()) menu->setEnabled(true);
            heroCallButtonsMap(w);
            w.story.talkingTo = TalkTarget::noOne;
        }
    }
    // Outside the test above, so the carry ends and the game resumes also when no gate matched or
    // the ring was not held.
    ringActivate(w);
    saveWorld(w);
    resumeGame(w);
}

void boneSoulActivate(World& w) {
    if (!w.party.boneSoulCarriedisCarried) return;
    platform::log("bone activate");
    GameData& record = w.gameData;
    if (const BoneLock* lock = boneLockNumbered(w.screen.boneNumber)) {
        record.set("blockers", lock->gateFlag, false);
        // Cleared here as well, because the intake clears the key flag of the lock on the screen
        // where the soul was taken, which need not be this one.
        record.set("blockers", lock->keyFlag, false);
    }
    spendOne(record, "boneSoul");
    // Saved before the delay: if the game ends within those 100 ms, the record already has the
    // soul spent and the gate's flag cleared.
    saveWorld(w);
    // Spent: a second talk at the gate before it opens finds no soul to use.
    w.party.boneSoulCarriedisCarried = false;
    // afterUseDelay takes a plain function pointer, so this lambda can capture nothing and gets
    // all it needs from the World passed in.
    afterUseDelay(w, [](World& w) {
        endBoneSoulCarry(w);
        unlockBoneArea(w);
        resumeGame(w);
    });
}

void branchActivate(World& w) {
    afterUseDelay(w, [](World& w) {
        endBlueFireCarry(w);
        unlockBranchArea(w);
        resumeGame(w);
    });
}

void energizeCircuit(World& w) {
    GameData& record = w.gameData;
    if (record.integer("keyItems", "circuit") >= 1) {
        // Only the animation needs the hero; without him the circuit is charged all the same.
        if (auto hero = w.hero()) levelUpAnimtaion(w, *hero, true);
        record.set("keyItems", "circuit", 0);
        record.set("keyItems", "energizedCircuit", 1);
        saveWorld(w);
    }
    // Resumed whether or not a circuit was held, since the talk that led here paused the game.
    resumeGame(w);
}

void useCircuit(World& w) {
    GameData& record = w.gameData;
    if (record.integer("keyItems", "energizedCircuit") >= 1) {
        unlockSmallArea(w);
        record.set("blockers", kCircuitGate, false);
        record.set("keyItems", "energizedCircuit", 0);
        saveWorld(w);
    }
    resumeGame(w);
}

}  // namespace game
