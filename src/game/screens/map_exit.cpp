#include "game/screens/map_exit.hpp"

#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

std::shared_ptr<MapExit> placeMapExit(World& w, platform::Group& layer,
                                      const ExitPlacement& where) {
    auto exit = platform::newRect<MapExit>(layer, where.x, where.y, where.width, where.height);
    setCategory(*exit, Category::exit);
    exit->isVisible = false;
    exit->debugName = "mapExit";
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
    // While a scene change runs (the fade into this very screen, when the hero was saved on the
    // exit) another one would be refused: nothing is saved or moved, and the exit stays for the
    // next time his feet step on it.
    if (platform::scenes().isChanging()) {
        platform::log("Exit to screen ", exit->toStage, " waits for the scene change to end");
        return;
    }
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
