/*
 * Carries the party from one campfire to another across a world reload, in two halves that meet in
 * the save and in the app state. The departure checks the request, writes the destination stage
 * and arrival point into the record, and reloads after a delay. The arrival runs on the rebuilt
 * screen as a placement followed by two timed steps. The flag in the app state spans both halves,
 * while the departing flag belongs to the world being left. Both halves take their coordinates
 * from the same offset function, one from the screen's definition and the other from the live
 * campfire.
 */
#include "game/services/hearthstone.hpp"

#include <memory>

#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// Both ends are valid: stages 1 and 20 pass the check, 0 and 21 are refused.
constexpr int kFirstDotStage = 1, kLastDotStage = 20;
constexpr double kDepartureMs = 1500;
// Both delays count from teleIn, so the steps are 1200 ms apart. The reverse sparkle starts at 500
// and runs 1500 ms, so the hero shows at 1700 while its last 300 ms still play.
constexpr double kArrivalPlacedMs = 500, kArrivalOverMs = 1700;
constexpr double kSparkleMs = 1500, kBeamMs = 800;
// Must agree with the sheet's size: 24 frames of width 19 make the 456 given as its content width.
constexpr int kSparkleFrames = 24;

void setVisible(const platform::ObjRef& ref, bool visible) {
    if (auto obj = ref.lock()) obj->isVisible = visible;
}

void placeParty(World& w, const ArrivalPoint& at) {
    if (auto hero = w.hero()) {
        hero->x = at.heroX;
        hero->y = at.heroY;
    }
    if (auto robot = w.robot()) {
        robot->x = at.robotX;
        robot->y = at.robotY;
    }
}

// Where the destination's campfire stands, by the screen's own row; none when it has none.
std::optional<ArrivalPoint> arrivalOn(const World& w, int stage) {
    // The destination is not built yet, so its fire can only be looked up in the screen's
    // definition.
    const ScreenDef* def = screenDefFor(w.ctx, stage);
    if (!def || !def->campfire) return std::nullopt;
    return arrivalBeside(def->campfire->x, def->campfire->y);
}

std::optional<ArrivalPoint> arrivalHere(const World& w) {
    auto fire = w.screen.campFire.lock();
    if (!platform::alive(fire)) return std::nullopt;
    return arrivalBeside(fire->x, fire->y);
}

// The timer is tied to the scene group. Without that layer nothing is scheduled and fn does not
// run.
void afterDelay(World& w, double ms, void (*fn)(World&)) {
    platform::Group* scene = w.layer(&Layers::sceneGroup);
    if (!scene) return;
    platform::timers().performWithDelay(*scene, ms, whileVisiting(w, fn));
}

void departed(World& w) {
    reloadCurrentStage(w);
}

void arrivalPlaced(World& w) {
    if (auto at = arrivalHere(w)) {
        if (auto hero = w.hero()) {
            hero->x = at->heroX;
            hero->y = at->heroY;
        }
    }
    // The hero must be back in place before this call, which reads his position for the sparkle,
    // and before the save below.
    heroTeleport(w, TeleportSequence::reverse);
    pauseGame(w);
    saveHeroProgress(w);
}

void arrivalOver(World& w) {
    if (auto hero = w.hero()) hero->isVisible = true;
    // A window opened meanwhile holds the world until it closes.
    if (w.windows.empty()) resumeGame(w);
    w.ctx.app.usedHearthstone = false;
}

}  // namespace

// A fire at (200, 150) puts the hero at (190, 155) and the robot at (150, 150).
ArrivalPoint arrivalBeside(double fireX, double fireY) {
    return {.heroX = fireX - 10, .heroY = fireY + 5, .robotX = fireX - 50, .robotY = fireY};
}

