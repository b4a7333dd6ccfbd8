#include "game/props/map_prop.hpp"

#include "game/records/world.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

std::shared_ptr<MapProp> spawnProp(World& w, const PropDef& def, double x, double y) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    auto sheet = platform::newImageSheet(def.sheet, def.sheetOptions);
    auto prop = platform::newSprite<MapProp>(*layer, sheet, def.sequences);
    setCategory(*prop, Category::prop);
    prop->debugName = def.type;
    prop->x = x;
    prop->y = y;
    prop->type = def.type;
    prop->isMapObject = true;
    prop->isTree = def.isTree;
    prop->wall = def.wall;
    prop->objectCollider = def.objectCollider;
    prop->blocker = def.blocker;
    prop->flower = def.flower;

    platform::FixtureDef shape;
    switch (def.body) {
        case PropDef::Body::None:
            break;
        case PropDef::Body::StaticBox:
            shape = platform::FixtureDef::box(def.bodyWidth, def.bodyHeight);
            break;
        case PropDef::Body::StaticCircle:
            shape = platform::FixtureDef::circle(def.bodyRadius);
            break;
    }
    if (def.body != PropDef::Body::None) {
        shape.isSensor = def.sensor;
        platform::physics().addBody(*prop, platform::BodyType::Static, {shape});
    }
    if (prop->hasSequence("idle")) prop->setSequence("idle");
    w.screen.mapObjectList.push_back(prop);
    return prop;
}

}  // namespace game
