/*
 * Holds the story's steps as tables of triggers and checks them against the hero's position.
 * checkStoryTriggers walks the groups in order; within a group, matches tests row after row and
 * the first that holds goes to fire, which moves the counter, and as a rule saves it, before it
 * starts a scenario or the credits. Since a row waits for one value of its counter, or for that
 * value and below, moving the counter both retires the row and readies the next. Rows that keep
 * their counter are retired by a visit flag instead.
 */
#include "game/story/story_triggers.hpp"

#include <array>
#include <cstring>

#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/story/ending_credits.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

constexpr Region xFrom(double lo) {
    return {.x = {.lo = lo}};
}
constexpr Region xTo(double hi) {
    return {.x = {.hi = hi}};
}
constexpr Region yFrom(double lo) {
    return {.y = {.lo = lo}};
}
constexpr Region yTo(double hi) {
    return {.y = {.hi = hi}};
}

// Each row waits for a different counter value, so no two can match together and their order does
// not matter. No row waits at 4, 9 or 15: the group rests there until the counter is moved by
// something other than this table.
constexpr std::array<StoryTrigger, 12> kTutorial = {{
    {.counter = "tutorialStory",
     .value = 3,
     .screen = 1,
     .bossBeaten = "ballBoss",
     .next = 4,
     .scenario = "scenarioTutorial3"},
    {.counter = "tutorialStory",
     .value = 5,
     .screen = 1,
     .region = {.x = {.lo = 1480}, .y = {.hi = 290}},
     .bossBeaten = "medium",
     .next = 6,
     .scenario = "scenarioTutorial5"},
    {.counter = "tutorialStory",
     .value = 6,
     .screen = 2,
     .region = yTo(740),
     .bossBeaten = "wizard",
     .next = 7,
     .scenario = "scenarioTutorial6"},
    {.counter = "tutorialStory",
     .value = 7,
     .screen = 2,
     .region = yTo(150),
     .next = 8,
     .scenario = "scenarioTutorial7",
     .skipScenarioIfOwned = "teleport"},
    {.counter = "tutorialStory",
     .value = 8,
     .screen = 5,
     .region = xTo(1400),
     .bossBeaten = "guardian",
     .next = 9,
     .scenario = "scenarioTutorial8"},
    {.counter = "tutorialStory",
     .value = 10,
     .screen = 14,
     .region = xFrom(1100),
     .bossBeaten = "mediumGreen",
     .next = 11,
     .scenario = "scenarioTutorial10"},
    {.counter = "tutorialStory",
     .value = 11,
     .screen = 21,
     .region = yFrom(100),
     .bossBeaten = "mediumGreen",
     .next = 12,
     .scenario = "scenarioTutorial11"},
    // Anywhere on the screen but the strip 500 < x < 660.
    {.counter = "tutorialStory",
     .value = 12,
     .screen = 2,
     .region = {.x = {.lo = 500, .hi = 660, .loOpen = true, .hiOpen = true}, .outsideX = true},
     .bossBeaten = "caged",
     .abilityOwned = "freeze",
     .next = 13,
     .scenario = "scenarioTutorial12"},
    {.counter = "tutorialStory",
     .value = 13,
     .screen = 2,
     .bossBeaten = "bloodKing",
     .next = 14,
     .scenario = "scenarioTutorial13"},
    {.counter = "tutorialStory",
     .value = 14,
     .screen = 2,
     .region = yFrom(220),
     .bossBeaten = "tarnished",
     .abilityOwned = "bomb",
     .next = 15,
     .scenario = "scenarioTutorial14"},
    {.counter = "tutorialStory",
     .value = 16,
     .screen = 6,
     .bossBeaten = "scavenger",
     .next = 17,
     .scenario = "scenarioTutorial15"},
    {.counter = "tutorialStory",
     .value = 17,
     .screen = 19,
     .bossBeaten = "scavenger",
     .next = 18,
     .scenario = "scenarioTutorial16"},
}};

// The first two warn of strong enemies once a visit and leave their counter where it is.
constexpr std::array<StoryTrigger, 6> kWarnings = {{
    {.counter = "warningStory",
     .value = 1,
     .screen = 1,
     .region = {.x = {.lo = 50, .hi = 610, .hiOpen = true}, .y = {.lo = 880, .hi = 1000}},
     .armed = &StoryState::strongEnemyMapLeft,
     .keepCounter = true,
     .scenario = "scenarioWarning1",
     .rareScenario = "scenarioWarning1b"},
    {.counter = "warningStory",
     .value = 2,
     .screen = 4,
     .region = xFrom(100),
     .armed = &StoryState::strongEnemyMapRight,
     .keepCounter = true,
     .scenario = "scenarioWarning2",
     .rareScenario = "scenarioWarning2b"},
    {.counter = "warningStory",
     .value = 3,
     .orLess = true,
     .screen = 6,
     .region = xTo(1520),
     .next = 4,
     .scenario = "scenarioWarning3"},
    {.counter = "warningStory",
     .value = 4,
     .orLess = true,
     .screen = 15,
     .region = xFrom(120),
     .bossBeaten = "mediumGreen",
     .next = 5,
     .scenario = "scenarioWarning4",
     .raiseAfter = &Party::robotFirstAngry},
    {.counter = "warningStory",
     .value = 6,
     .screen = 2,
     .bossBeaten = "tarnished",
     .next = 7,
     .scenario = "scenarioWarning5"},
    {.counter = "warningStory",
     .value = 7,
     .screen = 2,
     .bossBeaten = "emperor",
     .next = 8,
     .scenario = "scenarioWarning6"},
}};

