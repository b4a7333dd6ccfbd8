#include "game/roster/enemy_health_bar.hpp"

#include "game/roster/enemy_unit.hpp"
#include "game/world/world_state.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

void followEnemy(EnemyUnit& enemy) {
    if (auto bar = enemy.healthBarGroup.lock()) {
        bar->x = enemy.x;
        bar->y = enemy.y - enemy.height * enemy.anchorY - 4;
    }
}

}  // namespace

// The bar's fill, level badge and boss title replace this empty group that only follows its
// enemy.
void createHealthBar(EnemyUnit& enemy) {
    enemy.isHittable = true;
    enemy.currentTrees.clear();
    enemy.health = enemy.maxHealth;
    if (platform::Group* layer = worldGroup(&WorldState::main2Group)) {
        auto bar = platform::newGroup(*layer);
        bar->debugName = "healthBar:" + enemy.type;
        enemy.healthBarGroup = bar;
    }
    enemy.updateHealthBar = followEnemy;
    followEnemy(enemy);
}

}  // namespace game
