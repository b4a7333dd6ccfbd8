#pragma once
#include <memory>
#include <string>

#include "game/core/world_object.hpp"
#include "platform/display/geometry.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;
struct Hero;

// A short-lived invisible sensor placed by a sword move: it stays where it was put (a dynamic
// sensor body with no velocity) and its contacts go to onAttackCollision.
struct AttackBox : platform::Rect, WorldObject {
    using Rect::Rect;
    static constexpr Category kCategory = Category::effect;
};

// The fill alpha of every attack box, the enemies' blows included: 0 keeps them invisible.
inline constexpr double kEnemyBoxAlpha = 0;

// Handler of the attack button and of the key "a". Holding fills the charge meter; letting go
// swings the next combo step, or, with a full meter and `comboLv2`, makes a charge strike. A
// press let go while a step runs waits up to 210 ms for the step to end.
void onAttackButton(World& w, const platform::ButtonEvent& event);

// One combo step: first, second, third, then first again. Refused while a step runs and when
// stamina is short of `attackStaminaCost`. Without a third step, the counter falls back to the
// first step 950 ms after a first step.
void performAttack(World& w);
// Replays a press buffered during the step that just ended.
void checkBuffer(World& w);
// A fast 100 ms dash with a long blade: 500 units per second along the hero's direction, the
// blade (70 by 40) from 50 to 250 ms. Refused while the hero is dead, the stage is being left or
// stamina is short.
void performChargeStrike(World& w);
// The step is over: the hero may attack again, and rests unless a dash holds his pose.
void endHeroAttack(World& w);
// One fading dark-blue copy of the hero in the ground layer.
void spawnHeroAfterimage(World& w);
// `count` of them, one every `stepMs` from `stepMs` on, on plain timers.
void spawnHeroAfterimages(World& w, int count, double stepMs);
// Moves a combo box to the hero's facing offset.
void placeAttackBox(World& w, platform::DisplayObject& box);

// The unit vector of (dx, dy); a vector of length zero has no direction of its own and gives the
// one the hero faces, so that nothing ever divides by zero.
platform::Point directionOr(const Hero& hero, double dx, double dy);

}  // namespace game
