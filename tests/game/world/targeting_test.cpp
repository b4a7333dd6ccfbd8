// Choosing and forgetting the target, and the new game's first-target scene.
#include "game/combat/targeting.hpp"

#include <gtest/gtest.h>

#include "game/records/enemy_unit.hpp"
#include "platform/display/shapes.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

// Counts the lines still alive directly in the layer; children flagged as removed do not count,
// nor do lines nested in deeper groups.
int linesIn(platform::Group& layer) {
    int n = 0;
    for (const auto& c : layer.children())
        n += !c->isRemoved() && c->kind() == platform::ObjectKind::Line;
    return n;
}

class TargetingTest : public WorldTest {
  protected:
    // Enters the world for each test, so the tests must not do it again. The recorded sounds are
    // cleared last, which lets every count of played sounds start at zero.
    void SetUp() override {
        enterWorld();
        a = spawn(kindOf(game::UnitType::guard), 300, 140);
        b = spawn(kindOf(game::UnitType::guard), 360, 140);
        h.audio().clearCalls();
    }
    std::shared_ptr<game::EnemyUnit> a, b;
};

TEST_F(TargetingTest, ANewTargetGetsTheMarkALineFromTheRobotAndTheScanSound) {
    w().gameData.set("mapStage", "npc2", 3);  // the first-target scene is behind us
    game::setTarget(w(), a);
    EXPECT_EQ(w().fight.currentTarget.lock(), a);
    auto mark = w().layers.markTarget.lock();
    EXPECT_DOUBLE_EQ(mark->x, 300);
    EXPECT_DOUBLE_EQ(mark->y, 140);
    EXPECT_DOUBLE_EQ(mark->alpha, 0.6);
    EXPECT_TRUE(mark->isVisible);
    EXPECT_TRUE(mark->isPlaying());
    EXPECT_EQ(played("scan"), 1);
    platform::Group& layer = *w().layers.worldLayer.lock();
    EXPECT_EQ(linesIn(layer), 1);
    // The line is only a flash: present right after the call, gone 120 ms later, while the mark
    // stays.
    h.advanceMs(120);
    EXPECT_EQ(linesIn(layer), 0);

    // The same target again, or a dead one: nothing changes, nothing sounds.
    game::setTarget(w(), a);
    b->isDead = true;
    game::setTarget(w(), b);
    EXPECT_EQ(w().fight.currentTarget.lock(), a);
    EXPECT_EQ(played("scan"), 1);
    EXPECT_EQ(linesIn(layer), 0);

    // Dropping the target this way hides the mark and puts its alpha back to 1, without a second
    // scan sound.
    game::setTarget(w(), nullptr);
    EXPECT_FALSE(w().fight.currentTarget.lock());
    EXPECT_FALSE(mark->isVisible);
    EXPECT_DOUBLE_EQ(mark->alpha, 1);
    EXPECT_EQ(played("scan"), 1);
}

TEST_F(TargetingTest, ClearingForgetsTheTargetAndAlwaysResetsTheScan) {
    w().gameData.set("mapStage", "npc2", 3);
    game::setTarget(w(), a);
    // These are set by hand to values other than their resting ones, so that each reset below is
    // visible.
    a->isEngage = true;
    w().fight.scanIndex = 2;
    w().fight.enemyEngaged = true;
    game::clearTarget(w());
    EXPECT_FALSE(w().fight.currentTarget.lock());
    EXPECT_FALSE(a->isEngage);
    EXPECT_FALSE(w().layers.markTarget.lock()->isVisible);
    EXPECT_EQ(played("clear"), 1);
    EXPECT_EQ(w().fight.scanIndex, 0);
    EXPECT_FALSE(w().fight.enemyEngaged);

    // Without a target: silent, but the scan and the engagement still start over.
    w().fight.scanIndex = 1;
    w().fight.enemyEngaged = true;
    game::clearTarget(w());
    // The count stays at 1 because the sound needs a target to forget.
    EXPECT_EQ(played("clear"), 1);
    EXPECT_EQ(w().fight.scanIndex, 0);
    EXPECT_FALSE(w().fight.enemyEngaged);
}

TEST_F(TargetingTest, TheFirstChangeOfTargetInANewGameStartsTheAutoscanSceneOnce) {
    // The scene depends on this stage being 1, as a new game has it.
    ASSERT_EQ(w().gameData.integer("mapStage", "npc2"), 1);
    game::setTarget(w(), a);
    // The stage moves on, and is saved, within the call itself, before the scene has been
    // requested.
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 2);
    EXPECT_EQ((*savedRecord())["mapStage"]["npc2"], 2);
    // The request comes with a delay: none after 80 ms, one by 120 ms.
    h.advanceMs(80);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 0);
    h.advanceMs(40);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 1);
    // With the stage now at 2, neither another target nor none asks for the scene again, and 300
    // ms is well past the delay.
    game::setTarget(w(), b);
    game::setTarget(w(), nullptr);
    h.advanceMs(300);
    EXPECT_EQ(scenarioRequests("scenarioAutoscan"), 1);
}

TEST_F(TargetingTest, AChangeToNothingCountsAsTheFirstChangeToo) {
    game::setTarget(w(), nullptr);  // no target yet: the same as now, so nothing
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 1);
    game::setTarget(w(), a);
    // Taking the target has already moved the stage to 2. Setting it back to 1 makes the change
    // from a target to none the one that counts.
    w().gameData.set("mapStage", "npc2", 1);
    game::setTarget(w(), nullptr);
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 2);
}

}  // namespace
