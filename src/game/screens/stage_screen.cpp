#include "game/screens/stage_screen.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/screens/blood_moon.hpp"
#include "game/screens/build_screen.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/services/carried_items.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

// A ring found on its screen (its gate's key flag cleared) and not yet used (still held).
struct CarriedRing {
    std::string_view mapName, keyFlag, ring;
};
constexpr std::array<CarriedRing, 4> kRings = {{
    {"mapLeftCenter", "leftCenterMiddleKey", "redRing"},
    {"mapCenterUp", "upCenterDownKey", "greenRing"},
    {"mapRightUp", "rightUpMiddleKey", "blueRing"},
    {"mapLeftLeftUpAbove", "leftLeftUpAboveUpKey", "yellowRing"},
}};

// A bone soul taken from the skull head of the screen's bone gate.
struct CarriedBone {
    int boneNumber;
    std::string_view mapName, keyFlag;
};
constexpr std::array<CarriedBone, 5> kBones = {{
    {1, "mapUnderGroundUp", "ugUpDownKey"},
    {3, "mapUnderGroundLeft", "ugLeftLeftKey"},
    {4, "mapLeftLeftUp", "leftLeftUpLeftKey"},
    {5, "mapLeftLeftUpAbove", "leftLeftUpAboveLeftKey"},
    {6, "mapFarRightUp", "farRightUpLeftKey"},
}};

// A position saved beyond the screen's edges (a damaged or hand-edited file) is moved to the
// nearest point on it, so that nothing starts outside the map. That is a repair of the file: it is
// kept as it was before the next save replaces it.
void keepHeroOnTheMap(World& w, const ScreenDef& def) {
    auto hero = w.hero();
    if (!hero) return;
    const double x = hero->x, y = hero->y;
    const double inX = std::clamp(x, 0.0, def.width), inY = std::clamp(y, 0.0, def.height);
    if (inX == x && inY == y) return;
    platform::log("Save record: the hero's position (", x, ", ", y, ") lies outside screen ",
                  def.stage, " (", def.width, " by ", def.height, "); moved to (", inX, ", ", inY,
                  ")");
    hero->x = inX;
    hero->y = inY;
    w.gameData.set("hero", "x", inX);
    w.gameData.set("hero", "y", inY);
    keepSaveBeforeRepair(w.saveSlot);
    if (auto robot = w.robot(); robot && w.party.robotIsHere) {
        robot->x = hero->x - 10;
        robot->y = hero->y - 10;
    }
}

// After the dispatch, on any stage: what the hero picked up here and still holds is carried again.
void showCarriedItems(World& w) {
    const GameData& record = w.gameData;
    const std::string& here = w.screen.mapName;
    for (const CarriedRing& r : kRings) {
        if (r.mapName != here || record.flag("blockers", r.keyFlag)) continue;
        if (record.integer("keyItems", r.ring) < 1) continue;
        addRingImage(w, {.name = std::string(r.ring),
                         .image = "Background/mapItems/" + std::string(r.ring) + ".png"});
        break;
    }
    for (const CarriedBone& b : kBones) {
        if (b.boneNumber != w.screen.boneNumber || b.mapName != here) continue;
        if (record.flag("blockers", b.keyFlag) || record.integer("keyItems", "boneSoul") < 1) {
            continue;
        }
        addBoneSoulImage(w);
        break;
    }
}

void dispatch(World& w, const ScreenDef& def) {
    ScreenState& screen = w.screen;
    GameData& record = w.gameData;
    screen.underGround = def.underGround;
    // Before the build, which raises its level base under the blood moon.
    if (bloodMoonStarts(def.bloodMoon, record)) bloodMoon(w);
    buildScreen(w, def);
    keepHeroOnTheMap(w, def);
    screen.mapName = std::string(def.mapName);
    screen.whatMusic = std::string(def.music);
    w.ctx.sounds.playMusic(screen.whatMusic);
    const std::string visited = "map" + std::string(def.word);
    if (!record.flag("whatStage", visited)) {
        record.set("whatStage", visited, true);
        saveWorld(w);
    }
    if (const auto& step = def.storyOnEntry;
        step && record.integer("mapStage", step->counter) == step->from) {
        record.set("mapStage", step->counter, step->to);
        saveWorld(w);
    }
}

}  // namespace

void buildStageScreen(World& w) {
    // Nothing of an earlier screen's lists, numbers or hooks survives into this one.
    w.screen = ScreenState{};
    if (const ScreenDef* def = screenDefFor(w.ctx, w.whatStage)) {
        dispatch(w, *def);
    } else {
        platform::log("Stage dispatch: no screen ", w.whatStage, " to build");
    }
    showCarriedItems(w);
}

}  // namespace game
