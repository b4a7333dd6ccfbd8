// What the world writes into the save record before it saves, and the ways out of the scene.
#include "game/visit/progress.hpp"

#include <gtest/gtest.h>

#include "game/hero/hero_animation.hpp"
#include "game/visit/scene_exits.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

TEST(Sequences, AreTheActionAndTheDirectionJoined) {
    EXPECT_EQ(game::getSequence("attack2", "downleft"), "attack2_downleft");
    EXPECT_EQ(game::getSequence("idle", "down"), "idle_down");
}

TEST_F(WorldTest, ProgressCopiesTheHeroTheRobotAndTheScreenIntoTheRecord) {
    enterWorld();
    hero().x = 222.5;
    hero().y = 333;
    hero().health = 77;
    hero().charge = 3;
    hero().levelPoints = 12;
    hero().exp = 25;
    hero().luck = 9;
    hero().level = 4;
    hero().xpToNextLevel = 90;
    hero().potionCapacity = 1;
    robot().x = 210;
    robot().y = 320;
    w().whatStage = 7;
    w().storyChapter = 2;
    game::saveHeroProgress(w());
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    const auto& hr = (*saved)["hero"];
    EXPECT_DOUBLE_EQ(hr["x"].get<double>(), 222.5);
    EXPECT_DOUBLE_EQ(hr["y"].get<double>(), 333);
    EXPECT_DOUBLE_EQ(hr["health"].get<double>(), 77);
    EXPECT_DOUBLE_EQ(hr["charge"].get<double>(), 3);
    EXPECT_EQ(hr["levelPoints"], 12);
    EXPECT_DOUBLE_EQ(hr["exp"].get<double>(), 25);
    EXPECT_EQ(hr["luck"], 9);
    EXPECT_EQ(hr["level"], 4);
    EXPECT_DOUBLE_EQ(hr["xpToNextLevel"].get<double>(), 90);
    EXPECT_EQ((*saved)["extra"]["potionCapacity"], 1);
    EXPECT_DOUBLE_EQ((*saved)["robot"]["x"].get<double>(), 210);
    EXPECT_DOUBLE_EQ((*saved)["robot"]["y"].get<double>(), 320);
    EXPECT_EQ((*saved)["mapStage"]["no"], 7);
    EXPECT_EQ((*saved)["mapStage"]["storyChapter"], 2);
}

TEST_F(WorldTest, StatsCopyOnlyTheLevelAndExperience) {
    enterWorld();
    hero().x = 999;
    hero().health = 1;
    hero().level = 6;
    hero().exp = 3;
    hero().xpToNextLevel = 120;
    hero().levelPoints = 40;
    game::saveHeroStats(w());
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    const auto& hr = (*saved)["hero"];
    EXPECT_EQ(hr["level"], 6);
    EXPECT_DOUBLE_EQ(hr["exp"].get<double>(), 3);
    EXPECT_DOUBLE_EQ(hr["xpToNextLevel"].get<double>(), 120);
    EXPECT_EQ(hr["levelPoints"], 40);
    EXPECT_DOUBLE_EQ(hr["x"].get<double>(), 150);
    EXPECT_DOUBLE_EQ(hr["health"].get<double>(), 169);
}

TEST_F(WorldTest, QuittingToTheTitleSavesNothing) {
    enterWorld();
    std::string before = *h.readDataFile(game::saveFileName(1));
    hero().x = 600;
    hero().health = 3;
    game::exitGame(w());
    EXPECT_TRUE(app().leavingStage);
    h.advanceMs(400);
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(game::currentWorld(), nullptr);
    EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), before);
}

}  // namespace
