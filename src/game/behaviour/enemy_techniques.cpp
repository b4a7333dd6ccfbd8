#include "game/behaviour/enemy_techniques.hpp"

#include <array>
#include <cstddef>

namespace game {
namespace {

// The melee boxes and the projectiles replace these: until then a round plays out and nothing
// lands.
void spawnEnemyHitBox(World&, EnemyUnit&) {}
void shootEnemyProjectile(World&, EnemyUnit&) {}

// In the kinds' order, so that a kind is its own index.
constexpr std::array<TechniqueRow, kAttackKindNames.size()> kTechniques = {{
    {AttackKind::melee, spawnEnemyHitBox},
    {AttackKind::range, shootEnemyProjectile},
    {AttackKind::hider, shootEnemyProjectile},
    {AttackKind::black, shootEnemyProjectile},
}};

constexpr bool everyKindHasItsRow() {
    for (std::size_t i = 0; i < kTechniques.size(); ++i) {
        if (kTechniques[i].kind != kAttackKindNames[i].first || !kTechniques[i].strike) {
            return false;
        }
    }
    return true;
}
static_assert(everyKindHasItsRow(), "one row per attack kind, in the kinds' order");

}  // namespace

const TechniqueRow& techniquesFor(AttackKind kind) {
    return kTechniques[static_cast<std::size_t>(kind)];
}

}  // namespace game
