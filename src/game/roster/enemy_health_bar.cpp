#include "game/roster/enemy_health_bar.hpp"

#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
#include "platform/display/factory.hpp"

namespace game {

// The bar's fill, level badge and boss title replace this empty group that only follows its
// enemy.
void createHealthBar(World& w, EnemyUnit& enemy) {
    enemy.isHittable = true;
    enemy.currentTrees.clear();
    enemy.health = enemy.maxHealth;
    if (platform::Group* layer = w.layer(&Layers::main2Group)) {
        auto bar = platform::newGroup(*layer);
        bar->debugName = "healthBar:" + enemy.type;
        enemy.healthBarGroup = bar;
    }
    enemy.hasHealthBar = true;
    updateEnemyHealthBar(enemy);
}

void updateEnemyHealthBar(EnemyUnit& enemy) {
    if (auto bar = enemy.healthBarGroup.lock()) {
        bar->x = enemy.x;
        bar->y = enemy.y - enemy.height * enemy.anchorY - 4;
    }
}

}  // namespace game
