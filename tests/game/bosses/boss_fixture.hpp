#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/fight_fixture.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace boss_test {

// The constructor that places each boss type as a boss, as the screens call it, read from the
// roster: a row with a boss row, or one whose boss form has one (the ball's).
inline std::vector<std::pair<std::string_view, std::string_view>> bossConstructors() {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const game::EnemyRow* row : game::rosterRows()) {
        const game::EnemyRow* boss = row->bossRow ? row : row->bossForm;
        if (boss && boss->bossRow)
            out.emplace_back(game::unitTypeName(boss->type), row->constructor);
    }
    return out;
}
// The constructor of one boss type (empty when the roster places no such boss).
inline std::string_view bossConstructor(std::string_view type) {
    for (const auto& [t, c] : bossConstructors()) {
        if (t == type) return c;
    }
    return {};
}

// Real bosses, by their own constructors, beside a hero standing in the open (FightTest).
class BossTest : public behaviour_test::FightTest {
  protected:
    // The boss of `type` at (dx, dy) from the hero, facing him and standing still, with the
    // statistics its level gives; not aggressive, so nothing fights until the test says so.
    std::shared_ptr<game::EnemyUnit> boss(std::string_view type, double dx, double dy = 0,
                                          int level = 10) {
        auto b = game::spawnNamed(w(), bossConstructor(type), hero().x + dx, hero().y + dy,
                                  {.aggressive = false, .level = level, .isBoss = true});
        EXPECT_NE(b, nullptr) << type;
        if (!b) return nullptr;
        EXPECT_EQ(game::unitTypeName(b->type), type);
        b->facing = dx > 0   ? game::Facing::left
                    : dx < 0 ? game::Facing::right
                             : (dy < 0 ? game::Facing::down : game::Facing::up);
        b->xScale = dx > 0 ? -1 : 1;
        b->state = game::EnemyState::idle;
        return b;
    }

    // Statistics that make a blow easy to tell: 20 + 18 + 1..5 against the hero's 9 + 11.
    static void plainBlows(game::EnemyUnit& b) {
        b.str = 20;
        b.power = 18;
        b.luck = 5;
    }
};

// One boss's moves, watched whole: the hero outlives any of them.
class BossMoveTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
    }
    // The boss of `type` ready to strike: plain blows, in its attack state.
    std::shared_ptr<game::EnemyUnit> fighter(std::string_view type, double dx, double dy = 0,
                                             int level = 10) {
        auto b = boss(type, dx, dy, level);
        if (!b) return nullptr;
        plainBlows(*b);
        game::setEnemyAttackState(w(), *b);
        return b;
    }
    // Starts the clock and runs one move of the boss.
    void run(game::EnemyUnit& b, game::MoveId move, game::MoveArgs args = {}) {
        start();
        game::runBossMove(w(), b, move, args);
    }
};

}  // namespace boss_test
