#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;
struct EnemyUnit;
struct MapProp;

// The freeze button (key "r"). Held, it fills the freeze meter; let go, it fires a freeze bolt
// for four bullets, unless the freeze or the hook is cooling down, an enemy is dying or fewer
// than four bullets are left. Each shot cools the button down for 600 ms. Every release or
// cancel empties the meter, but a full charge (`biggerFreeze`) lasts until a crystal forms or a
// shot's 1000 ms end. The angry robot ignores the button.
void onFreezeButton(World& w, const platform::ButtonEvent& event);

// A freeze counts as charged while the meter is full and `freezeLv2` is owned.
bool freezeIsCharged(const World& w);

// One freeze bolt at `target` (or along the hero's movement); nothing with the hero dead or the
// scene being left. It freezes an ordinary enemy or an animal for 1100 ms (1600 charged),
// enrages a boss without freezing it, destroys a ball-tank activator, spares a rocket activator,
// and freezes lava (and, charged, purple fire) for 1000 ms; after its first 100 ms walls and
// solid props stop it.
void fireFreezeShot(World& w, EnemyUnit* target);

// Freezes for `ms`: blue, still, its transitions and animation held, in an ice crystal; a unit's
// body turns static and its behaviour timers wait. Nothing for the dead, bosses or the frozen.
void freezeEnemy(World& w, EnemyUnit& enemy, double ms);
void freezeEnemy(World& w, MapProp& prop, double ms);

// The thaw, by the freeze's own timer or the crystal's third crack; nothing unless frozen and
// alive. A unit moves and fights again (an aggressive one attacks at once); a frozen animal
// vanishes. Lava and purple fire vanish, clearing the blocker key that keeps them on their
// screen, and the action buttons come back in place of their talk button. While the game is
// paused the thaw leaves to the resume what the resume decides: the unit's restarted attack
// waits paused, and the buttons and `talkingTo` stay as they are.
void unfreezeEnemy(World& w, EnemyUnit& enemy);
void unfreezeEnemy(World& w, MapProp& prop);

// The blocker key that a frozen puzzle prop of `type` and `number` clears when it thaws, or
// nullptr.
const char* thawedBlockerKey(const MapProp& prop);

}  // namespace game
