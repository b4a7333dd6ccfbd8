/*
 * Turns a row of prop data and the details of one placing into a live prop, and takes props off
 * the map again. placeNamed finds the row in an index built on first use and passes it to
 * spawnProp, which makes the sprite, body, flags and list entry in a fixed order and ends with the
 * row's own hook. The order matters because the body is made from the sprite as it stands at that
 * moment. The index keeps pointers into the row tables, so their rows must stay in place as long
 * as it is used.
 */
#include "game/props/map_prop.hpp"

#include <algorithm>
#include <unordered_map>

#include "game/props/constructors.hpp"
#include "game/props/prop_outline.hpp"
#include "game/records/world.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kFirmDensity = 10, kFirmFriction = 1;

// The stone pillar's floor plate: beneath every depth-sorted object, whatever its y.
constexpr const char* kFloorPlate = "Background/MapObjects/campObjects/floorLava.png";
constexpr double kFloorPlateWidth = 60, kFloorPlateHeight = 38, kFloorPlateDrop = 9;

platform::FixtureDef polygonFixture(const PropElement& e, const std::string& who) {
    const OutlineCheck check = checkOutline(e.outline);
    if (check.unpaired) {
        platform::logOnce(
            "prop-outline-unpaired:" + who,
            "Prop " + who + ": an odd count of outline numbers; the last is left out");
    }
    if (check.vertices.empty()) {
        platform::logOnce("prop-outline-refused:" + who,
                          "Prop " + who + ": outline refused: " + check.problem);
        return platform::FixtureDef::polygon({});  // left out, keeping its element number
    }
    if (check.concave) {
        platform::logOnce("prop-outline-concave:" + who,
                          "Prop " + who + ": concave outline, made as its convex hull");
    }
    return platform::FixtureDef::polygon(check.vertices);
}

platform::FixtureDef fixture(const PropElement& e, const std::string& who) {
    platform::FixtureDef f;
    switch (e.shape) {
        case PropElement::Shape::circle:
            f = platform::FixtureDef::circle(e.radius, e.x, e.y);
            break;
        case PropElement::Shape::box:
            // The row gives half sizes and the platform is handed full ones: a halfWidth of 8
            // becomes a width of 16.
            f = platform::FixtureDef::box(2 * e.halfWidth, 2 * e.halfHeight, e.x, e.y);
            break;
        case PropElement::Shape::polygon:
            f = polygonFixture(e, who);
            break;
    }
    // Set after the switch, so the sensor flag and the firm material reach every shape, including
    // the empty polygon that stands in for a refused outline.
    f.isSensor = e.sensor;
    if (e.firm) {
        f.density = kFirmDensity;
        f.friction = kFirmFriction;
        f.bounce = 0;
    }
    return f;
}

// A still image is one frame showing the whole file at the row's size.
std::shared_ptr<platform::ImageSheet> sheetOf(const PropRow& row) {
    // Here the row's size is that of one cell, cut to whole numbers: a width of 15.5 would give
    // cells of 15.
    if (row.frames > 0) {
        return platform::newImageSheet(row.image, {.frameWidth = static_cast<int>(row.width),
                                                   .frameHeight = static_cast<int>(row.height),
                                                   .numFrames = row.frames});
    }
    // The frame has to match the file, not the row, or only part of the picture would show.
    // spawnProp sets the drawn size afterwards, so a 32 by 32 file with a 16 by 16 row appears at
    // half size. If the file's size is not available, the row's size serves as the frame.
    const platform::Point file =
        platform::imageFileSize(row.image).value_or(platform::Point{row.width, row.height});
    return platform::newImageSheet(row.image, {.frameWidth = static_cast<int>(file.x),
                                               .frameHeight = static_cast<int>(file.y),
                                               .numFrames = 1});
}

void placeFloorPlate(platform::Group& layer, double x, double y) {
    auto plate = platform::newImageRect(layer, kFloorPlate, kFloorPlateWidth, kFloorPlateHeight);
    plate->x = x;
    plate->y = y + kFloorPlateDrop;
    plate->debugName = "floorPlate";
}

}  // namespace

std::vector<platform::FixtureDef> propFixtures(std::span<const PropElement> body,
                                               std::string_view who) {
    std::vector<platform::FixtureDef> fixtures;
    for (std::size_t i = 0; i < body.size(); ++i) {
        fixtures.push_back(
            fixture(body[i], std::string(who) + " element " + std::to_string(i + 1)));
    }
    return fixtures;
}

namespace {

// Gives a pointer to member, which spawnProp passes to World::layer. The world case leaves the
// switch and shares the final return.
std::weak_ptr<platform::Group> Layers::*layerOf(PropLayer layer) {
    switch (layer) {
        case PropLayer::effects:
            return &Layers::main2Group;
        case PropLayer::ground:
            return &Layers::groundLayer;
        case PropLayer::world:
            break;
    }
    return &Layers::worldLayer;
}

void setFlags(MapProp& p, const PropRow& row, const PropPlacement& placement) {
    p.type = row.type;
    p.subType = row.subType;
    p.isMapObject = row.isMapObject;
    p.isMapObject2 = row.isMapObject2;
    p.objectCollider = row.objectCollider;
    p.wall = row.wall;
    p.isTree = row.isTree;
    p.flower = row.flower;
    p.wiggle = row.wiggle;
    p.blocker = row.blocker;
    p.isPullable = row.isPullable;
    p.isBombable = row.isBombable;
    p.isBombableBig = row.isBombableBig;
    p.isLava = row.isLava;
    p.spaceShip = row.spaceShip;
    p.skullHeadActivator = row.skullHeadActivator;
    p.maxHp = p.hp = row.maxHp;
    // An unset number becomes 0 here, so the prop alone no longer tells "unset" from 0. A finish
    // hook still can, since it is given the placement as well.
    p.number = placement.number.value_or(0);
    p.color = placement.color.empty() ? row.color : placement.color;
    p.isCarried = placement.isCarried;
    p.isDead = placement.isDead;
    p.treasure = placement.treasure;
    p.treasureNumber = placement.treasureNumber;
    p.fireBreather = placement.fireBreather;
}

}  // namespace

