/*
 * Lays out the world map page of the in-game menu from two fixed tables: the screen slots and the
 * bosses in order. buildMapPage draws the map, covers the screens the record marks as unvisited,
 * and adds the layer buttons, the boss marker and the selector. The layer on view lives in
 * w.screen.underGround, so a layer button sets that flag and has the page rebuilt instead of
 * altering pieces in place. The visit's InGameMenu holds the marker and w.ctx.menu the handle of
 * its running tween, which lets the pulse be restarted or stopped from outside the page.
 */
#include "game/services/menu/map_page.hpp"

#include <array>
#include <string>

#include "game/core/save_record.hpp"
#include "game/records/world.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// The surface slots stand in five columns 60 apart; in the left one a narrow strip (20) and
// screen 17 take the place of the two lower rows. The underground slots lie between them.
constexpr std::array<MapSlot, 26> kSlots = {{
    {.screen = 1, .visitedKey = "mapone", .dx = -60, .dy = 20, .width = 61, .height = 40},
    {.screen = 2, .visitedKey = "maptwo", .dx = 0, .dy = 20, .width = 61, .height = 40},
    {.screen = 3, .visitedKey = "mapthree", .dx = 0, .dy = 58.5, .width = 61, .height = 40},
    {.screen = 4, .visitedKey = "mapfour", .dx = 60, .dy = 20, .width = 61, .height = 40},
    {.screen = 5, .visitedKey = "mapfive", .dx = 0, .dy = -19, .width = 61, .height = 40},
    {.screen = 6, .visitedKey = "mapsix", .dx = -60, .dy = -19, .width = 61, .height = 40},
    {.screen = 7, .visitedKey = "mapseven", .dx = -60, .dy = 58.5, .width = 61, .height = 40},
    {.screen = 8, .visitedKey = "mapeight", .dx = 60, .dy = -19, .width = 61, .height = 40},
    {.screen = 9, .visitedKey = "mapnine", .dx = 60, .dy = 58.5, .width = 61, .height = 40},
    {.screen = 10, .visitedKey = "mapten", .dx = 120, .dy = 20, .width = 61, .height = 40},
    {.screen = 11, .visitedKey = "mapeleven", .dx = 120, .dy = 58.5, .width = 61, .height = 40},
    {.screen = 12, .visitedKey = "maptwelve", .dx = 120, .dy = -19, .width = 61, .height = 40},
    {.screen = 13, .visitedKey = "mapthirteen", .dx = -60, .dy = -58.5, .width = 61, .height = 40},
    {.screen = 14, .visitedKey = "mapfourteen", .dx = 0, .dy = -58.5, .width = 61, .height = 40},
    {.screen = 15, .visitedKey = "mapfifteen", .dx = 60, .dy = -58.5, .width = 61, .height = 40},
    {.screen = 16, .visitedKey = "mapsixteen", .dx = 120, .dy = -58.5, .width = 61, .height = 40},
    {.screen = 17, .visitedKey = "mapseventeen", .dx = -120, .dy = 42, .width = 61, .height = 40},
    {.screen = 18, .visitedKey = "mapeighteen", .dx = -120, .dy = -19, .width = 61, .height = 40},
    {.screen = 19, .visitedKey = "mapnineteen", .dx = -120, .dy = -58.5, .width = 61, .height = 40},
    {.screen = 20, .visitedKey = "maptwenty", .dx = -120, .dy = 11, .width = 61, .height = 22},
    {.screen = 21,
     .visitedKey = "maptwentyone",
     .dx = -29,
     .dy = -47,
     .width = 52,
     .height = 35,
     .turned = true},
    {.screen = 22,
     .visitedKey = "maptwentytwo",
     .dx = -29,
     .dy = 5,
     .width = 52,
     .height = 35,
     .turned = true},
    {.screen = 23, .visitedKey = "maptwentythree", .dx = 32, .dy = 8, .width = 52, .height = 32},
    {.screen = 24,
     .visitedKey = "maptwentyfour",
     .dx = 92,
     .dy = -9,
     .width = 52,
     .height = 35,
     .turned = true},
    {.screen = 25, .visitedKey = "maptwentyfive", .dx = -71, .dy = 29, .width = 52, .height = 32},
    {.screen = 26, .visitedKey = "maptwentysix", .dx = -72, .dy = -53, .width = 52, .height = 32},
}};

