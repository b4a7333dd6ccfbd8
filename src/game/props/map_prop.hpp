#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/prop_type.hpp"
#include "game/records/map_prop.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/fixture_def.hpp"

namespace game {

struct World;

// One body element of a prop, in map units, measured from the centre of the prop's image as it
// lies when the body is made (y grows downward). A box is given by half sizes. A polygon is the
// list of numbers its row gives, x then y for each vertex in order.
struct PropElement {
    enum class Shape { circle, box, polygon };
    Shape shape = Shape::circle;
    double radius = 0;
    double halfWidth = 0, halfHeight = 0;
    double x = 0, y = 0;
    std::vector<double> outline;
    bool sensor = false;
    bool firm = false;  // density 10, friction 1, no bounce

    static PropElement circle(double radius, double x = 0, double y = 0) {
        return {.radius = radius, .x = x, .y = y};
    }
    static PropElement box(double halfWidth, double halfHeight, double x = 0, double y = 0) {
        return {
            .shape = Shape::box, .halfWidth = halfWidth, .halfHeight = halfHeight, .x = x, .y = y};
    }
    static PropElement polygon(std::vector<double> numbers) {
        return {.shape = Shape::polygon, .outline = std::move(numbers)};
    }
    PropElement asSensor() const {
        PropElement e = *this;
        e.sensor = true;
        return e;
    }
    PropElement asFirm() const {
        PropElement e = *this;
        e.firm = true;
        return e;
    }
};

// What a prop brings along besides itself.
enum class PropCompanion {
    none,
    grassTuft,   // a red grass tuft at (x + r(-spread, spread), y + drop), placed after the prop
    floorPlate,  // the lava plate at (x, y + 9), placed before it, beneath all (the stone pillar,
                 // the activators)
};

// The layer a prop lies in: the depth-sorted world, the effects above it, or the ground beneath.
enum class PropLayer { world, effects, ground };

struct PropPlacement;

// One kind of prop as data: the defaults are the template of solid scenery (a still image in the
// world layer, in the depth sort, turning patrols back, bouncing the sword, ending shots); a row
// sets only what differs. spawnProp runs the constructor steps with a row's values.
struct PropRow {
    std::string_view constructor;  // the named constructor that places this row
    std::string image;
    double width = 16, height = 16;  // the image's size, or one cell of a sheet
    int frames = 0;                  // 0: a still image; n: a sheet of n cells in one row
    // A sheet's sequences; the first is played at creation.
    std::vector<platform::SequenceData> sequences;
    double anchorX = 0.5, anchorY = 0.5;
    // The anchor is set before the body is made, so the elements are measured from the image's
    // centre rather than from (x, y).
    bool anchorFirst = false;
    std::vector<PropElement> body;  // in element order
    // Mirrorable props: the body used when placed mirrored (xScale -1); empty keeps `body`.
    std::vector<PropElement> mirroredBody;
    std::string_view mirroredLine, plainLine;  // a console line for either placing

    PropType type = PropType::none;
    std::string subType;
    std::string color;  // a ship's ring colour (a placing's colour replaces it)
    bool isMapObject = true, isMapObject2 = true, objectCollider = true, wall = true;
    bool isTree = false, flower = false, wiggle = false, blocker = false;
    bool isPullable = false, isBombable = false, isBombableBig = false, isLava = false;
    bool spaceShip = false, skullHeadActivator = false;
    // A target with hit points: `maxHp` blows, and a hidden bar centred `barRise` above (x, y).
    int maxHp = 0;
    double barRise = 0;

    PropLayer layer = PropLayer::world;
    double offsetX = 0;             // the prop stands this far right of the point it is placed at
    double scaleX = 1, scaleY = 1;  // the image's, after the body (which keeps its sizes)
    bool dynamicBody = false;  // a dynamic body instead of a static one (the world has no gravity)
    bool listed = true;        // appended to `mapObjectList`

    PropCompanion companion = PropCompanion::none;
    int tuftSpread = 0;
    double tuftDrop = 0;
    // What a kind does beyond the template once it stands: its screen number, a companion of its
    // own, a listener, a delayed start. Run last.
    void (*finish)(World&, MapProp&, const PropRow&, const PropPlacement&) = nullptr;
};

// How one placing differs: the horizontal scale of a mirrorable prop (-1 mirrors), unset for an
// unmirrored image; and the arguments a puzzle prop's constructor takes.
struct PropPlacement {
    std::optional<double> mirror;
    std::optional<int> number;  // which one of the screen: its gate, key, lava, ring
    std::string color;          // a crate's tint, a ring's colour, "green" for an energized circuit
    bool isCarried = false;     // a blue fire carried by the robot
    bool isDead = false;        // a blue fire, or a pullable already lying on its spent button
    std::string treasure, treasureNumber;  // a chest's material and its key in the save record
    bool fireBreather = false;             // a floor button that breathes fire
};

// Places a prop of `row` at the map point (x, y) by the constructor steps: the image or sprite in
// the world layer, its position, a static body that never rotates made of the row's elements (in
// order), the anchor (before the body when the row says anchor first), the flags, and its entry in
// `mapObjectList`; companions before or after it. Nothing without a world layer.
std::shared_ptr<MapProp> spawnProp(World& w, const PropRow& row, double x, double y,
                                   const PropPlacement& placement = {});

// The fixtures of a body as the platform takes them: the template's material for firm elements,
// polygons validated and given as their convex hull (logged once per row when refused or
// concave). `who` names the row in the log.
std::vector<platform::FixtureDef> propFixtures(std::span<const PropElement> body,
                                               std::string_view who);

// Every row of the named prop constructors, group by group, and one by its constructor's name.
const std::vector<const PropRow*>& propRows();
std::span<const PropRow> sceneryRows();
std::span<const PropRow> treeRows();
std::span<const PropRow> campRows();
std::span<const PropRow> harvestableRows();
std::span<const PropRow> destructibleRows();  // rock, crates, ships, smoke, torches, chests
std::span<const PropRow> puzzleRows();        // campfire, rocks, fires, lavas, the skull head
std::span<const PropRow> blockerRows();       // the six posts
std::span<const PropRow> mechanismRows();     // buttons, pullables, activators, pole, dirt
const PropRow* propRow(std::string_view constructor);
// What a named constructor does; nullptr for an unknown name.
std::shared_ptr<MapProp> placeNamed(World& w, std::string_view constructor, double x, double y,
                                    const PropPlacement& placement = {});

// Takes a prop off the map: its body, its place in the display tree and its entry in
// `mapObjectList`, so that nothing the screen keeps points at it any more.
void removeProp(World& w, platform::DisplayObject& prop);

}  // namespace game
