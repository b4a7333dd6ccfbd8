// Eight bosses on the test screen through whole fights: every turn of both phases starts a move
// that is built, and nothing of a fight (steps, shots, watchers) outlives its boss or its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/time/frame_listeners.hpp"

namespace {

using boss_test::BossTest;

const char* const kBosses[] = {"darkHunter", "tarnished", "panda",   "warlock",
                               "guardian",   "wizard",    "ancient", "huge"};

std::string constructorOf(std::string_view type) {
    return std::string(boss_test::bossConstructor(type));
}

class BossesThreeFightTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 1e9;
        hero().maxHealth = 1e9;
    }
    std::shared_ptr<game::EnemyUnit> engaged(std::string_view type) {
        auto b = game::spawnNamed(w(), constructorOf(type), hero().x + 60, hero().y,
                                  {.aggressive = true, .level = 8, .isBoss = true});
        EXPECT_NE(b, nullptr) << type;
        return b;
    }
    // Runs frame by frame, keeping the hero alive and where he stood.
    void fight(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60) {
            hero().health = 1e9;
            h.step();
        }
    }
};

TEST_F(BossesThreeFightTest, EachFightsBothPhasesWithBuiltMovesAndEndsWithItsBoss) {
    for (const char* type : kBosses) {
        SCOPED_TRACE(type);
        auto b = engaged(type);
        ASSERT_NE(b, nullptr);
        fight(8 * b->attackSpeed);
        b->health = b->maxHealth / 2.0;
        fight(8 * b->attackSpeed);
        EXPECT_TRUE(b->phase2);
        EXPECT_EQ(h.log().count("is not one this boss knows"), 0)
            << "a turn named a move with no body";
        // Killed mid-fight: its turns stop, and what its moves left behind ends by itself.
        b->isDead = true;
        fight(4000);
        const std::size_t listeners = platform::frameListeners().size();
        b->removeSelf();
        fight(3000);
        EXPECT_LE(platform::frameListeners().size(), listeners) << "a watcher outlived its boss";
        EXPECT_EQ(h.log().count("is not one this boss knows"), 0);
    }
}

// Leaving the screen mid-fight ends every fight at once: nothing runs on in the next scene.
TEST_F(BossesThreeFightTest, LeavingTheScreenMidFightEndsEveryFight) {
    const std::size_t before = platform::frameListeners().size();
    for (const char* type : kBosses) {
        auto b = engaged(type);
        b->health = b->maxHealth / 2.0;
    }
    fight(5000);
    platform::scenes().registerScene("idle", [] { return std::make_unique<platform::Scene>(); });
    ASSERT_TRUE(platform::scenes().gotoScene("idle"));
    h.step(2);
    h.advanceMs(15000);
    EXPECT_LE(platform::frameListeners().size(), before);
}

}  // namespace
