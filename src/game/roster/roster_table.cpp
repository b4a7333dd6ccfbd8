#include "game/roster/spawn_enemy.hpp"

namespace game {

std::vector<const EnemyRow*> rosterRows() {
    std::vector<const EnemyRow*> rows;
    for (auto group : {archerGuardRows(), mudToadRows(), daggerToBallTankRows(),
                       activatorToSpiderRows(), bossRows(), animalTownspersonRows()}) {
        for (const EnemyRow& row : group) rows.push_back(&row);
    }
    return rows;
}

const EnemyRow* rosterRow(std::string_view constructor) {
    for (const EnemyRow* row : rosterRows()) {
        if (row->constructor == constructor) return row;
    }
    return nullptr;
}

std::shared_ptr<EnemyUnit> spawnNamed(World& w, std::string_view constructor, double x, double y,
                                      const SpawnArgs& args) {
    const EnemyRow* row = rosterRow(constructor);
    return row ? spawnEnemy(w, *row, x, y, args) : nullptr;
}

}  // namespace game
