#pragma once

namespace game {

// The numbered elements of a character's body, as collision events report them. The hero has
// all five; an enemy's feet and hurt box are its elements 1 and 2.
inline constexpr int kFeet = 1;    // solid circle at the feet: walls, props, other bodies
inline constexpr int kHurt = 2;    // sensor the size of the figure: where blows land
inline constexpr int kAggro = 3;   // the hero's wide sensor that wakes enemies
inline constexpr int kTarget = 4;  // the hero's sensor that picks what to aim at
inline constexpr int kLoot = 5;    // the hero's sensor that draws loot in

}  // namespace game