constexpr std::array<StoryTrigger, 2> kPanda = {{
    {.counter = "pandaStory",
     .value = 1,
     .screen = 10,
     .region = xFrom(120),
     .next = 2,
     .scenario = "scenarioPanda1"},
    {.counter = "pandaStory",
     .value = 2,
     .screen = 11,
     .region = yFrom(60),
     .next = 3,
     .scenario = "scenarioPanda2"},
}};
constexpr std::array<StoryTrigger, 1> kDarkHunter = {{
    {.counter = "darkHunterStory",
     .value = 1,
     .screen = 9,
     .region = yFrom(60),
     .next = 2,
     .scenario = "scenarioDarkHunter1"},
}};
constexpr std::array<StoryTrigger, 1> kEmperor = {{
    {.counter = "emperorStory",
     .value = 1,
     .screen = 7,
     .region = yFrom(60),
     .next = 2,
     .scenario = "scenarioEmperor1"},
}};
constexpr std::array<StoryTrigger, 1> kTalentExp = {{
    {.counter = "talentStory",
     .value = 1,
     .screen = 3,
     .region = yFrom(60),
     .next = 2,
     .scenario = "scenarioExp1"},
}};
constexpr std::array<StoryTrigger, 1> kTalentRidge = {{
    {.counter = "talentStory",
     .value = 2,
     .screen = 2,
     .region = xFrom(620),
     .abilityOwned = "hook",
     .next = 3,
     .scenario = "scenarioPullableRidge1"},
}};
// The ending dialogue was cut short: the credits roll, and save their own step at their end.
constexpr std::array<StoryTrigger, 1> kHearthhoarder = {{
    {.counter = "hearthhoarderStory", .value = 6, .next = 7, .noSave = true, .rollCredits = true},
}};

constexpr std::array<StoryGroup, 8> kGroups = {
    StoryGroup(kTutorial),    StoryGroup(kWarnings),      StoryGroup(kPanda),
    StoryGroup(kDarkHunter),  StoryGroup(kEmperor),       StoryGroup(kTalentExp),
    StoryGroup(kTalentRidge), StoryGroup(kHearthhoarder),
};

// What the save record says of a trigger's counter, read at most once while a group is tried:
// the rows of a group name one counter, and nothing changes it until a row fires.
class CounterRead {
  public:
    // Compares the text, since equal literals need not share an address. The null name forces a
    // read on the first call, and keeping the bare pointer works because the tables' names are
    // literals that live as long as the program.
    int of(const World& w, const char* counter) {
        if (!name_ || std::strcmp(name_, counter) != 0) {
            name_ = counter;
            value_ = w.gameData.integer("mapStage", counter);
        }
        return value_;
    }

  private:
    const char* name_ = nullptr;
    int value_ = 0;
};

// The screen, the place and the visit's flags are asked first: they cost nothing, and on most
// frames they rule out every row, so that the save record, read by name, is rarely asked.
bool matches(const World& w, const StoryTrigger& t, double x, double y, CounterRead& counters) {
    if (t.screen != 0 && w.whatStage != t.screen) return false;
    // In the tutorial's step 12 the x span is open at 500 and 660 and turned round: a hero at 500
    // is outside the span and passes, one at 501 is inside and does not.
    if (!t.region.holds(x, y)) return false;
    if (t.armed && !(w.story.*t.armed)) return false;
    const int counter = counters.of(w, t.counter);
    // With `orLess` a step can overtake earlier ones: at warningStory 2, the row for value 4 can
    // match on screen 15 and move the counter to 5, after which the rows for 1 to 4 no longer
    // match.
    if (t.orLess ? counter > t.value : counter != t.value) return false;
    if (t.bossBeaten && w.gameData.bossAlive(t.bossBeaten)) return false;
    if (t.abilityOwned && !w.gameData.flag("ability", t.abilityOwned)) return false;
    return true;
}

void fire(World& w, const StoryTrigger& t) {
    // Cleared because a row that keeps its counter would otherwise match again at the next check
    // while the hero still stands there.
    if (t.armed) w.story.*t.armed = false;
    if (!t.keepCounter) {
        // A row without `keepCounter` has to name its `next`: left at the default, the counter
        // would fall back to 0. The save comes before the scenario starts, so it already holds the
        // new step.
        w.gameData.set("mapStage", t.counter, t.next);
        if (!t.noSave) saveWorld(w);
    }
    // The credits row moves its counter from 6 to 7 unsaved. No row waits at 7, so the next check
    // does not start the credits again, and showCard sets 8 and saves at the last card.
    if (t.rollCredits) endingCredits(w);
    const char* scenario = t.scenario;
    if (t.rareScenario && platform::random(0, 3) == 1) scenario = t.rareScenario;
    if (t.skipScenarioIfOwned && w.gameData.flag("ability", t.skipScenarioIfOwned)) {
        scenario = nullptr;
    }
    if (scenario) w.ctx.story.startScenario(scenario);
    // For warning 4 this sets robotFirstAngry, which the follow-ups run at a scene's close test,
    // clear and answer by calling angryRobot.
    if (t.raiseAfter) w.party.*t.raiseAfter = true;
}

}  // namespace

std::span<const StoryGroup> storyTriggerGroups() {
    return kGroups;
}

void checkStoryTriggers(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    for (const StoryGroup& group : kGroups) {
        // One reader for each group, not one for the whole walk: both talent groups read
        // talentStory, and a shared reader would still give the second group the value from before
        // the first one fired.
        CounterRead counters;
        for (const StoryTrigger& t : group) {
            if (!matches(w, t, hero->x, hero->y, counters)) continue;
            fire(w, t);
            // The reader still remembers the old counter, so the group's later rows wait for the
            // next check.
            break;
        }
    }
}

}  // namespace game
