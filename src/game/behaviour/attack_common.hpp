#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/core/fixtures.hpp"
#include "platform/display/geometry.hpp"
#include "platform/physics/collision_event.hpp"

namespace platform {
class DisplayObject;
class Group;
class Sprite;
}  // namespace platform

namespace game {

struct World;
struct EnemyUnit;
struct Hero;

// What every enemy technique shares: its guards, the blow it deals the hero, its reset, its aim
// and the delays that belong to the objects it makes.

// The enemy and the hero are still on the display, the enemy lives and the scene is not being
// left: the guard of a technique and of most of its later steps.
bool techniqueMayRun(const World& w, const EnemyUnit& enemy);
// The enemy is not dead, frozen or pulled and the screen is not being left: the test of the
// round's shot and of its second strikes.
bool mayStrike(const World& w, const EnemyUnit& enemy);
// An object still on the display (a removed one has no position any more).
bool present(const std::shared_ptr<platform::DisplayObject>& obj);

// The hero when a contact is a blow landing on him: a "began" on his hurt box while he is
// hittable. Whether a dodge lets it pass is the caller's rule.
Hero* heroStruck(const platform::CollisionEvent& e);

// The blow of an enemy on the hero: `dps` = floor(str + power + 1..luck - (hero def + gear)),
// at least 1; the hero's defence is left out when `withDefence` is false (the bot bomb).
int rollContactDamage(EnemyUnit& enemy, const Hero& hero, bool withDefence = true);
// The common blow: the damage rolled, dealt, and the hero pushed away from `source`.
void hurtHero(World& w, EnemyUnit& enemy, Hero& hero, const platform::DisplayObject* source,
              double pushSpeed);

// Makes `area` a blow of the enemy: it hurts the hero (not dodging) while the enemy lives,
// pushing him back at `pushBack` from the area, or from the enemy when `pushFromEnemy`.
void hurtsHeroWhileAlive(World& w, EnemyUnit& enemy, platform::DisplayObject& area, double pushBack,
                         bool pushFromEnemy = false);

// The end of an attack: a kind of 3 or more back to 0, the attack pose off, walking again.
void endOfAttackReset(World& w, EnemyUnit& enemy);
// The duellists' reset, which leaves the attack kind alone.
void plainReset(World& w, EnemyUnit& enemy);

// The unit vector of (dx, dy); a zero vector gives the enemy's facing (an unset facing counts
// as "right"), so a shot fired from the hero's own spot still flies.
platform::Point aimOrFacing(const EnemyUnit& enemy, double dx, double dy);
// The unit vector of (dx, dy); zero for a zero vector, so a rush aimed at its own spot keeps its
// timing and stands still.
platform::Point unitOrZero(double dx, double dy);
double degreesOf(double dx, double dy);

// A delay owned by `owner` (gone with it), within the visit, not kept in any `timers` table:
// it runs on through a pause.
void afterDelay(World& w, platform::DisplayObject& owner, double ms,
                std::function<void(World&)> fn);
// Removes the object after `ms` if it is still there.
void removeAfter(World& w, platform::DisplayObject& obj, double ms);

// A contact listener on `obj` hearing only "began" events while the visit lasts; its id.
int onContactBegan(World& w, platform::DisplayObject& obj,
                   std::function<void(World&, const platform::CollisionEvent&)> fn);

// A dynamic sensor body of the object's own bounds (a fast body when `bullet`), as an enemy's
// blow unless another filter is given.
void addSensorBody(platform::DisplayObject& obj, bool bullet = false,
                   const platform::CollisionFilter& filter = kEnemyBlowFilter);

// A shot's sensor body, a fast one: a circle of `radius`, else a box of `width` by `height`,
// else the shot's own bounds. It meets what shots meet and, of the units, only its thrower's
// elements (so that a shot struck back can reach it).
void addShotBody(platform::DisplayObject& shot, platform::DisplayObject& thrower, double radius,
                 double width = 0, double height = 0);

// The red explosion of a ball tank's end and of the explosive arrow: its seven frames played
// once at (x, y) in `layer`, as `sequence` over `ms`.
std::shared_ptr<platform::Sprite> redExplosion(platform::Group& layer, double x, double y,
                                               const char* sequence, double ms);
// An invisible rectangle (a hit area) centred on (x, y) in `layer`.
std::shared_ptr<platform::DisplayObject> hitArea(platform::Group& layer, double x, double y,
                                                 double width, double height);

// The body-wide sensor switch and invincibility of a rush, together.
void setRushing(EnemyUnit& enemy, bool on);
void stopBody(platform::DisplayObject* obj);
// The enemy moves at `speed` along the unit vector to the hero; the vector is returned.
platform::Point rushAtHero(World& w, EnemyUnit& enemy, double speed);

}  // namespace game
