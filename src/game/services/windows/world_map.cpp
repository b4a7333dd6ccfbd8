/*
 * Draws the world map and turns a tap on one of its dots into a teleport. `refreshMapBackground`
 * picks the image by teleport level and works out the dot places, which `refreshDot` then reads,
 * so they run in that order. Both are run at the build and again at each opening, since the save's
 * flags may have changed. The window stack handles showing, pausing and the HUD.
 */
#include "game/services/windows/world_map.hpp"

#include <string>

#include "game/core/save_record.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/services/hearthstone.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// Row i must hold stage i + 1, because a tap finds its dot's place at `stage - 1`.
constexpr std::array<MapDot, kMapDots> kDotRows = {{
    {1, -58, 40},   {2, 10, 30},    {3, 12, 75},     {4, 82, 40},     {5, 7, -27},
    {6, -98, -16},  {7, -45, 75},   {8, 74, -40},    {9, 78, 85},     {10, 170, 25},
    {11, 115, 65},  {12, 115, -40}, {13, -60, -52},  {14, -20, -60},  {15, 85, -75},
    {16, 130, -70}, {17, -135, 44}, {18, -125, -25}, {19, -130, -72}, {20, -125, 7},
}};

constexpr int kHomeCampfire = 2;
constexpr double kRobotBesideHero = 40, kRobotSlideMs = 300;

// The map image of one teleport level: the whole world, or the home camp's corner of it.
struct MapImage {
    const char* path;
    double width, height, dx;
};
constexpr MapImage kWholeWorld{"Background/Maps/worldMapMini3.png", 352, 187, -10};
constexpr MapImage kHomeCamp{"Background/Maps/mapCenterTeleport.png", 61, 90, 40};

// A window taken off the display can still be locked while something else holds it, so it counts
// as none.
std::shared_ptr<WorldMapWindow> windowOf(const World& w) {
    auto win = w.campfire.worldMap.lock();
    return win && !win->isRemoved() ? win : nullptr;
}

bool reachesEveryFire(const World& w) {
    return w.gameData.flag("ability", "teleportLv2");
}

// Whether the owned teleport level takes the hero to that stage's campfire.
bool reaches(const World& w, int stage) {
    // `teleportLv2` is enough by itself; `teleport` is looked at only without it, and then for
    // stage 2 alone.
    return reachesEveryFire(w) ||
           (w.gameData.flag("ability", "teleport") && stage == kHomeCampfire);
}

}  // namespace

std::span<const MapDot> mapDotRows() {
    return kDotRows;
}

void buildWorldMap(World& w) {
    auto group = w.layers.worldMapGroup.lock();
    if (!group) return;
    auto win = platform::make<WorldMapWindow>(*group);
    win->debugName = "worldMap";
    // Stored before the refreshes, which find the window through this reference and would return
    // at once without it.
    w.campfire.worldMap = win;
    refreshMapBackground(w);
    refreshDot(w);
    group->isVisible = false;
}

void refreshMapBackground(World& w) {
    auto win = windowOf(w);
    if (!win) return;
    if (auto old = win->mapImage.lock()) old->removeSelf();
    const MapImage& look = reachesEveryFire(w) ? kWholeWorld : kHomeCamp;
    auto image = std::make_shared<platform::Image>(look.path, look.width, look.height);
    image->x = w.centerX + look.dx;
    image->y = w.centerY;
    image->debugName = "worldMapImage";
    win->insert(0, image);  // beneath the dots
    win->mapImage = image;
    for (std::size_t i = 0; i < kDotRows.size(); ++i) {
        // Places follow the image's centre, so they move with the level. Stage 2, at offset (10,
        // 30), lies at `centerX` + 50 on the home camp's image (40 + 10) and at `centerX` on the
        // whole world's (-10 + 10), at `centerY` + 30 on both.
        win->dotPlaces[i] = {image->x + kDotRows[i].dx, image->y + kDotRows[i].dy};
    }
}

void refreshDot(World& w) {
    auto win = windowOf(w);
    if (!win) return;
    for (auto& ref : win->dots) {
        if (auto dot = ref.lock()) dot->removeSelf();
        ref.reset();
    }
    for (std::size_t i = 0; i < kDotRows.size(); ++i) {
        const int stage = kDotRows[i].stage;
        auto dot = platform::newImageRect(*win, "Background/MapObjects/dot2.png", 28, 20);
        dot->x = win->dotPlaces[i].x;
        dot->y = win->dotPlaces[i].y;
        dot->debugName = "worldMapDot";
        dot->addTapListener(whileVisiting(w, [stage](World& w, const platform::TapEvent&) {
            if (windowOnTop(w, WindowId::worldMap)) onWorldMapDotTap(w, stage);
            return true;
        }));
        // Lit and within reach are both needed: with `teleport` alone, a lit stage 3 stays hidden.
        dot->isVisible = w.gameData.flag("whatStage", numberWord(stage)) && reaches(w, stage);
        win->dots[i] = dot;
    }
}

void openWorldMap(World& w) {
    if (w.campfire.departing || w.ctx.app.leavingStage) return;
    refreshMapBackground(w);
    refreshDot(w);
    // The locked group lives until the whole condition is evaluated, so the raw pointer stays
    // valid during the call. A refused opening leaves the campfire's buttons and the robot as they
    // were.
    if (!openWindow(w, WindowId::worldMap, w.layers.worldMapGroup.lock().get())) return;
    if (auto close = w.campfire.teleportCloseButton.lock()) close->isVisible = true;
    for (const auto* ref :
         {&w.campfire.teleportButton, &w.campfire.restButton, &w.campfire.craftPotionButton}) {
        // The map's table row carries `campfireButtons`, so the close that empties the stack calls
        // `showCampfireButtons`.
        if (auto b = ref->lock()) b->isVisible = false;
    }
    auto hero = w.hero();
    auto robot = w.robot();
    if (hero && robot) {
        platform::Tween t;
        // Only x is set: with the hero at 200, the robot slides to 160 in 300 ms.
        t.x = hero->x - kRobotBesideHero;
        t.time = kRobotSlideMs;
        platform::transitions().to(*robot, std::move(t));
    }
}

void onWorldMapDotTap(World& w, int stage) {
    if (w.ctx.app.leavingStage || w.campfire.departing) {
        platform::log("Teleport ignored: the scene is being left");
        return;
    }
    if (!reaches(w, stage)) {
        platform::log("Teleport not allowed for dot ", stage);
        return;
    }
    // The place is only for the log, and stays 0, 0 when the map is gone or the stage is outside 1
    // to 20. The teleport itself goes by stage number.
    double x = 0, y = 0;
    if (auto win = windowOf(w); win && stage >= 1 && stage <= kMapDots) {
        x = win->dotPlaces[stage - 1].x;
        y = win->dotPlaces[stage - 1].y;
    }
    platform::log("Teleporting to dot ", stage, " at x: ", x, ", y: ", y);
    hearthstone(w, stage);
}

}  // namespace game
