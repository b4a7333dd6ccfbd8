#pragma once

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

struct EnemyUnit;

// The hit-stop: for `durationMs` every transition and the physics world stand still and every
// sprite of `timeScaledList` animates at `timeScale`; plain timers run on. A request while one
// runs is dropped, never added on. At its end transitions and animation go on at full speed;
// physics starts again only while the game is not paused, so a death or a scenario that began
// during the stop keeps the world still. The struck object is not used.
void applyLagEffect(World& w, double durationMs = 45, double timeScale = 0.05,
                    const platform::DisplayObject* struck = nullptr);

// Pushes the hero straight away from `source` at `speed` units per second for 100 ms, setting
// his `pushBack` meanwhile. Nothing happens for a missing or dead source, a source standing
// exactly on him, a dead hero or while the scene is being left.
void pushBackHero(World& w, const platform::DisplayObject* source, double speed);

// Pushes an enemy away from the hero for 100 ms at its offset from him times 1.75 / `density`
// (not normalised: the farther, the faster). Frozen and dead enemies stay put.
void pushBackEnemy(World& w, EnemyUnit* enemy);

// The same away from the robot, at the offset times 0.2, as the robot's shots land.
void knockBackFromRobot(World& w, EnemyUnit* enemy);

// An orange impact flash at (x, y) of the world: grows fivefold over 100 ms, then goes. Being a
// transition, it stands still during a hit-stop.
void createExplosion(World& w, double x, double y);

}  // namespace game
