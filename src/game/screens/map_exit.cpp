#include "game/screens/map_exit.hpp"

#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

void moveTo(platform::DisplayObject& who, std::optional<double> x, std::optional<double> y) {
    if (x) who.x = *x;
    if (y) who.y = *y;
}

}  // namespace

std::shared_ptr<MapExit> placeMapExit(World& w, platform::Group& layer, const ExitRow& row) {
    const MapRect& r = row.area;
    auto exit = platform::newRect<MapExit>(layer, r.x, r.y, r.width, r.height);
    exit->anchorX = exit->anchorY = 0;
    setCategory(*exit, Category::exit);
    exit->alpha = 0;
    exit->debugName = "mapExit";
    exit->row = row;
    platform::physics().addBody(*exit, platform::BodyType::Static,
                                {platform::FixtureDef::box(r.width, r.height)});
    platform::physics().addCollisionListener(*exit, whileVisiting(w, onMapExitCollision));
    return exit;
}

void onMapExitCollision(World& w, const platform::CollisionEvent& event) {
    auto* exit = recordAs<MapExit>(event.self);
    if (!exit || !event.began() || !exit->exit) return;
    if (!recordAs<Hero>(event.other) || event.otherElement != kFeet) return;
    // While a scene change runs (another exit taken in the same step, or the fade into this very
    // screen when the hero was saved on the exit) a second one would be refused: nothing is saved
    // or moved, and the exit stays for the next time his feet step on it.
    if (platform::scenes().isChanging()) {
        platform::log("Exit to screen ", exit->row.toStage, " waits for the scene change to end");
        return;
    }
    const ExitRow& row = exit->row;
    exit->exit = false;
    w.whatStage = row.toStage;
    GameData& record = w.gameData;
    if (auto hero = w.hero()) {
        moveTo(*hero, row.heroX, row.heroY);
        record.set("extra", "openingLocationX", hero->x);
        record.set("extra", "openingLocationY", hero->y);
    }
    if (auto robot = w.robot()) moveTo(*robot, row.robotX, row.robotY);
    if (row.robotX) record.set("robot", "x", *row.robotX);
    if (row.robotY) record.set("robot", "y", *row.robotY);
    if (row.setsUnderGround) w.ctx.app.isUnderGround = true;
    saveHeroProgress(w);
    reloadCurrentStage(w);
}

}  // namespace game
