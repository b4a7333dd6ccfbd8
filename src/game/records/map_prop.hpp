#pragma once
#include <string>

#include "game/core/prop_type.hpp"
#include "game/core/world_object.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/timers.hpp"

namespace game {

// Scenery, a tree, a harvestable plant, a chest, a puzzle piece or a gate post that a screen
// stands on the map and lists in `mapObjectList`; the rows of game/props make them. The shared
// WorldObject flags tell the rest of the game how to treat it without knowing its kind:
//   isMapObject    drawn in depth order with the walkers (the depth sort);
//   isMapObject2   a patrolling enemy whose feet meet element 1 turns back, unless `flower`;
//   objectCollider the sword bounces off it, the robot's shots and the hook's head stop on it;
//   wall           the robot's and the enemies' shots end on it;
//   isTree         turns see-through while someone stands behind it and slows the hero's feet
//                  on its trunk (the hero's and the enemies' contact handlers);
//   type           the prop's kind: a harvest kind, a talk spot, a puzzle piece;
//   isDead         harvested, broken, opened or spent: every reader skips a dead prop.
// A still image is a sprite of one frame showing the whole file.
struct MapProp : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    static constexpr Category kCategory = Category::prop;

    PropType type = PropType::none;

    bool flower = false;                             // harvestable; patrols pass it
    bool wiggle = false;                             // shows "wiggle" when the hero brushes it
    bool IsTouchingTree = false;                     // an enemy stands behind this tree
    bool isPullable = false;                         // the hook pulls it
    bool isPull = false;                             // while the hook drags it
    platform::TimerHandle pullTimer;                 // the pending step of that drag
    bool fireBreather = false;                       // a floor button that breathes fire
    bool isBombable = false, isBombableBig = false;  // rocks a bomb (or only the big one) breaks
    bool isLava = false;                             // burning lava: a freeze puts it out
    bool isCarried = false;                          // the blue fire while the robot carries it
    bool isFrozen = false;            // lava and purple fire, from the freeze until they melt away
    bool skullHeadActivator = false;  // the skull-head target
    bool spaceShip = false;           // a ship with hit points
    int hp = 0, maxHp = 0;
    platform::ObjRef healthBar, healthBarBg;  // the bar of a prop with hit points
    std::string color;                        // a ship's ring colour or a crate's tint
    std::string treasure;                     // a chest's material
    // A chest's key in the save's `treasure` record ("one" ... "secondtwentyseven"): its
    // number in words, as the record keeps it.
    std::string treasureNumber;
};

}  // namespace game
