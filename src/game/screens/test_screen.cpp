#include "game/screens/test_screen.hpp"

#include <algorithm>
#include <cmath>

#include "game/props/bundles.hpp"
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/map_exit.hpp"
#include "game/services/hearthstone.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kExitWidth = 16;
// Where the exit puts the hero on the next screen: inside every map, clear of its exit.
constexpr double kEntryX = 60, kEntryY = 120;

void placeBackground(World& w, platform::Group& ground) {
    auto bg = platform::newRect(ground, 0, 0, w.screen.mapWidth, w.screen.mapHeight);
    bg->anchorX = bg->anchorY = 0;
    bg->setFillColor(0.18f, 0.26f, 0.2f);
    bg->debugName = "mapBackground";
    w.screen.mapBackground = bg;
}

void placeMiniMap(World& w, platform::Group& ui) {
    double mw = w.screen.mapWidth * kMiniMapScale, mh = w.screen.mapHeight * kMiniMapScale;
    auto mini = platform::newRect(ui, w.screenRight - mw / 2 - 6, w.screenTop + mh / 2 + 6, mw, mh);
    mini->setFillColor(0.3f, 0.4f, 0.3f);
    mini->alpha = 0.8;
    mini->debugName = "miniMap";
    w.hud.miniMap = mini;
    auto dot = platform::newCircle(ui, mini->x - mw / 2, mini->y - mh / 2, 20 * kMiniMapScale);
    dot->setFillColor(1, 1, 1);
    dot->debugName = "miniMapPlayer";
    w.hud.miniMapPlayer = dot;
}

// Fills the screen row by row, clear of the hero's start and the exit.
void placeContent(World& w) {
    const TestScreenContent& content = w.ctx.testScreenContent;
    // The enemies walk the roster row by row, so a long enough screen places one of each.
    const std::vector<const EnemyRow*> roster = rosterRows();
    const int total = content.enemies + content.props;
    if (total == 0) return;
    const int columns = static_cast<int>(std::ceil(std::sqrt(total)));
    const int rows = (total + columns - 1) / columns;
    const double left = 250, right = w.screen.mapWidth - 60, top = 40,
                 bottom = w.screen.mapHeight - 40;
    const double dx = (right - left) / std::max(1, columns - 1);
    const double dy = (bottom - top) / std::max(1, rows - 1);
    // The props likewise walk every prop row.
    const std::vector<const PropRow*> props = propRows();
    for (int i = 0; i < total; ++i) {
        double x = left + dx * (i % columns), y = top + dy * (i / columns);
        if (i < content.enemies) {
            spawnEnemy(w, *roster[static_cast<std::size_t>(i) % roster.size()], x, y);
        } else {
            spawnProp(w, *props[static_cast<std::size_t>(i - content.enemies) % props.size()], x,
                      y);
        }
    }
}

// The screen behind the first exit shows every prop and bundle, to be walked through: tufts and a
// tree along the way in from the left, where the hero brushes the grass and passes behind the
// tree, then one of every prop in a grid and every bundle beneath it, clear of that path.
constexpr int kPropShowcaseScreen = 21;

void placePropShowcase(World& w) {
    for (double x = 110; x <= 330; x += 44) createBgRedGrass(w, x, kEntryY + 6);
    createBgTree1(w, 200, kEntryY + 16);
    createBgTree2Orange(w, 300, kEntryY + 22);
    createBgCactus(w, 250, kEntryY - 30);

    const std::vector<const PropRow*> props = propRows();
    constexpr int kColumns = 10;
    constexpr double kLeft = 70, kTop = 300, kDx = 100, kDy = 70;
    for (std::size_t i = 0; i < props.size(); ++i) {
        spawnProp(w, *props[i], kLeft + kDx * static_cast<double>(i % kColumns),
                  kTop + kDy * static_cast<double>(i / kColumns));
    }
    const std::span<const BundleRow> bundles = bundleRows();
    constexpr int kBundleColumns = 7;
    constexpr double kBundleLeft = 90, kBundleTop = 1330, kBundleDx = 150, kBundleDy = 95;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        const MapPoint at{kBundleLeft + kBundleDx * static_cast<double>(i % kBundleColumns),
                          kBundleTop + kBundleDy * static_cast<double>(i / kBundleColumns)};
        spawnBundle(w, bundles[i], std::span<const MapPoint>(&at, 1));
    }
}

}  // namespace

void buildTestScreen(World& w, const ScreenInfo& screen) {
    w.screen.mapWidth = screen.width;
    w.screen.mapHeight = screen.height;
    platform::Group* ground = w.layer(&Layers::groundLayer);
    platform::Group* ui = w.layer(&Layers::uiGroup);
    if (!ground || !ui) return;
    placeBackground(w, *ground);
    placeMiniMap(w, *ui);
    placeMapExit(w, *ground,
                 {.x = w.screen.mapWidth - kExitWidth / 2,
                  .y = w.screen.mapHeight / 2,
                  .width = kExitWidth,
                  .height = w.screen.mapHeight,
                  .toStage = screen.number % kLastScreen + 1,
                  .entryX = kEntryX,
                  .entryY = kEntryY});
    placeContent(w);
    if (screen.number == kPropShowcaseScreen) placePropShowcase(w);
    if (w.ctx.app.usedHearthstone) teleIn(w);
}

}  // namespace game
