#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/records/enemy_unit.hpp"
#include "game/roster/enemy_row.hpp"

namespace game {

struct World;

// Places a unit of `row` at (x, y) in the world layer by the constructor template: sprite and
// sequences, a body of two elements, identity, statistics (hard mode, level variant, scaling),
// health bar, and the lists (`enemyList`; all but townspeople also `timeScaledList`).
std::shared_ptr<EnemyUnit> spawnEnemy(World& w, const EnemyRow& row, double x, double y,
                                      const SpawnArgs& args = {});
// The unit keeps pointing to its row for its whole life: a row that dies with the call (a
// temporary) would leave it reading freed memory, so it is refused at compile time.
std::shared_ptr<EnemyUnit> spawnEnemy(World& w, EnemyRow&& row, double x, double y,
                                      const SpawnArgs& args = {}) = delete;

// The row of a named constructor ("createEnemyGuard"), or nullptr.
const EnemyRow* rosterRow(std::string_view constructor);
// The first row that places units of `type` (the red toad's for "toad"), or nullptr.
const EnemyRow* rosterRowOf(UnitType type);
// What a named constructor does: the row's unit, or nullptr for an unknown name.
std::shared_ptr<EnemyUnit> spawnNamed(World& w, std::string_view constructor, double x, double y,
                                      const SpawnArgs& args = {});

// Every row of the roster, group by group; built once. A boss form is not among them: it hangs
// from the row it is the form of.
const std::vector<const EnemyRow*>& rosterRows();
std::span<const EnemyRow> archerGuardRows();
std::span<const EnemyRow> mudToadRows();
std::span<const EnemyRow> daggerToBallTankRows();
std::span<const EnemyRow> activatorToSpiderRows();
std::span<const EnemyRow> bossRows();
std::span<const EnemyRow> animalTownspersonRows();

// The body elements of a row, in element order (feet, then hurt), with the form's sensor rule
// and the roster's fixture defaults applied.
std::vector<platform::FixtureDef> bodyFixtures(const EnemyRow& row);

// The level a unit of `row` takes: the caller's, else by the row's rule from the hero's.
int levelFor(const EnemyRow& row, std::optional<int> given, int heroLevel);

// The four corners of a patrol square in walking order (top left, top right, bottom right,
// bottom left), each coordinate jittered independently by -jitter to jitter.
std::vector<platform::Point> makePatrolSquare(double cx, double cy, double halfW, double halfH,
                                              int jitter);

// The random addend of a unit's blow: a whole number from 1 to its `luck`, or 1 when the luck is
// below 1 (a mud creature or red toad placed at level 0 or less).
int rollLuck(int luck);

}  // namespace game
