#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/world_object.hpp"
#include "platform/display/sprite.hpp"

namespace game {

struct World;

// Scenery, a harvestable plant, a chest, a blocker or a pick-up placed by a screen and
// listed in `mapObjectList`. Its WorldObject flags tell the other handlers how to treat it.
struct MapProp : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    using WorldObject::kind;  // the game's kind, not the display kind
    static constexpr Category kCategory = Category::prop;

    bool flower = false;  // breaks and yields a material when struck
    bool wiggle = false;  // a small plant that wiggles when the hero brushes it
    bool isPullable = false, isBombable = false, isBombableBig = false, isLava = false;
    bool IsTouchingTree = false;  // an enemy stands behind this tree
    bool isCarried = false;
    std::string treasure;  // a chest's material
    // A chest's key in the save's `treasure` record ("one" ... "secondtwentyseven"); the
    // chest's `number` in words, as the record keeps it.
    std::string treasureNumber;
    // Targets with hit points and a bar: the space ships and the skull-head activator.
    bool spaceShip = false, skullHeadActivator = false;
    std::string color;  // a ship's colour: "red", "green", "blue" or "yellow"
    int hp = 0, maxHp = 0;
    platform::ObjRef healthBar, healthBarBg;
};

// What a prop is made of; the defaults are the common template of scenery.
struct PropDef {
    enum class Body { None, StaticBox, StaticCircle };

    std::string type;
    std::string sheet;
    platform::SheetOptions sheetOptions{.frameWidth = 16, .frameHeight = 16, .numFrames = 1};
    std::vector<platform::SequenceData> sequences = {{.name = "idle", .start = 1, .count = 1}};
    Body body = Body::StaticBox;
    double bodyWidth = 12, bodyHeight = 8, bodyRadius = 6;
    bool sensor = false;
    bool isTree = false, wall = false, objectCollider = true, blocker = false, flower = false;
};

// Places a prop of `def` at (x, y) in the world layer, in the depth sort, and lists it in
// `mapObjectList`.
std::shared_ptr<MapProp> spawnProp(World& w, const PropDef& def, double x, double y);

}  // namespace game
