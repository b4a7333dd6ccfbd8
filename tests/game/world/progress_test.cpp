// What the world writes into the save record before it saves, and the ways out of the scene.
#include "game/visit/progress.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "game/hero/hero_animation.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/storage/storage.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

TEST(Sequences, AreTheActionAndTheDirectionJoined) {
    EXPECT_EQ(game::getSequence("attack2", game::Direction::downleft), "attack2_downleft");
    EXPECT_EQ(game::getSequence("idle", game::Direction::down), "idle_down");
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
    EXPECT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), before);
}

// The record in memory is what the game goes on from while it runs: a screen change whose save
// fails builds the next screen from it, never from what the disk holds, and the next save tries
// again.
class FailedSaveTest : public WorldTest {
  protected:
    // A documents folder that cannot be made (it would lie inside a file): every write fails,
    // every read finds nothing.
    void breakTheStore() {
        std::ofstream(dir / "file") << "in the way";
        broken = std::make_unique<platform::Storage>(dir / "file" / "saves");
        platform::setStorage(broken.get());
    }
    void mendTheStore() { platform::setStorage(&h.app().storage()); }
    // Walks the hero into the exit down the right edge of the test screen: the exit saves and
    // leaves for the loading scene.
    void walkIntoTheExit() {
        visit = w().weak();
        hero().x = 5000;
        h.step();
    }
    // The loading pass, its fade back and the next visit's first frame.
    void arriveOnTheNextScreen() {
        for (int i = 0; i < 600 && !(visit.expired() && game::currentWorld(ctx()) &&
                                     !platform::scenes().isChanging());
             ++i) {
            h.step();
        }
        ASSERT_TRUE(visit.expired());
        ASSERT_NE(game::currentWorld(ctx()), nullptr);
    }

    std::weak_ptr<game::World> visit;
    testing_support::TempDir dir;
    std::unique_ptr<platform::Storage> broken;
};

TEST_F(FailedSaveTest, ANewGameOnAStoreThatCannotBeWrittenGoesOnWhereTheExitLeads) {
    breakTheStore();
    enterWorld();
    ASSERT_EQ(w().whatStage, 20);
    EXPECT_EQ(scenarioRequests("scenarioTutorial1"), 1);
    walkIntoTheExit();
    arriveOnTheNextScreen();
    EXPECT_FALSE(app().lastSaveOk);
    EXPECT_EQ(w().whatStage, 21);
    EXPECT_DOUBLE_EQ(hero().x, 60);
    EXPECT_DOUBLE_EQ(hero().y, 120);
    // The tutorial was seen: it does not start over on the new screen.
    EXPECT_EQ(w().gameData.integer("mapStage", "tutorialStory"), 2);
    EXPECT_EQ(scenarioRequests("scenarioTutorial1"), 1);
}

TEST_F(FailedSaveTest, AnOlderFileOnDiskDoesNotTakeTheHeroBackAndTheNextSaveWritesTheProgress) {
    writeSave(1, record({{"mapStage", "no", 3}, {"hero", "x", 300}, {"hero", "y", 200}}));
    enterWorld();
    ASSERT_EQ(w().whatStage, 3);
    w().gameData.set("inventory", "chili", 4);
    breakTheStore();
    // The store comes back once the exit's save has failed, while the loading scene is up: the
    // world would find the older file there.
    walkIntoTheExit();
    ASSERT_FALSE(app().lastSaveOk);
    mendTheStore();
    arriveOnTheNextScreen();
    EXPECT_EQ(w().whatStage, 4);
    EXPECT_DOUBLE_EQ(hero().x, 60);
    EXPECT_DOUBLE_EQ(hero().y, 120);
    EXPECT_EQ(w().gameData.itemCount("chili"), 4);

    // The first visit of screen 4 saves again, and this time the disk takes the progress.
    EXPECT_TRUE(app().lastSaveOk);
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["mapStage"]["no"], 4);
    EXPECT_EQ((*saved)["inventory"]["chili"], 4);
}

}  // namespace
