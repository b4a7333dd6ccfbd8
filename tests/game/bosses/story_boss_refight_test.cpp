// A story boss fought from whatever its story counter holds in the save, beside nothing or beside
// something the hero could talk to: every fight ends with the boss of this screen dead and
// beaten for good, never standing at 1 health through a defeat scene that deals no final blow.
#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/core/talk_target.hpp"
#include "game/records/world.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/visit/pause.hpp"

namespace {

using boss_test::BossTest;

class StoryBossRefightTest : public BossTest {
  protected:
    // The close of a scene, as the dialogue player reports it: the world was paused for it.
    void closeScene() {
        game::pauseGame(w());
        game::handOverAfterScenario(w());
        h.step();
    }
};

TEST_F(StoryBossRefightTest, EveryCounterASaveCanHoldEndsTheFightWithThisScreensBoss) {
    struct Case {
        const char* type;
        int counter;
    };
    const Case cases[] = {
        {"bloodKing", 1}, {"bloodKing", 2}, {"bloodKing", 3}, {"bloodKing", 4}, {"bloodKing", 5},
        {"bloodKing", 6}, {"bloodKing", 7}, {"scavenger", 1}, {"scavenger", 2}, {"scavenger", 3},
        {"scavenger", 4}, {"scavenger", 5}, {"scavenger", 6}, {"scavenger", 7}, {"scavenger", 8},
    };
    const struct {
        game::TalkTarget beside;  // the blood king falls beside a lava of his screen readily
        double readMs;            // how long the defeat scene lasts: a short one tapped through
    } ways[] = {
        {game::TalkTarget::noOne, 1000},
        {game::TalkTarget::noOne, 0},
        {game::TalkTarget::lava, 1000},
    };
    for (const auto& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.type << " from " << c.counter
                         << (way.beside == game::TalkTarget::lava ? " at a lava" : "")
                         << ", its defeat scene read in " << way.readMs << " ms");
            auto b = boss(c.type, 60);
            ASSERT_NE(b, nullptr);
            const game::StoryBoss& story = *game::storyBossOf(*b);
            w().gameData.set("mapStage", story.counter, c.counter);
            w().gameData.set("boss", c.type, true);
            w().story.talkingTo = way.beside;

            game::setAggro(w(), *b, true);
            closeScene();  // the opening scene, where the counter plays one
            b->isHittable = true;
            b->isInvinsible = false;
            game::enemyTakeDamage(w(), *b, b->health);
            h.advanceMs(way.readMs);
            closeScene();  // the defeat scene, where the counter plays one
            h.advanceMs(100);

            EXPECT_TRUE(b->isDead);
            EXPECT_FALSE(w().gameData.bossAlive(c.type));
            b->removeSelf();
            w().fight = {};
            h.advanceMs(1000);
        }
    }
}

}  // namespace
