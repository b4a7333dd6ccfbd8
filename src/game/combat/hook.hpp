#pragma once
#include <memory>

#include "platform/display/geometry.hpp"
#include "platform/input/button.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct Hero;
struct EnemyUnit;

// The hook's cost in stamina is this many sword swings, and the button rests this long after a
// throw.
inline constexpr double kHookStaminaSwings = 3;
inline constexpr double kHookCooldownMs = 800;

// Handler of the hook button and of the key "e". Holding fills the charge meter; letting go
// throws, unless a sword move runs or stamina is short of three swings (then nothing is spent).
// The stamina is taken before the cool-down and a running enemy death are tested, so a release
// they refuse still costs it. With a full charge and `hookLv2` the throw is the hook bomb. A
// cancel empties the meter and the full charge; a release only the meter.
void onHookButton(World& w, const platform::ButtonEvent& event);

// The throw: a rope and an invisible head flying at 350 units a second from the hero towards
// `target` (a live enemy) or along his facing, for at most 360 ms; the throw ends at 700 ms. The
// head catches the first ordinary enemy it meets on its hurt box (damage, then a pull), kills an
// animal, enrages a boss and flies on past both; a pullable is pulled, rocks, blockers and solid
// props stop it, a wall takes head and rope. Nothing while the hero is dead or the stage is
// being left.
void throwHook(World& w, const std::shared_ptr<EnemyUnit>& target);
// The same rope with a bigger head that sticks a ticking bomb on the enemy it catches and pulls
// nothing; only a wall stops it.
void throwHookBomb(World& w, const std::shared_ptr<EnemyUnit>& target);

// Drags an enemy or a pullable prop to the spot in front of the hero: held (paused, an enemy
// dark red with its timers paused) for 200 ms, dragged for 200 ms, then let go 200 ms after it
// arrives. Nothing for a dead, boss, frozen or already pulled object.
void pullObjectToHero(World& w, platform::DisplayObject& object);
// Lets a pulled object go 200 ms from now, unless it is dead by then or no longer pulled.
void releasePulledObject(World& w, platform::DisplayObject& object);

// Where a pull lands: 20 units from the hero in his facing (14.14 on both axes diagonally).
platform::Point pullDestination(const Hero& hero);
// Which way the head flies: towards a live target, else along the hero's last facing vector,
// which before he has ever moved is (2, 2).
platform::Point hookAim(const Hero& hero, const EnemyUnit* target);

}  // namespace game
