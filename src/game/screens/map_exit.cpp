#include "game/screens/map_exit.hpp"

#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

std::shared_ptr<MapExit> placeMapExit(World& w, platform::Group& layer,
                                      const ExitPlacement& where) {
    auto exit = platform::newRect<MapExit>(layer, where.x, where.y, where.width, where.height);
    setCategory(*exit, Category::exit);
    exit->isVisible = false;
    exit->debugName = "mapExit";
    exit->type = "exit";
    exit->toStage = where.toStage;
    exit->entryX = where.entryX;
    exit->entryY = where.entryY;
    platform::FixtureDef area = platform::FixtureDef::box(where.width, where.height);
    area.isSensor = true;
    platform::physics().addBody(*exit, platform::BodyType::Static, {area});
    platform::physics().addCollisionListener(*exit, whileVisiting(w, onMapExitCollision));
    return exit;
}

void onMapExitCollision(World& w, const platform::CollisionEvent& event) {
    auto* exit = recordAs<MapExit>(event.self);
    if (!exit || !event.began() || !exit->exit) return;
    if (!recordAs<Hero>(event.other) || event.otherElement != kFeet) return;
    exit->exit = false;
    w.whatStage = exit->toStage;
    if (auto hero = w.hero()) {
        hero->x = exit->entryX;
        hero->y = exit->entryY;
    }
    if (auto robot = w.robot()) {
        robot->x = exit->entryX;
        robot->y = exit->entryY;
    }
    saveHeroProgress(w);
    reloadCurrentStage(w);
}

}  // namespace game
