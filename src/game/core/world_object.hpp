#pragma once
#include <cstdint>
#include <string>

#include "platform/display/display_object.hpp"

namespace game {

// What a world object was made as. The spawner sets it; collision handlers and walks over the
// world layer switch on it instead of asking the object's type.
enum class Category : std::uint8_t {
    none,    // a plain display object: HUD, backgrounds, decoration
    hero,    // Hero
    robot,   // Robot
    unit,    // EnemyUnit: enemies, bosses, animals and townspeople
    prop,    // MapProp: scenery, plants, chests, blockers, activators
    exit,    // MapExit
    loot,    // pick-ups lying on the ground
    shot,    // projectiles
    effect,  // short-lived effects with a body (explosions, slashes)
    // EnemyProjectile: the shots of enemies and bosses, which the sword may strike back (the
    // robot's are `shot`).
    enemyShot,
    // A plain display object of the world layer drawn over its depth-sorted objects, in its own
    // order: the enemies' health bars.
    overlay,
};

inline Category categoryOf(const platform::DisplayObject& obj) {
    return static_cast<Category>(obj.category);
}

// The flags any object of the world may carry, so that a collision handler or a walk over a list
// can test whatever it meets: the hero, the robot, enemies, townspeople, props, exits, loot.
// Game records inherit it beside their display kind (`struct Hero : platform::Sprite,
// WorldObject`); a flag a record never sets keeps its default.
struct WorldObject {
    virtual ~WorldObject() = default;

    // The kind in detail is each record's own: a unit's UnitType, a prop's PropType.
    std::string name;     // "Hero" on the hero (exits and shots recognise him by it)
    std::string subType;  // a variety of its kind: "boneBlocker", ...
    int number = 0;       // activators, blockers, rocks, lava: which one of the screen

    bool isEnemy = false;     // enemies, bosses and animals
    bool isBoss = false;      // bosses
    bool isFriendly = false;  // animals and townspeople
    bool isDead = false;

    bool isMapObject = false;   // taken into the depth sort of the world layer
    bool isMapObject2 = false;  // a patrol turns back at it (unless it is a harvestable)
    bool isTree = false;
    bool wall = false;            // stops shots and the hook
    bool objectCollider = false;  // a solid prop: stops shots once they may hit walls
    bool blocker = false;         // closes a passage
};

// Marks a freshly made record as what it is: every spawner of a world object calls this once.
template <class T>
void setCategory(T& record, Category c) {
    record.category = static_cast<std::uint8_t>(c);
    record.userData = static_cast<WorldObject*>(&record);
}

// The object's world flags, or nullptr for a plain display object (or none).
inline WorldObject* worldObject(platform::DisplayObject* obj) {
    return obj ? static_cast<WorldObject*>(obj->userData) : nullptr;
}
inline const WorldObject* worldObject(const platform::DisplayObject* obj) {
    return obj ? static_cast<const WorldObject*>(obj->userData) : nullptr;
}

// The object as the record type of its category (`recordAs<EnemyUnit>(obj)`), or nullptr when it
// is something else. Each record type names its category as `kCategory`.
template <class T>
T* recordAs(platform::DisplayObject* obj) {
    return obj && categoryOf(*obj) == T::kCategory ? static_cast<T*>(obj) : nullptr;
}
template <class T>
const T* recordAs(const platform::DisplayObject* obj) {
    return obj && categoryOf(*obj) == T::kCategory ? static_cast<const T*>(obj) : nullptr;
}

}  // namespace game
