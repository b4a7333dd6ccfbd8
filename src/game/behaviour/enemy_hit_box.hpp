#pragma once
#include <string>
#include <string_view>

namespace game {

struct World;
struct EnemyUnit;

// The direction a strike goes: the ending of its attack sequence name ("attack2_up" is "up"),
// "right" for a name without one of the four.
std::string_view strikeDirection(std::string_view sequence);

// A melee blow of the enemy's row (mud, minion, slimes, ball, warden, guards, trash, ghouls,
// storm), by the round's attack sequence: one short-lived sensor in front of the enemy (an
// invisible rectangle reaching from a short end, a square or diamond round it, or the visible
// effect itself), armed at once or after `delayer`, gone after its lifetime, and the end of the
// attack under `delayer2`. It hurts the hero once (push-back 70 from the enemy) while the enemy
// lives; nothing for a row without a hit box, a dead or removed enemy, a missing hero or a screen
// being left.
void spawnEnemyHitBox(World& w, EnemyUnit& enemy, const std::string& sequence);

}  // namespace game
