// The heart hoarder, the scavenger, the emperor, the blood king and the caged one each fight the
// hero in the open through a whole cycle of turns, out of phase 2 and in it: every turn starts a
// move that is built, and the fight goes on to the end without a fault.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/engine.hpp"

namespace {

using boss_test::BossTest;

class BossesFightTest : public BossTest {};

TEST_F(BossesFightTest, EachFightsThroughItsTurnOrderInAndOutOfPhaseTwo) {
    for (const char* type : {"heart", "scavenger", "emperor", "bloodKing", "caged"}) {
        SCOPED_TRACE(type);
        hero().health = 1e9;
        putHero(600, 300);
        auto b = game::spawnNamed(w(), boss_test::bossConstructor(type), hero().x + 60, hero().y,
                                  {.aggressive = true, .level = 20, .isBoss = true});
        ASSERT_NE(b, nullptr);
        const game::BossRow* row = game::bossRowOf(type);
        ASSERT_NE(row, nullptr);
        std::vector<int> counters;
        // The story's scenes are not in the test's table: each is closed 600 ms after it was
        // asked for, as a player reading it would.
        int scenes = h.log().count("no scenario");
        double closeAt = -1;
        auto watch = [&](int turns) {
            const double until = platform::timers().now() + 300 + turns * b->attackSpeed;
            while (platform::timers().now() < until) {
                h.step();
                if (b->isRemoved()) return;
                if (counters.empty() || counters.back() != b->attackKind) {
                    counters.push_back(b->attackKind);
                }
                hero().health = 1e9;
                if (const int now = h.log().count("no scenario"); now != scenes) {
                    scenes = now;
                    closeAt = platform::timers().now() + 600;
                }
                if (closeAt >= 0 && platform::timers().now() >= closeAt) {
                    closeAt = -1;
                    game::runStoryBossFollowUps(w());
                }
            }
        };
        watch(row->wrapAt + 1);
        EXPECT_FALSE(b->phase2);
        b->health = b->maxHealth / 2.0;
        watch(row->wrapAt + 2);
        EXPECT_TRUE(b->phase2);
        ASSERT_FALSE(b->isRemoved());
        EXPECT_FALSE(b->isDead);
        const std::set<int> seen(counters.begin(), counters.end());
        for (int k = 1; k < row->wrapAt; ++k) EXPECT_TRUE(seen.count(k)) << "turn " << k;
        EXPECT_EQ(h.log().count("is not one this boss knows"), 0);
        b->removeSelf();
        h.advanceMs(5000);
    }
}

}  // namespace
