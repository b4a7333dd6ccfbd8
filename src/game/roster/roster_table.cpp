#include <unordered_map>

#include "game/records/enemy_unit.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

// What a unit no row made reads: the template's defaults.
const EnemyRow kNoRow{};

// The roster's rows in order, with the two ways to find one: by its constructor's name and by
// the type it places (the first row of that type). Built once, on the first look-up.
struct RosterIndex {
    std::vector<const EnemyRow*> rows;
    std::unordered_map<std::string_view, const EnemyRow*> byConstructor;
    std::unordered_map<UnitType, const EnemyRow*> byType;

    RosterIndex() {
        for (auto group : {archerGuardRows(), mudToadRows(), daggerToBallTankRows(),
                           activatorToSpiderRows(), bossRows(), animalTownspersonRows()}) {
            for (const EnemyRow& row : group) {
                rows.push_back(&row);
                byConstructor.emplace(row.constructor, &row);
                byType.emplace(row.type, &row);
            }
        }
    }
};

const RosterIndex& index() {
    static const RosterIndex kIndex;
    return kIndex;
}

}  // namespace

const EnemyRow& rowOf(const EnemyUnit& unit) {
    return unit.row ? *unit.row : kNoRow;
}

const std::vector<const EnemyRow*>& rosterRows() {
    return index().rows;
}

const EnemyRow* rosterRow(std::string_view constructor) {
    const auto& by = index().byConstructor;
    auto it = by.find(constructor);
    return it == by.end() ? nullptr : it->second;
}

const EnemyRow* rosterRowOf(UnitType type) {
    const auto& by = index().byType;
    auto it = by.find(type);
    return it == by.end() ? nullptr : it->second;
}

std::shared_ptr<EnemyUnit> spawnNamed(World& w, std::string_view constructor, double x, double y,
                                      const SpawnArgs& args) {
    const EnemyRow* row = rosterRow(constructor);
    return row ? spawnEnemy(w, *row, x, y, args) : nullptr;
}

}  // namespace game
