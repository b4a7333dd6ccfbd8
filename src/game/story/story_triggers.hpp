#pragma once
#include <span>

namespace game {

struct World;
struct StoryState;
struct Party;

// A stretch of one coordinate; each end may be left open (the value itself then lies outside).
struct Span {
    double lo = -1e300, hi = 1e300;
    bool loOpen = false, hiOpen = false;
    bool holds(double v) const {
        return (loOpen ? v > lo : v >= lo) && (hiOpen ? v < hi : v <= hi);
    }
};

// Where on the screen the hero must stand, in map pixels; `outsideX` turns the x span round
// (the hero must stand left or right of it).
struct Region {
    Span x, y;
    bool outsideX = false;
    bool holds(double hx, double hy) const { return x.holds(hx) != outsideX && y.holds(hy); }
};

// One story step that fires when the hero reaches a place: the counter of `mapStage` stands at
// `value` (or below, with `orLess`), the screen and the region match, and the other conditions
// hold. Firing moves the counter to `next` (or leaves it, with `keepCounter`), saves unless
// `noSave`, and starts the scenario.
struct StoryTrigger {
    const char* counter;
    int value;
    bool orLess = false;
    int screen = 0;  // 0: any screen
    Region region{};
    const char* bossBeaten = nullptr;    // a boss of `gameData.boss` that must be beaten
    const char* abilityOwned = nullptr;  // an ability of `gameData.ability` that must be owned
    bool StoryState::*armed = nullptr;   // a story flag of the visit that must be set; cleared on
                                         // firing
    int next = 0;
    bool keepCounter = false;  // the counter stays and nothing is saved
    bool noSave = false;
    const char* scenario = nullptr;
    const char* rareScenario = nullptr;         // played instead one time in four
    const char* skipScenarioIfOwned = nullptr;  // with this ability the step passes silently
    bool Party::*raiseAfter = nullptr;          // a party flag set once the scenario has started
    bool rollCredits = false;
};

// A group of triggers of which at most one fires in a frame, the first that matches.
using StoryGroup = std::span<const StoryTrigger>;

// The groups in the order they are tried: the tutorial, the warnings, then the panda, dark
// hunter, emperor, talent (twice: its two rows are separate checks) and hearth-hoarder stories.
std::span<const StoryGroup> storyTriggerGroups();

// Tries every group once for the hero's position; several groups may fire in one frame, in
// group order.
void checkStoryTriggers(World& w);

}  // namespace game