void heroTeleport(World& w, TeleportSequence sequence) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    auto hero = w.hero();
    if (!layer || !hero) return;
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/heroTeleport.png",
                                         {.frameWidth = 19,
                                          .frameHeight = 29,
                                          .numFrames = kSparkleFrames,
                                          .sheetContentWidth = 456,
                                          .sheetContentHeight = 29});
    // The sheet is drawn for the departure, so the arrival lists its frames from 24 down to 1.
    std::vector<int> backwards;
    for (int f = kSparkleFrames; f >= 1; --f) backwards.push_back(f);
    auto sparkle = platform::newSprite(
        *layer, sheet,
        {{.name = "tele", .start = 1, .count = kSparkleFrames, .time = kSparkleMs, .loopCount = 1},
         {.name = "reverse", .frames = backwards, .time = kSparkleMs, .loopCount = 1}});
    sparkle->debugName = "heroTeleport";
    // Anchored at its bottom edge, the sparkle stands 8 below the hero's y.
    sparkle->anchorY = 1;
    sparkle->x = hero->x;
    sparkle->y = hero->y + 8;
    sparkle->setSequence(sequence == TeleportSequence::tele ? "tele" : "reverse");
    sparkle->play();
    w.ctx.sounds.playSound("teleOut");
    // The timer holds only a weak reference, so it does not keep the sprite alive and skips one
    // that is already gone.
    std::weak_ptr<platform::Sprite> sparkleRef = sparkle;
    platform::timers().performWithDelay(*sparkle, kSparkleMs, [sparkleRef] {
        if (auto s = sparkleRef.lock()) s->removeSelf();
    });

    // Without a robot or this layer only the beam is left out; the sparkle already plays.
    platform::Group* world = w.layer(&Layers::worldLayer);
    auto robot = w.robot();
    if (!world || !robot) return;
    auto beam = platform::newLine(*world, robot->x + 2, robot->y + 2, sparkle->x, sparkle->y - 10);
    beam->setStrokeColor(0.4f, 0.8f, 0.9f, 0.8f);
    beam->strokeWidth = 1;
    beam->debugName = "teleportBeam";
    std::weak_ptr<platform::Line> beamRef = beam;
    platform::timers().performWithDelay(*beam, kBeamMs, [beamRef] {
        if (auto b = beamRef.lock()) b->removeSelf();
    });
}

void hearthstone(World& w, int stage) {
    AppState& app = w.ctx.app;
    if (stage < kFirstDotStage || stage > kLastDotStage) {
        platform::log("No campfire to teleport to on stage ", stage);
        return;
    }
    // The departing flag makes a second request during the 1500 ms wait a no-op, so only one
    // reload is scheduled.
    if (app.leavingStage || w.campfire.departing || platform::scenes().isChanging()) {
        platform::log("Teleport ignored: the scene is being left");
        return;
    }
    setVisible(w.layers.worldMapGroup, false);
    setVisible(w.campfire.craftPotionButton, false);
    setVisible(w.campfire.teleportCloseButton, false);
    heroTeleport(w, TeleportSequence::tele);
    if (auto hero = w.hero()) hero->isVisible = false;
    w.whatStage = stage;
    app.usedHearthstone = true;
    w.campfire.departing = true;

    // The copy comes before the arrival point is written, so that the destination's coordinates
    // are the last ones set for these keys.
    copyHeroProgress(w);
    if (auto at = arrivalOn(w, stage)) {
        GameData& record = w.gameData;
        record.set("hero", "x", at->heroX);
        record.set("hero", "y", at->heroY);
        if (w.party.robotIsHere) {
            record.set("robot", "x", at->robotX);
            record.set("robot", "y", at->robotY);
        }
    } else {
        platform::log("Stage ", stage, " has no campfire: the save keeps the hero where he left");
    }
    saveWorld(w);
    afterDelay(w, kDepartureMs, departed);
}

void teleIn(World& w) {
    platform::log("did you tele in");
    const std::optional<ArrivalPoint> at = arrivalHere(w);
    if (!at) {
        // No fire to stand beside: he simply appears where the record put him.
        if (auto hero = w.hero()) hero->isVisible = true;
        // This path schedules no arrivalOver, so the flag has to be cleared here.
        w.ctx.app.usedHearthstone = false;
        return;
    }
    placeParty(w, *at);
    if (auto hero = w.hero()) hero->isVisible = false;
    afterDelay(w, kArrivalPlacedMs, arrivalPlaced);
    afterDelay(w, kArrivalOverMs, arrivalOver);
}

}  // namespace game
