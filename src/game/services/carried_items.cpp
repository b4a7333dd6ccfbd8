#include "game/services/carried_items.hpp"

#include <array>
#include <memory>
#include <string>

#include "game/props/map_prop.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kRingSize = 10, kBoneSoulSize = 8;
constexpr double kAboveRobot = 5;
// A used key item stays a moment over the robot before it goes.
constexpr double kUseDelayMs = 100;
constexpr const char* kBoneSoulImage = "Background/mapItems/boneSoul.png";

struct RingLook {
    std::string_view ring, image;
};
constexpr std::array<RingLook, 4> kRingLooks = {{
    {"redRing", "Background/mapItems/redRing.png"},
    {"greenRing", "Background/mapItems/greenRing.png"},
    {"blueRing", "Background/mapItems/blueRing.png"},
    {"yellowRing", "Background/mapItems/yellowRing.png"},
}};

// The tutorial step that waits for the red ring, and the step it moves on to.
constexpr int kTutorialAwaitsRedRing = 4, kTutorialAfterRedRing = 5;

// Puts the item over the robot; false once the item is gone or the visit is being left, when
// the carry does nothing.
bool putOverRobot(World& w, const platform::ObjRef& ref) {
    auto item = ref.lock();
    if (!platform::alive(item) || w.ctx.app.leavingStage) return false;
    if (const WorldObject* o = worldObject(item.get()); o && o->isDead) return false;
    auto robot = w.robot();
    if (!robot) return false;
    item->x = robot->x;
    item->y = robot->y - kAboveRobot;
    return true;
}

// A carry listener owned by its item, so that it ends with the item, whatever removes it.
platform::FrameHandle follow(World& w, const platform::ObjRef& ref,
                             void (*onFrame)(World&, platform::DisplayObject&)) {
    auto item = ref.lock();
    if (!platform::alive(item)) return {};
    return platform::frameListeners().add(*item, whileVisiting(w, [ref, onFrame](World& w) {
        if (!putOverRobot(w, ref)) return;
        if (auto item = ref.lock()) onFrame(w, *item);
    }));
}

void stopFollowing(platform::FrameHandle& handle) {
    if (handle && platform::Engine::hasCurrent()) platform::frameListeners().remove(handle);
    handle = {};
}

void removeIfOnScreen(const platform::ObjRef& ref) {
    if (auto item = ref.lock(); platform::alive(item)) item->removeSelf();
}

std::shared_ptr<platform::Image> makeCarriedImage(World& w, platform::ObjRef& slot,
                                                  const std::string& image, double size) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    // A second item of the same kind takes the first one's place over the robot.
    removeIfOnScreen(slot);
    auto item = platform::newImageRect(*layer, image, size, size);
    slot = item;
    return item;
}

}  // namespace

std::string_view ringImage(std::string_view ring) {
    for (const RingLook& look : kRingLooks) {
        if (look.ring == ring) return look.image;
    }
    return {};
}

void addRingImage(World& w, const LootEntry& item, std::optional<CarryAt> at) {
    const std::string_view image = ringImage(item.name);
    if (image.empty()) return;
    auto ring = makeCarriedImage(w, w.party.ringCarried, std::string(image), kRingSize);
    if (!ring) return;
    ring->debugName = "ringCarried";
    GameData& record = w.gameData;
    if (item.name == "redRing" &&
        record.integer("mapStage", "tutorialStory") == kTutorialAwaitsRedRing) {
        record.set("mapStage", "tutorialStory", kTutorialAfterRedRing);
        saveWorld(w);
        w.ctx.story.startScenario("scenarioRedRingAcquired");
    }
    if (at) {
        ring->x = at->x;
        ring->y = at->y;
    }
    w.party.ringCarriedisCarried = true;
    addRingActivate(w);
}

void addRingActivate(World& w) {
    stopFollowing(w.party.carryRing);
    w.party.carryRing = follow(w, w.party.ringCarried, [](World&, platform::DisplayObject&) {});
}

void ringActivate(World& w) {
    platform::Group* owner = w.layer(&Layers::sceneGroup);
    if (!owner) return;
    platform::timers().performWithDelay(*owner, kUseDelayMs, whileVisiting(w, [](World& w) {
        removeIfOnScreen(w.party.ringCarried);
        stopFollowing(w.party.carryRing);
        w.party.ringCarriedisCarried = false;
    }));
}

void addBoneSoulImage(World& w) {
    auto soul = makeCarriedImage(w, w.party.boneSoulCarried, kBoneSoulImage, kBoneSoulSize);
    if (!soul) return;
    soul->debugName = "boneSoulCarried";
    w.party.boneSoulCarriedisCarried = true;
    addBoneSoulActivate(w);
}

void addBoneSoulActivate(World& w) {
    stopFollowing(w.party.carryBoneSoul);
    w.party.carryBoneSoul =
        follow(w, w.party.boneSoulCarried,
               [](World&, platform::DisplayObject& soul) { soul.isVisible = true; });
}

void blueFireActivate(World& w) {
    stopFollowing(w.party.carryBlueFire);
    w.party.carryBlueFire =
        follow(w, w.screen.blueFireCarried, [](World& w, platform::DisplayObject& fire) {
            if (auto* prop = recordAs<MapProp>(&fire)) prop->isCarried = true;
            w.party.blueFireCarriedisCarried = true;
        });
}

void endBoneSoulCarry(World& w) {
    removeIfOnScreen(w.party.boneSoulCarried);
    stopFollowing(w.party.carryBoneSoul);
    w.party.boneSoulCarriedisCarried = false;
}

void endBlueFireCarry(World& w) {
    // The fire is a prop of the screen: it leaves the map objects as well.
    if (auto fire = w.screen.blueFireCarried.lock(); platform::alive(fire)) removeProp(w, *fire);
    stopFollowing(w.party.carryBlueFire);
    w.party.blueFireCarriedisCarried = false;
}

}  // namespace game
