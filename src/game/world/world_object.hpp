#pragma once
#include <string>

#include "platform/display/display_object.hpp"

namespace game {

// The flags any object of the world may carry, so that a collision handler or a walk over a list
// can test whatever it meets: the hero, the robot, enemies, townspeople, props, exits, loot.
// Game records inherit it beside their display kind (`struct Hero : platform::Sprite,
// WorldObject`) and say `using WorldObject::kind;`, so that `kind` names the game's field rather
// than the display object's kind(); a flag a record never sets keeps its default.
struct WorldObject {
    virtual ~WorldObject() = default;

    std::string name;     // "Hero" on the hero (exits and shots recognise him by it)
    std::string type;     // the kind in detail: "guard", "blacksmith", "tree", "campFire", ...
    std::string kind;     // the family: "character", "melee", "range", "animal", ...
    std::string subType;  // "sleep" for sleeping kinds, "boneBlocker", ...
    int number = 0;       // activators, blockers, rocks, lava: which one of the screen

    bool isEnemy = false;     // enemies, bosses and animals
    bool isBoss = false;      // bosses
    bool isFriendly = false;  // animals and townspeople
    bool isDead = false;

    bool isMapObject = false;   // taken into the depth sort of the world layer
    bool isMapObject2 = false;  // loot and pick-ups
    bool isTree = false;
    bool wall = false;            // stops shots and the hook
    bool objectCollider = false;  // a solid prop: stops shots once they may hit walls
    bool blocker = false;         // closes a passage
};

// The object's world flags, or nullptr for a plain display object (or none).
inline WorldObject* worldObject(platform::DisplayObject* obj) {
    return dynamic_cast<WorldObject*>(obj);
}
inline const WorldObject* worldObject(const platform::DisplayObject* obj) {
    return dynamic_cast<const WorldObject*>(obj);
}

}  // namespace game
