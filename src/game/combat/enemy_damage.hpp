#pragma once
#include <string_view>

namespace game {

struct World;
struct EnemyUnit;

// The damage handler every fighting unit shares (enemies, bosses, animals, activators): the
// sword, the robot's shots, the freeze, the hook, the bombs and the story's final blows land here
// with a finished amount. A dead unit, or one hit less than 130 ms after its last landed hit, is
// left alone without a trace (a caller that must land inside that window sets `isHittable`
// first). Otherwise the number shows and the health drops; at 0 the unit dies
// (combat/enemy_death.hpp), except that the three story bosses stand at 1 health through their
// defeat scene first; a survivor flashes, chases, sounds and bleeds.
void enemyTakeDamage(World& w, EnemyUnit& enemy, double amount);

// A healing boss's heal: the number (green when the caller set `isHealing`), the health raised
// up to `maxHealth`, and a 200 ms vertical shake of the camera. Nothing for a dead unit.
void enemyHeal(World& w, EnemyUnit& enemy, double amount);

// The sound of a unit being struck or killed, as its row names it: "metal" for the machines,
// "garbage" for the trash kinds, "meat" for all others. The robot's bolt also sounds "metal" on
// a unit that no row made (`rowlessIsMetal`).
const char* enemyHitSound(const EnemyUnit& enemy, bool rowlessIsMetal = false);

}  // namespace game
