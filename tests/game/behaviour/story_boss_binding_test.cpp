// The story bosses' helpers act on the boss of this visit: bound when it is made and at each
// hold, never one of an earlier visit; and a scene that closes early leaves no boss frozen.
#include <gtest/gtest.h>

#include <memory>

#include "behaviour_fixture.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"

namespace {

using behaviour_test::BehaviourTest;

void noteStep(game::World&, game::EnemyUnit& boss) {
    boss.debugName = "stepped";
}

class StoryBindingTest : public BehaviourTest {
  protected:
    std::shared_ptr<game::EnemyUnit> boss(game::UnitType type, double x = 1200) {
        auto b = enemy(kindOf(type, {.isBoss = true}), x, 400);
        b->state = game::EnemyState::idle;
        b->setSequence("walk");
        return b;
    }
    // A step of the boss's own, kept in its table under `key`.
    static platform::TimerHandle arm(game::World& w, game::EnemyUnit& b, double ms,
                                     const char* key = "probe") {
        game::armEnemyTimer(w, b, key, ms, noteStep);
        return b.timers->at(key);
    }
    void nextVisit() {
        game::saveHeroProgress(w());
        game::reloadCurrentStage(w());
        for (int i = 0; i < 600; ++i) {
            h.step();
            auto& s = platform::scenes();
            if (s.currentName() == "map" && !s.isChanging() && game::currentWorld(ctx())) return;
        }
        FAIL() << "the world scene did not come back";
    }
    int finalBlows() { return h.log().count("Final blow: "); }
};

// A boss fought again with its story past the engagement gets no hold before its fight flag
// makes the closing of a scene resume it, or before its first fall: the helpers still find it.
TEST_F(StoryBindingTest, OnALaterVisitTheHelpersActOnThatVisitsBossWithoutAHold) {
    for (const game::StoryBoss& row : game::storyBosses()) boss(row.type);
    nextVisit();

    // Nothing made yet in this visit: the helpers find nobody.
    w().gameData.set("mapStage", "bloodkingStory", 4);
    w().fight.bossFight = {.row = static_cast<int>(game::kBloodKingSlot)};
    game::runStoryBossFollowUps(w());
    EXPECT_EQ(finalBlows(), 0);
    for (const game::StoryBoss& row : game::storyBosses()) {
        EXPECT_EQ(game::boundStoryBoss(w(), row), nullptr) << row.type;
    }

    const struct {
        std::size_t row;
        void (*resume)(game::World&);
        void (*cancel)(game::EnemyUnit&);
        void (*finalBlow)(game::World&);
        const char* pose;
    } rows[] = {
        {game::kBloodKingSlot, game::resumeBloodking, game::cancelBloodking, game::finalDMg,
         "beat"},
        {game::kScavengerSlot, game::resumeScavenger, game::cancelScavenger,
         game::finalDMgScavenger, "beat"},
        {game::kHeartSlot, game::resumeHeart, game::cancelHeart, game::finalDMgHeart, "idle"},
    };
    for (const auto& r : rows) {
        const game::StoryBoss& row = game::storyBosses()[r.row];
        SCOPED_TRACE(game::unitTypeName(row.type));
        auto b = boss(row.type);
        EXPECT_EQ(game::boundStoryBoss(w(), row), b);

        // The scene's pause held its steps; the closing of the scene gives them back.
        auto step = arm(w(), *b, 500);
        platform::timers().pause(step);
        r.resume(w());
        EXPECT_FALSE(platform::timers().isPaused(step));

        r.cancel(*b);
        EXPECT_FALSE(platform::timers().isActive(step));
        h.advanceMs(320);
        EXPECT_EQ(b->sequence(), r.pose);

        const double health = b->health;
        r.finalBlow(w());
        EXPECT_DOUBLE_EQ(b->health, health - 1);
        b->removeSelf();
        r.finalBlow(w());  // gone: nothing
    }
    EXPECT_EQ(finalBlows(), 3);
}

// The hold binds the boss it is given, even when another of its kind was made later.
TEST_F(StoryBindingTest, AHoldBindsItsBossToTheHelpers) {
    auto first = boss(game::UnitType::scavenger, 1100);
    auto later = boss(game::UnitType::scavenger, 1300);
    EXPECT_EQ(game::boundStoryBoss(w(), game::storyBosses()[game::kScavengerSlot]), later);
    auto firstStep = arm(w(), *first, 2000);
    auto laterStep = arm(w(), *later, 2000);
    game::pauseScavenger(w(), *first);
    h.advanceMs(420);
    EXPECT_TRUE(platform::timers().isPaused(firstStep));
    EXPECT_FALSE(platform::timers().isPaused(laterStep));
    EXPECT_EQ(first->sequence(), "idle");
    EXPECT_EQ(later->sequence(), "walk");
    platform::timers().pause(laterStep);
    game::resumeScavenger(w());
    EXPECT_FALSE(platform::timers().isPaused(firstStep));
    EXPECT_TRUE(platform::timers().isPaused(laterStep));
}

// A scene closed before the hold lands calls the hold off: the boss runs on after it.
TEST_F(StoryBindingTest, AnEarlyCloseOfTheSceneCallsOffTheHold) {
    auto king = boss(game::UnitType::bloodKing);
    auto step = arm(w(), *king, 1000);
    game::pauseBloodking(w(), *king);
    h.advanceMs(200);
    game::resumeBloodking(w());
    h.advanceMs(300);  // past the 400 ms of the hold
    EXPECT_FALSE(platform::timers().isPaused(step));
    EXPECT_EQ(king->sequence(), "walk");
    h.advanceMs(520);
    EXPECT_EQ(king->debugName, "stepped");

    // A later hold, left to land, holds it again.
    step = arm(w(), *king, 1000);
    game::pauseBloodking(w(), *king);
    h.advanceMs(420);
    EXPECT_TRUE(platform::timers().isPaused(step));
}

// The blood king's hold notes every timer of his table it pauses, fired and cancelled ones too.
TEST_F(StoryBindingTest, TheBloodKingsHoldNotesEveryTimerOfHisTable) {
    for (game::UnitType type : {game::UnitType::bloodKing, game::UnitType::scavenger}) {
        SCOPED_TRACE(game::unitTypeName(type));
        auto b = boss(type);
        arm(w(), *b, 10, "fires");
        platform::timers().cancel(arm(w(), *b, 500, "cancelled"));
        arm(w(), *b, 2000, "pending");
        const int before = h.log().count("Enemy attack timer paused!");
        game::pauseStoryBoss(w(), *b, *game::storyBossOf(*b));
        h.advanceMs(380);
        EXPECT_EQ(h.log().count("Enemy attack timer paused!"), before);
        h.advanceMs(40);
        EXPECT_EQ(h.log().count("Enemy attack timer paused!") - before,
                  type == game::UnitType::bloodKing ? 3 : 0);
        b->removeSelf();
    }
}

// A hook called with no living boss of its row in this visit does nothing and says so, once a
// call: the resume at the close of a scene, the cancel of a removed boss, the final blow.
TEST_F(StoryBindingTest, AHookWithNoLivingBossDoesNothingAndLogsOneLine) {
    for (const game::StoryBoss& row : game::storyBosses()) {
        SCOPED_TRACE(game::unitTypeName(row.type));
        auto b = boss(row.type);
        b->removeSelf();
        h.step();
        const std::string prefix =
            "No living " + std::string(game::unitTypeName(row.type)) + " in this visit";
        const int before = h.log().count(prefix);
        game::resumeStoryBoss(w(), row);
        game::cancelStoryBoss(*b, row);
        game::storyBossFinalBlow(w(), row);
        EXPECT_EQ(h.log().count(prefix) - before, 3);
        EXPECT_EQ(finalBlows(), 0);
    }
}

}  // namespace