// The order of the rows decides the marker: destinationOf takes the first living boss from the
// top. With ballBoss and medium beaten and wizard alive it stands at (3, 54), whatever the state
// of the later rows.
constexpr std::array<DestinationRow, 16> kChain = {{
    {.boss = "ballBoss", .dx = -97, .dy = 5},
    {.boss = "medium", .dx = -36, .dy = 18},
    {.boss = "wizard", .dx = 3, .dy = 54},
    {.boss = "guardian", .dx = 67, .dy = -17},
    {.boss = "warlock", .dx = -79, .dy = -30},
    {.boss = "mediumGreen", .dx = 0, .dy = -45},
    {.boss = "caged", .dx = -25, .dy = -63},
    {.boss = "bloodKing", .dx = 78, .dy = -46},
    {.boss = "tarnished", .dx = 64, .dy = 19},
    {.boss = "darkHunter", .dx = 49, .dy = 72},
    {.boss = "emperor", .dx = -38, .dy = 48},
    {.boss = "panda", .dx = 115, .dy = 45},
    {.boss = "scavenger", .dx = -140, .dy = 30},
    {.boss = "huge", .dx = -135, .dy = -67},
    {.boss = "ancient", .dx = 100, .dy = -10},
    {.boss = "heart", .dx = 123, .dy = -71},
}};
constexpr double kNoneLeftDx = 3, kNoneLeftDy = 20;
constexpr std::string_view kUnderground = "caged";  // the one boss of the chain below ground
constexpr double kFaint = 0.2;

// The map's centre stands 20 left of and 10 above the content centre. Slot and marker offsets are
// added to that point, so changing it moves the covers, marker and selector along with the map.
constexpr double kMapDx = -20, kMapDy = -10, kMapWidth = 301, kMapHeight = 157;
constexpr double kUnderDx = -1;
constexpr float kUnderTint = 0.5f;
constexpr double kUnderAlpha = 0.8;
constexpr double kButtonWidth = 50, kButtonHeight = 20, kButtonLabel = 6;
constexpr double kSurfaceFromRight = 90, kUnderFromRight = 160, kButtonsFromBottom = 25;
constexpr double kMarkerSize = 6;
constexpr double kOtherLayerSelector = 0.01;
constexpr double kPulseMs = 300, kPulseBig = 1.2, kPulseSmall = 0.8;

bool onSurface(int screen) {
    return screen <= kLastSurfaceScreen;
}

std::shared_ptr<platform::Image> laySlot(platform::Group& page, const char* image,
                                         const MapSlot& slot, double mapX, double mapY) {
    auto piece = platform::newImageRect(page, image, slot.width, slot.height);
    piece->x = mapX + slot.dx;
    piece->y = mapY + slot.dy;
    // Width and height are those before the turn: slot 21, 52 by 35, ends up 35 wide and 52 high
    // on the map.
    if (slot.turned) piece->rotation = 90;
    return piece;
}

// buildMapPage reads the flag only while it builds, so the new layer shows once the page is
// rebuilt. Without a menu in this visit the flag stays as it was.
void chooseLayer(World& w, bool underGround) {
    InGameMenu* menu = menu::visitMenu(w);
    if (!menu) return;
    w.screen.underGround = underGround;
    rebuildPage(w, menu->pages, static_cast<int>(MenuPage::map));
}

// The selector on the current screen: opaque when its layer is on view, all but invisible on
// the other one.
void placeMapSelector(World& w, platform::Group& page, double mapX, double mapY) {
    const int screen = w.whatStage;
    // Guards the index below: screen 0 would give -1, which the cast turns into a huge number.
    // Screen 21 is read from index 20, so kSlots must stay in screen order without gaps.
    if (screen < 1 || screen > kLastScreen) {
        platform::log("Error: whatStage out of range (1-20): ", screen);
        return;
    }
    const MapSlot& slot = kSlots[static_cast<std::size_t>(screen - 1)];
    auto selector = laySlot(page, "Background/miniMapSelector.png", slot, mapX, mapY);
    selector->debugName = "menuMapSelector";
    // True when the screen's layer is the one shown. Screen 5 with underGround unset gives true !=
    // false, so alpha 1; with it set, true != true, so alpha 0.01.
    const bool onView = onSurface(screen) != w.screen.underGround;
    selector->alpha = onView ? 1 : kOtherLayerSelector;
    platform::log("whatstage dot must be visible");
}

// Runs one leg of the beat and starts the opposite one when it ends: from scale 1 to 1.2, down to
// 0.8, up to 1.2 and so on, 300 ms a leg. The marker is looked up afresh each time, so the chain
// ends by itself once the menu or the marker is gone.
void pulse(World& w, bool growing) {
    InGameMenu* menu = menu::visitMenu(w);
    auto marker = menu ? menu->destinationMarker.lock() : nullptr;
    if (!marker || marker->isRemoved()) return;
    platform::Tween t;
    t.xScale = t.yScale = growing ? kPulseBig : kPulseSmall;
    t.time = kPulseMs;
    t.easing = platform::easing::inOutQuad;
    t.onComplete = whileVisiting(w, [growing](World& w) { pulse(w, !growing); });
    // Each leg stores its own handle, so a later cancel meets the leg now running and not one that
    // has ended.
    w.ctx.menu.destinationPulse = platform::transitions().to(*marker, std::move(t));
}

}  // namespace

std::span<const MapSlot> mapSlots() {
    return kSlots;
}

std::span<const DestinationRow> destinationChain() {
    return kChain;
}

// For a key that is present, only a boolean true uncovers the screen: false, null, 1 or the text
// "true" leave it covered. If whatStage is not an object, find yields end() and the slot counts as
// uncovered.
bool screenCovered(const GameData& record, const MapSlot& slot) {
    const nlohmann::json& visited = record.whatStage();
    auto it = visited.find(std::string(slot.visitedKey));
    return it != visited.end() && !(it->is_boolean() && it->get<bool>());
}

