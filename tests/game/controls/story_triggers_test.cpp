// The story steps that fire where the hero stands: regions to the unit, the conditions of a row,
// groups firing together, and the rows themselves.
#include <algorithm>
#include <string>
#include <vector>

#include "controls_fixture.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/story/story_triggers.hpp"

namespace {

using controls_test::ControlsTest;

class StoryTriggerTest : public ControlsTest {
  protected:
    void SetUp() override {}  // each case enters the screen it needs

    // Enters screen `screen` of a new game with these changes, with positions read.
    void enterScreen(
        int screen,
        std::initializer_list<std::tuple<const char*, const char*, nlohmann::json>> changes) {
        game::GameData r = record({{"mapStage", "tutorialStory", 2}});  // past the opening scene
        for (const auto& [sub, key, value] : changes) r.set(sub, key, value);
        r.set("mapStage", "no", screen);
        if (game::currentWorld(ctx())) leaveWorld();
        writeSave(1, r);
        enterWorld(1);
        w().story.startReadingPosition = true;
    }
    int counter(const char* name) { return w().gameData.integer("mapStage", name); }
    int savedCounter(const char* name) { return (*savedRecord())["mapStage"][name].get<int>(); }
    void standAt(double x, double y) {
        hero().x = x;
        hero().y = y;
        h.step();
    }
    // Where in the log the request for a scenario stands, or -1.
    int logIndexOf(const std::string& scenario) {
        const auto& lines = h.log().lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("no scenario \"" + scenario + "\"") != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(StoryTriggerTest, AStepFiresAtTheEdgeOfItsRegionAndNotAUnitBeyond) {
    struct Case {
        const char* what;
        int screen;
        std::vector<std::tuple<const char*, const char*, nlohmann::json>> changes;
        const char* counter;
        double outX, outY;  // just outside: nothing
        double inX, inY;    // on the edge: it fires
        int after;
        const char* scenario;
    };
    const Case cases[] = {
        {"the twelfth tutorial step, left of the strip",
         2,
         {{"mapStage", "tutorialStory", 12}, {"boss", "caged", false}, {"ability", "freeze", true}},
         "tutorialStory",
         501,
         400,
         500,
         400,
         13,
         "scenarioTutorial12"},
        {"the twelfth tutorial step, right of the strip",
         2,
         {{"mapStage", "tutorialStory", 12}, {"boss", "caged", false}, {"ability", "freeze", true}},
         "tutorialStory",
         659,
         400,
         660,
         400,
         13,
         "scenarioTutorial12"},
        {"the fifth tutorial step, in the top right corner",
         1,
         {{"mapStage", "tutorialStory", 5}, {"boss", "medium", false}},
         "tutorialStory",
         1479,
         290,
         1480,
         290,
         6,
         "scenarioTutorial5"},
        {"the third warning, short of the right side",
         6,
         {{"mapStage", "warningStory", 2}},
         "warningStory",
         1521,
         300,
         1520,
         300,
         4,
         "scenarioWarning3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameData r = record();
        for (const auto& [sub, key, value] : c.changes) r.set(sub, key, value);
        r.set("mapStage", "no", c.screen);
        if (game::currentWorld(ctx())) leaveWorld();
        writeSave(1, r);
        enterWorld(1);
        w().story.startReadingPosition = true;
        int before = counter(c.counter);
        standAt(c.outX, c.outY);
        EXPECT_EQ(counter(c.counter), before);
        EXPECT_EQ(scenarioRequests(c.scenario), 0);
        standAt(c.inX, c.inY);
        EXPECT_EQ(counter(c.counter), c.after);
        EXPECT_EQ(savedCounter(c.counter), c.after);
        EXPECT_EQ(scenarioRequests(c.scenario), 1);
        h.step(5);  // the counter has moved on: never again
        EXPECT_EQ(scenarioRequests(c.scenario), 1);
        h.log().clear();
    }
}

TEST_F(StoryTriggerTest, TwoGroupsFiringInOneFrameBothAdvanceAndSaveInGroupOrder) {
    enterScreen(2, {{"mapStage", "tutorialStory", 13},
                    {"boss", "bloodKing", false},
                    {"mapStage", "warningStory", 6},
                    {"boss", "tarnished", false}});
    h.log().clear();
    standAt(800, 500);
    EXPECT_EQ(counter("tutorialStory"), 14);
    EXPECT_EQ(counter("warningStory"), 7);
    EXPECT_EQ(savedCounter("tutorialStory"), 14);
    EXPECT_EQ(savedCounter("warningStory"), 7);
    int tutorial = logIndexOf("scenarioTutorial13");
    int warning = logIndexOf("scenarioWarning5");
    ASSERT_GE(tutorial, 0);
    EXPECT_GT(warning, tutorial);
    // Within a group one step a frame: the fourteenth tutorial step (bomb not owned) and the
    // next warning wait.
    EXPECT_EQ(scenarioRequests("scenarioWarning6"), 0);
}

TEST_F(StoryTriggerTest, TheFirstWarningPlaysOncePerVisitAndLeavesItsCounter) {
    for (int visit = 0; visit < 2; ++visit) {
        enterScreen(1, {{"mapStage", "warningStory", 1}});
        // The rarer wording when the draw from 0 to 3 gives 1, the usual one otherwise.
        platform::rng().script(
            [visit](int lo, int hi) { return lo == 0 && hi == 3 ? (visit == 0 ? 1 : 2) : lo; });
        h.log().clear();
        standAt(300, 900);
        standAt(320, 950);
        EXPECT_EQ(scenarioRequests(visit == 0 ? "scenarioWarning1b" : "scenarioWarning1"), 1);
        EXPECT_EQ(h.log().count("no scenario \"scenarioWarning1"), 1);
        EXPECT_EQ(counter("warningStory"), 1);
        EXPECT_FALSE(w().story.strongEnemyMapLeft);
        platform::rng().seed(1);
    }
}

TEST_F(StoryTriggerTest, RowsWithoutAScenarioOnlyMoveTheirCounter) {
    // The seventh tutorial step passes silently once the teleport is owned, and saves.
    enterScreen(2, {{"mapStage", "tutorialStory", 7}, {"ability", "teleport", true}});
    h.log().clear();
    standAt(800, 100);
    EXPECT_EQ(counter("tutorialStory"), 8);
    EXPECT_EQ(savedCounter("tutorialStory"), 8);
    EXPECT_EQ(scenarioRequests("scenarioTutorial7"), 0);

    // An ending cut short: the credits roll and the counter moves to 7 without a save.
    enterScreen(13, {{"mapStage", "hearthhoarderStory", 6}});
    standAt(300, 300);
    EXPECT_EQ(counter("hearthhoarderStory"), 7);
    EXPECT_EQ(savedCounter("hearthhoarderStory"), 6);
}

TEST_F(StoryTriggerTest, NothingFiresUntilTheVisitReadsPositions) {
    enterScreen(3, {{"mapStage", "talentStory", 1}});
    w().story.startReadingPosition = false;
    standAt(300, 300);
    EXPECT_EQ(counter("talentStory"), 1);
    w().story.startReadingPosition = true;
    h.step();
    EXPECT_EQ(counter("talentStory"), 2);
    EXPECT_EQ(scenarioRequests("scenarioExp1"), 1);
}

// Every row names a story counter of the record, a screen of the world and, where it plays one,
// a scenario of the shipped table.
TEST(StoryTriggerRows, EveryRowNamesARealCounterScreenAndScenario) {
    game::ScenarioTable table = game::ScenarioTable::load();
    const nlohmann::json& stages = game::defaultGameDataJson()["mapStage"];
    for (const game::StoryGroup& group : game::storyTriggerGroups()) {
        ASSERT_FALSE(group.empty());
        for (const game::StoryTrigger& t : group) {
            SCOPED_TRACE(t.counter);
            EXPECT_TRUE(stages.contains(t.counter));
            EXPECT_TRUE(t.screen >= 0 && t.screen <= 26);
            for (const char* s : {t.scenario, t.rareScenario}) {
                if (s) {
                    EXPECT_NE(table.find(s), nullptr) << s;
                }
            }
            EXPECT_TRUE(t.keepCounter ? t.armed != nullptr : t.next > t.value);
        }
    }
}

}  // namespace
