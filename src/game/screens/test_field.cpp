#include "game/screens/test_field.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "game/props/bundles.hpp"
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

constexpr double kExitWidth = 16;
// Where the exit puts the hero on the next field: inside every map, clear of its exit.
constexpr double kEntryX = 60, kEntryY = 120;
constexpr int kPropShowcaseScreen = 21;

// Fills the field row by row, clear of the hero's start and the exit.
void placeContent(World& w) {
    const TestScreenContent& content = w.ctx.testScreenContent;
    // The enemies walk the roster row by row, so a long enough field places one of each.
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

// Every prop and bundle, to be walked through: tufts and a tree along the way in from the left,
// where the hero brushes the grass and passes behind the tree, then one of every prop in a grid
// and every bundle beneath it, clear of that path.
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

void fillField(World& w) {
    placeContent(w);
    if (w.screen.def && w.screen.def->stage == kPropShowcaseScreen) placePropShowcase(w);
}

// Built in place: each def's exit span points into the same object.
struct Fields {
    std::array<ExitRow, kLastScreen> exits;
    std::array<ScreenDef, kLastScreen> defs;
    Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;
};

Fields::Fields() {
    Fields& f = *this;
    for (int n = kFirstScreen; n <= kLastScreen; ++n) {
        const ScreenDef& game = *gameScreenDef(n);
        const auto i = static_cast<std::size_t>(n - kFirstScreen);
        f.exits[i] = {.area = {game.width - kExitWidth, 0, kExitWidth, game.height},
                      .toStage = n % kLastScreen + 1,
                      .heroX = kEntryX,
                      .heroY = kEntryY,
                      .robotX = kEntryX,
                      .robotY = kEntryY};
        f.defs[i] = {.stage = n,
                     .builder = "testField",
                     .mapName = game.mapName,
                     .stem = game.stem,
                     .word = game.word,
                     .width = game.width,
                     .height = game.height,
                     .music = game.music,
                     .underGround = game.underGround,
                     .walls = WallForm::separate,
                     .exits = std::span<const ExitRow>(&f.exits[i], 1),
                     .extra = fillField};
    }
}

}  // namespace

const ScreenDef* testFieldDef(int stage) {
    // Made once: the defs' exit spans point into it, and rows live as long as the program.
    static const Fields kFields;
    if (stage < kFirstScreen || stage > kLastScreen) return nullptr;
    return &kFields.defs[static_cast<std::size_t>(stage - kFirstScreen)];
}

}  // namespace game