Destination destinationOf(const GameData& record, bool underGround) {
    for (const DestinationRow& row : kChain) {
        if (!record.bossAlive(row.boss)) continue;
        // Faint applies to the caged boss on the surface view alone; a surface boss keeps alpha 1
        // on the underground view.
        const double alpha = row.boss == kUnderground && !underGround ? kFaint : 1;
        return {row.boss, row.dx, row.dy, alpha};
    }
    return {{}, kNoneLeftDx, kNoneLeftDy, 1};
}

void buildMapPage(World& w, platform::Group& page) {
    InGameMenu* menu = menu::visitMenu(w);
    if (!menu) return;
    const bool underGround = w.screen.underGround;
    const double mapX = w.centerX + kMapDx, mapY = w.centerY + kMapDy;
    auto map =
        platform::newImageRect(page, "Background/Maps/worldMapMini4.png", kMapWidth, kMapHeight);
    map->x = mapX;
    map->y = mapY;
    map->debugName = "menuWorldMap";
    auto cover = [&](const MapSlot& slot) {
        if (!screenCovered(w.gameData, slot)) return;
        laySlot(page, "Background/mapHider.png", slot, mapX, mapY)->debugName =
            "menuMapCover" + std::to_string(slot.screen);
    };
    // Surface covers are laid in both views, and before the underground image so that it lies over
    // them.
    for (const MapSlot& slot : kSlots) {
        if (onSurface(slot.screen)) cover(slot);
    }
    if (underGround) {
        // Tint and alpha go to the surface map alone; the surface covers already laid keep their
        // own colour.
        map->setFillColor(kUnderTint, kUnderTint, kUnderTint);
        map->alpha = kUnderAlpha;
        auto under = platform::newImageRect(page, "Background/Maps/worldMapMiniUnder.png",
                                            kMapWidth, kMapHeight);
        under->x = mapX + kUnderDx;
        under->y = mapY;
        under->debugName = "menuWorldMapUnder";
        for (const MapSlot& slot : kSlots) {
            if (!onSurface(slot.screen)) cover(slot);
        }
    }

    // The buttons hang on the visible size, not on the map's centre: with 480 by 320 visible,
    // Surface is placed at (390, 295) and Under at (320, 295), which leaves 20 between two buttons
    // 50 wide.
    const double visibleWidth = w.screenRight - w.screenLeft;
    const double visibleHeight = w.screenBottom - w.screenTop;
    struct LayerButton {
        const char* label;
        const char* name;
        double fromRight;
        WindowAction choose;
    };
    const std::array<LayerButton, 2> buttons = {{
        {"Surface", "menuMapSurface", kSurfaceFromRight, [](World& w) { chooseLayer(w, false); }},
        {"Under", "menuMapUnder", kUnderFromRight, [](World& w) { chooseLayer(w, true); }},
    }};
    for (const LayerButton& b : buttons) {
        addPressButton(w, page, WindowId::menu,
                       {.normal = "Background/grayButtonMap.png",
                        .pressed = "Background/grayButtonMap.png",
                        .at = {visibleWidth - b.fromRight, visibleHeight - kButtonsFromBottom,
                               kButtonWidth, kButtonHeight},
                        .label = b.label,
                        .labelSize = kButtonLabel,
                        .labelColor = {1, 1, 1, 1}},
                       nullptr, b.choose)
            ->debugName = b.name;
    }

    const Destination next = destinationOf(w.gameData, underGround);
    auto marker =
        platform::newImageRect(page, "Background/Maps/destination.png", kMarkerSize, kMarkerSize);
    marker->x = mapX + next.dx;
    marker->y = mapY + next.dy;
    marker->alpha = next.alpha;
    marker->debugName = "menuDestination";
    // Must come before destinationbeat, since pulse finds the marker through the menu and would
    // otherwise miss the new one.
    menu->destinationMarker = marker;
    destinationbeat(w);

    placeMapSelector(w, page, mapX, mapY);
}

void destinationbeat(World& w) {
    platform::TransitionHandle& running = w.ctx.menu.destinationPulse;
    // A leg left running would start its successor on completion, and two chains would then pull
    // at the same marker.
    if (running) platform::transitions().cancel(running);
    running = {};
    pulse(w, true);
}

void stopDestinationbeat(World& w) {
    platform::TransitionHandle& running = w.ctx.menu.destinationPulse;
    // With no active tween there is nothing to cancel: the stale handle is dropped and the
    // marker's scale is left alone.
    if (!running || !platform::transitions().isActive(running)) {
        running = {};
        return;
    }
    platform::transitions().cancel(running);
    running = {};
    if (InGameMenu* menu = menu::visitMenu(w)) {
        // A leg cut short leaves the marker at some scale between 0.8 and 1.2, hence the reset to
        // 1. If the menu or marker has gone, cancelling was enough.
        if (auto marker = menu->destinationMarker.lock()) marker->xScale = marker->yScale = 1;
    }
    platform::log("destination beat stopped");
}

}  // namespace game
