// The three story bosses, row by row: their engagement, the hold for a scene and its end, the
// first fall's pose, and what the closing of a scene does for the boss being fought.
#include "game/bosses/story_bosses.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"

namespace {

using combat_test::CombatTest;

// Something the boss's behaviour keeps in its table: the step notes that it ran.
void noteStep(game::World&, game::EnemyUnit& boss) {
    boss.debugName = "stepped";
}

class StoryBossTest : public CombatTest {
  protected:
    std::shared_ptr<game::EnemyUnit> boss(game::UnitType type, double x = 1200) {
        game::EnemyRow def = kindOf(type, {.isBoss = true});
        def.sequences = {{.name = "idle", .start = 1, .count = 1},
                         {.name = "walk", .start = 1, .count = 1},
                         {.name = "beat", .start = 1, .count = 1},
                         {.name = "death", .start = 1, .count = 1, .loopCount = 1}};
        auto b = spawn(def, x, 400, false);
        b->setSequence("walk");
        return b;
    }
    // A step due in `ms`, kept in the boss's table under "probe".
    static void arm(game::World& w, game::EnemyUnit& b, double ms) {
        game::armEnemyTimer(w, b, "probe", ms, noteStep);
    }
    static platform::TimerHandle probe(const game::EnemyUnit& b) { return b.timers->at("probe"); }
    int step(const game::StoryBoss& row) { return w().gameData.integer("mapStage", row.counter); }
    static int rowOf(std::size_t i) { return static_cast<int>(i); }
};

TEST_F(StoryBossTest, EachBossFindsItsStoryPartThroughItsRowAndNoOtherEnemyDoes) {
    for (const game::StoryBoss& row : game::storyBosses()) {
        EXPECT_EQ(game::storyBossOf(*boss(row.type)), &row) << game::unitTypeName(row.type);
    }
    EXPECT_EQ(game::storyBossOf(*boss(game::UnitType::tarnished)), nullptr);
    EXPECT_EQ(game::storyBossOf(*spawn(kindOf(game::UnitType::guard), 1200, 400, false)), nullptr);
}

// The engagement moves the story on only from the steps its row allows, and never saves.
TEST_F(StoryBossTest, TheFirstEngagementMarksTheFightAndStartsTheSceneOnlyWhereTheStoryAllows) {
    const struct {
        std::size_t row;
        int before, after;
        const char* scenario;  // nullptr: no scene
        bool marked;
    } rows[] = {
        {game::kBloodKingSlot, 0, 0, nullptr, true},
        {game::kBloodKingSlot, 1, 2, "scenarioBloodKing", true},
        {game::kBloodKingSlot, 2, 2, nullptr, true},
        {game::kScavengerSlot, -5, 4, "scenarioScavenger3", true},
        {game::kScavengerSlot, 3, 4, "scenarioScavenger3", true},
        {game::kScavengerSlot, 4, 4, nullptr, true},
        // The heart's own turns start its scenes and its fight.
        {game::kHeartSlot, 1, 1, nullptr, false},
    };
    const auto fileBefore = h.readDataFile(game::saveFileName(1));
    for (const auto& r : rows) {
        const game::StoryBoss& row = game::storyBosses()[r.row];
        SCOPED_TRACE(testing::Message() << game::unitTypeName(row.type) << " at " << r.before);
        w().fight.bossFight = {};
        w().gameData.set("mapStage", row.counter, r.before);
        auto b = boss(row.type);
        const int scenes = r.scenario ? scenarioRequests(r.scenario) : 0;
        game::engageStoryBoss(w(), *b);
        EXPECT_EQ(step(row), r.after);
        EXPECT_EQ(w().fight.bossFight.row, r.marked ? rowOf(r.row) : -1);
        EXPECT_FALSE(w().fight.bossFight.halfway);
        if (r.scenario) {
            EXPECT_EQ(scenarioRequests(r.scenario) - scenes, 1);
            h.advanceMs(420);
            EXPECT_EQ(b->sequence(), "idle");  // held for the scene
        }
        b->removeSelf();
    }
    EXPECT_EQ(h.readDataFile(game::saveFileName(1)), fileBefore);

    // Nothing for an ordinary enemy, and a fight that goes on keeps its half-way mark.
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    w().fight.bossFight = {.row = rowOf(game::kScavengerSlot), .halfway = true};
    game::engageStoryBoss(w(), *guard);
    auto scavenger = boss(game::UnitType::scavenger);
    game::engageStoryBoss(w(), *scavenger);
    EXPECT_EQ(w().fight.bossFight.row, rowOf(game::kScavengerSlot));
    EXPECT_TRUE(w().fight.bossFight.halfway);
    auto king = boss(game::UnitType::bloodKing, 1300);
    game::engageStoryBoss(w(), *king);
    EXPECT_EQ(w().fight.bossFight.row, rowOf(game::kBloodKingSlot));
    EXPECT_FALSE(w().fight.bossFight.halfway);
}

// The hold lands 400 ms after the call, whatever the boss started meanwhile, and only the row's
// own resume gives the steps back.
TEST_F(StoryBossTest, APausedBossHoldsItsStepsUntilItsOwnResume) {
    const struct {
        void (*pause)(game::World&, game::EnemyUnit&);
        void (*resume)(game::World&);
        game::UnitType type;
    } rows[] = {
        {game::pauseBloodking, game::resumeBloodking, game::UnitType::bloodKing},
        {game::pauseScavenger, game::resumeScavenger, game::UnitType::scavenger},
        {game::pauseHeart, game::resumeHeart, game::UnitType::heart},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(game::unitTypeName(r.type));
        auto b = boss(r.type);
        r.pause(w(), *b);
        h.advanceMs(200);
        arm(w(), *b, 600);  // a step started during the scene is caught too
        h.advanceMs(220);
        EXPECT_TRUE(platform::timers().isPaused(probe(*b)));
        EXPECT_EQ(b->sequence(), "idle");
        for (const auto& other : rows) {
            if (other.resume != r.resume) other.resume(w());
        }
        h.advanceMs(1000);
        EXPECT_TRUE(platform::timers().isPaused(probe(*b)));
        EXPECT_NE(b->debugName, "stepped");

        r.resume(w());
        EXPECT_FALSE(platform::timers().isPaused(probe(*b)));
        h.advanceMs(450);  // 400 ms were left when it was held
        EXPECT_EQ(b->debugName, "stepped");
        b->removeSelf();
        r.resume(w());  // no boss of that type on the screen: nothing
    }
}

TEST_F(StoryBossTest, TheFirstFallDropsTheBossesStepsAndShowsItsPose300MsLater) {
    const struct {
        void (*cancel)(game::EnemyUnit&);
        game::UnitType type;
        const char* pose;
    } rows[] = {
        {game::cancelBloodking, game::UnitType::bloodKing, "beat"},
        {game::cancelScavenger, game::UnitType::scavenger, "beat"},
        {game::cancelHeart, game::UnitType::heart, "idle"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(game::unitTypeName(r.type));
        auto b = boss(r.type);
        arm(w(), *b, 100);
        r.cancel(*b);
        EXPECT_FALSE(platform::timers().isActive(probe(*b)));
        h.advanceMs(280);
        EXPECT_EQ(b->sequence(), "walk");
        h.advanceMs(40);
        EXPECT_EQ(b->sequence(), r.pose);
        EXPECT_NE(b->debugName, "stepped");
        b->removeSelf();
    }
}

// The closing of a scene: a counter at its final-blow step moves on and is saved, then the last
// point lands, row by row in the table's order.
TEST_F(StoryBossTest, TheFinalBlowsFallInTheTablesOrderOnlyAtTheirStep) {
    std::vector<std::shared_ptr<game::EnemyUnit>> bosses;
    std::vector<double> health;
    for (const game::StoryBoss& row : game::storyBosses()) {
        w().gameData.set("mapStage", row.counter, row.finalBlowAt);
        bosses.push_back(boss(row.type, 1200 + 60 * bosses.size()));
        health.push_back(bosses.back()->health);
    }
    const std::size_t logBefore = h.log().lines().size();
    game::runStoryBossFollowUps(w());

    std::vector<std::string> blows;
    for (std::size_t i = logBefore; i < h.log().lines().size(); ++i) {
        if (h.log().lines()[i].starts_with("Final blow: ")) blows.push_back(h.log().lines()[i]);
    }
    EXPECT_EQ(blows, (std::vector<std::string>{"Final blow: bloodKing", "Final blow: scavenger",
                                               "Final blow: heart"}));
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    for (std::size_t i = 0; i < game::storyBosses().size(); ++i) {
        const game::StoryBoss& row = game::storyBosses()[i];
        SCOPED_TRACE(row.type);
        EXPECT_EQ(step(row), row.finalBlowNext);
        EXPECT_EQ((*saved)["mapStage"][row.counter], row.finalBlowNext);
        EXPECT_DOUBLE_EQ(bosses[i]->health, health[i] - 1);
    }

    // Past the step, or before it: nothing more.
    for (const game::StoryBoss& row : game::storyBosses()) {
        w().gameData.set("mapStage", row.counter, row.finalBlowAt - 1);
    }
    game::runStoryBossFollowUps(w());
    EXPECT_EQ(h.log().count("Final blow: "), 3);
}

TEST_F(StoryBossTest, TheRobotTurnsOnTheHeroAsTheBossBeingFoughtWants) {
    const struct {
        int row;
        bool halfway, angry;
    } rows[] = {
        {-1, false, false},
        {rowOf(game::kBloodKingSlot), false, false},
        {rowOf(game::kBloodKingSlot), true, true},
        {rowOf(game::kScavengerSlot), false, true},
        {rowOf(game::kScavengerSlot), true, false},
        {rowOf(game::kHeartSlot), false, false},
        {rowOf(game::kHeartSlot), true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.row << " halfway " << r.halfway);
        robot().angry = false;
        w().party.robotShootingHero = {};
        w().fight.bossFight = {.row = r.row, .halfway = r.halfway};
        game::runStoryBossFollowUps(w());
        EXPECT_EQ(robot().angry, r.angry);
        platform::timers().cancel(w().party.robotShootingHero);
    }
}

}  // namespace
