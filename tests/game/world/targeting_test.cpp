// Choosing and forgetting the target, and the new game's first-target scene.
#include "game/world/targeting.hpp"

#include <gtest/gtest.h>

#include "game/roster/enemy_unit.hpp"
#include "platform/display/shapes.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

int linesIn(platform::Group& layer) {
    int n = 0;
    for (const auto& c : layer.children())
        n += !c->isRemoved() && c->kind() == platform::ObjectKind::Line;
    return n;
}

class TargetingTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        a = spawn({.type = "guard"}, 300, 140);
        b = spawn({.type = "guard"}, 360, 140);
        h.audio().clearCalls();
    }
    std::shared_ptr<game::EnemyUnit> a, b;
};

TEST_F(TargetingTest, ANewTargetGetsTheMarkALineFromTheRobotAndTheScanSound) {
    w().gameData.set("mapStage", "npc2", 3);  // the first-target scene is behind us
    game::setTarget(a);
    EXPECT_EQ(w().currentTarget.lock(), a);
    auto mark = w().markTarget.lock();
    EXPECT_DOUBLE_EQ(mark->x, 300);
    EXPECT_DOUBLE_EQ(mark->y, 140);
    EXPECT_DOUBLE_EQ(mark->alpha, 0.6);
    EXPECT_TRUE(mark->isVisible);
    EXPECT_TRUE(mark->isPlaying());
    EXPECT_EQ(played("scan"), 1);
    platform::Group& layer = *w().worldLayer.lock();
    EXPECT_EQ(linesIn(layer), 1);
    h.advanceMs(120);
    EXPECT_EQ(linesIn(layer), 0);

    // The same target again, or a dead one: nothing changes, nothing sounds.
    game::setTarget(a);
    b->isDead = true;
    game::setTarget(b);
    EXPECT_EQ(w().currentTarget.lock(), a);
    EXPECT_EQ(played("scan"), 1);
    EXPECT_EQ(linesIn(layer), 0);

    game::setTarget(nullptr);
    EXPECT_FALSE(w().currentTarget.lock());
    EXPECT_FALSE(mark->isVisible);
    EXPECT_DOUBLE_EQ(mark->alpha, 1);
    EXPECT_EQ(played("scan"), 1);
}

TEST_F(TargetingTest, ClearingForgetsTheTargetAndAlwaysResetsTheScan) {
    w().gameData.set("mapStage", "npc2", 3);
    game::setTarget(a);
    a->isEngage = true;
    w().scanIndex = 2;
    w().enemyEngaged = true;
    game::clearTarget();
    EXPECT_FALSE(w().currentTarget.lock());
    EXPECT_FALSE(a->isEngage);
    EXPECT_FALSE(w().markTarget.lock()->isVisible);
    EXPECT_EQ(played("clear"), 1);
    EXPECT_EQ(w().scanIndex, 0);
    EXPECT_FALSE(w().enemyEngaged);

    // Without a target: silent, but the scan and the engagement still start over.
    w().scanIndex = 1;
    w().enemyEngaged = true;
    game::clearTarget();
    EXPECT_EQ(played("clear"), 1);
    EXPECT_EQ(w().scanIndex, 0);
    EXPECT_FALSE(w().enemyEngaged);
}

TEST_F(TargetingTest, TheFirstChangeOfTargetInANewGameStartsTheAutoscanSceneOnce) {
    ASSERT_EQ(w().gameData.integer("mapStage", "npc2"), 1);
    game::setTarget(a);
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 2);
    EXPECT_EQ((*savedRecord())["mapStage"]["npc2"], 2);
    h.advanceMs(80);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 0);
    h.advanceMs(40);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 1);
    game::setTarget(b);
    game::setTarget(nullptr);
    h.advanceMs(300);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 1);
}

TEST_F(TargetingTest, AChangeToNothingCountsAsTheFirstChangeToo) {
    game::setTarget(nullptr);  // no target yet: the same as now, so nothing
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 1);
    game::setTarget(a);
    w().gameData.set("mapStage", "npc2", 1);
    game::setTarget(nullptr);
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 2);
}

}  // namespace
