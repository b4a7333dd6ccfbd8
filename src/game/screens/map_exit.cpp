#include "game/screens/map_exit.hpp"

#include "game/world/hero.hpp"
#include "game/world/progress.hpp"
#include "game/world/robot.hpp"
#include "game/world/scene_exits.hpp"
#include "game/world/world_state.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

std::shared_ptr<MapExit> placeMapExit(platform::Group& layer, const ExitPlacement& where) {
    auto exit = platform::newRect<MapExit>(layer, where.x, where.y, where.width, where.height);
    exit->isVisible = false;
    exit->debugName = "mapExit";
    exit->type = "exit";
    exit->toStage = where.toStage;
    exit->entryX = where.entryX;
    exit->entryY = where.entryY;
    platform::FixtureDef area = platform::FixtureDef::box(where.width, where.height);
    area.isSensor = true;
    platform::physics().addBody(*exit, platform::BodyType::Static, {area});
    platform::physics().addCollisionListener(*exit, onMapExitCollision);
    return exit;
}

void onMapExitCollision(const platform::CollisionEvent& event) {
    WorldState* w = world();
    auto* exit = dynamic_cast<MapExit*>(event.self);
    auto* other = worldObject(event.other);
    if (!w || !exit || !event.began() || !exit->exit) return;
    if (!other || other->name != "Hero" || event.otherElement != Hero::kFeet) return;
    exit->exit = false;
    w->whatStage = exit->toStage;
    if (auto hero = worldHero()) {
        hero->x = exit->entryX;
        hero->y = exit->entryY;
    }
    if (auto robot = worldRobot()) {
        robot->x = exit->entryX;
        robot->y = exit->entryY;
    }
    saveHeroProgress();
    reloadCurrentStage();
}

}  // namespace game