std::shared_ptr<MapProp> spawnProp(World& w, const PropRow& row, double x, double y,
                                   const PropPlacement& placement) {
    platform::Group* world = w.layer(&Layers::worldLayer);
    platform::Group* layer = w.layer(layerOf(row.layer));
    // Both layers are required, even for a prop that lies in the effects or the ground. The test
    // comes before anything is made, so a failed call leaves nothing behind.
    if (!world || !layer) return nullptr;
    if (row.companion == PropCompanion::floorPlate) placeFloorPlate(*world, x, y);

    // 1-2. The image or sprite in its layer, at (x, y).
    auto prop = platform::newSprite<MapProp>(*layer, sheetOf(row), row.sequences);
    MapProp& p = *prop;
    setCategory(p, Category::prop);
    p.debugName = std::string(row.constructor.empty() ? propTypeName(row.type) : row.constructor);
    p.width = row.width;
    p.height = row.height;
    // The offset moves the prop alone. With x 100 and offsetX 3 the prop stands at 103, while the
    // floor plate and the grass tuft are still placed from 100.
    p.x = x + row.offsetX;
    p.y = y;
    if (!row.sequences.empty()) {
        p.setSequence(row.sequences.front().name);
        p.play();
    }

    // 3-4. The body, with the anchor before or after it. Mirroring and scaling move only the
    // image.
    const bool mirrored = placement.mirror && *placement.mirror == -1;
    if (placement.mirror) p.xScale = *placement.mirror;
    const std::string_view line = mirrored ? row.mirroredLine : row.plainLine;
    if (!line.empty()) platform::log(line);
    const auto& body = mirrored && !row.mirroredBody.empty() ? row.mirroredBody : row.body;
    auto setAnchor = [&] {
        p.anchorX = row.anchorX;
        p.anchorY = row.anchorY;
    };
    if (row.anchorFirst) setAnchor();
    if (!body.empty()) {
        const std::string who =
            std::string(p.debugName) + (mirrored && !row.mirroredBody.empty() ? " mirrored" : "");
        auto& physics = platform::physics();
        physics.addBody(p,
                        row.dynamicBody ? platform::BodyType::Dynamic : platform::BodyType::Static,
                        propFixtures(body, who));
        physics.setFixedRotation(p, true);
    }
    if (!row.anchorFirst) setAnchor();
    // Multiplied rather than assigned, so that the mirror's sign survives: -1 scaled by 1.5 gives
    // -1.5.
    p.xScale *= row.scaleX;
    p.yScale *= row.scaleY;

    // 5. Flags and fields.
    setFlags(p, row, placement);

    // 6. The list, then what comes after the prop.
    if (row.listed) w.screen.mapObjectList.push_back(prop);
    if (row.companion == PropCompanion::grassTuft) {
        const int dx = platform::random(-row.tuftSpread, row.tuftSpread);
        createBgRedGrass(w, x + dx, y + row.tuftDrop);
    }
    // The hook may rely on the flags, the body and the list entry being in place, as well as on
    // the grass tuft.
    if (row.finish) row.finish(w, p, row, placement);
    return prop;
}

namespace {

// Every row in order and by its constructor's name, built once on the first look-up.
struct PropIndex {
    std::vector<const PropRow*> rows;
    std::unordered_map<std::string_view, const PropRow*> byConstructor;

    PropIndex() {
        for (auto group : {sceneryRows(), treeRows(), campRows(), harvestableRows(),
                           destructibleRows(), puzzleRows(), blockerRows(), mechanismRows()}) {
            for (const PropRow& row : group) {
                rows.push_back(&row);
                // emplace keeps the first row when two share a constructor name, while `rows`
                // holds both. The key is a view, so the name's characters must live as long as the
                // index.
                byConstructor.emplace(row.constructor, &row);
            }
        }
    }
};

const PropIndex& propIndex() {
    // A local static is built when this function is first called, so the row tables are not read
    // before something asks for a prop.
    static const PropIndex kIndex;
    return kIndex;
}

}  // namespace

const std::vector<const PropRow*>& propRows() {
    return propIndex().rows;
}

const PropRow* propRow(std::string_view constructor) {
    const auto& by = propIndex().byConstructor;
    auto it = by.find(constructor);
    return it == by.end() ? nullptr : it->second;
}

std::shared_ptr<MapProp> placeNamed(World& w, std::string_view constructor, double x, double y,
                                    const PropPlacement& placement) {
    const PropRow* row = propRow(constructor);
    if (!row) {
        platform::logOnce("prop-unknown:" + std::string(constructor),
                          "Prop: no constructor named " + std::string(constructor));
        return nullptr;
    }
    return spawnProp(w, *row, x, y, placement);
}

void removeProp(World& w, platform::DisplayObject& prop) {
    auto& list = w.screen.mapObjectList;
    // Entries whose object has already gone are swept out in the same pass.
    std::erase_if(list, [&](const platform::ObjRef& r) {
        auto p = r.lock();
        return !p || p.get() == &prop;
    });
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().removeBody(prop);
    // Last, because leaving the display tree may release the final owner. Nothing may use `prop`
    // after this line.
    prop.removeSelf();
}

}  // namespace game
