/*
 * Draws the abilities page as two grids and answers taps on their cells. One running index ties it
 * together: buildAbilitiesPage numbers the cells through both lists, `abilityCells` keeps them in
 * that order, and tapAbility turns the number back into an entry through entryAt. Ownership is
 * read from the record while building and kept in each cell, so a newly gained ability shows after
 * the next build. Which abilities the player has met is kept in the context's menu memory, outside
 * the page, and so outlives a rebuild.
 */
#include "game/services/menu/abilities_page.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "game/core/save_record.hpp"
#include "game/records/world.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/stage.hpp"

namespace game {
namespace {

// The order sets both the place in the grid and the tap index: "hookLv2", at index 7 with four
// columns, lands in column 3 of row 1, counted from 0. Each `id` must equal its key in the
// record's abilities, or the cell stays locked.
constexpr std::array<AbilityEntry, 12> kHeroAbilities = {{
    {.id = "combo",
     .description = "Perform a triple attack combo.",
     .image = "Background/abilities/combo.png"},
    {.id = "comboLv2",
     .description = "Unleash a charged attack.",
     .image = "Background/abilities/comboLv2.png"},
    {.id = "dodge",
     .description = "Execute a quick dodge maneuver.",
     .image = "Background/abilities/dodge.png"},
    {.id = "run",
     .description = "Increase movement speed.",
     .image = "Background/abilities/run.png"},
    {.id = "deflect",
     .description = "Deflect projectiles with the first attack.",
     .image = "Background/abilities/deflect.png"},
    {.id = "deflectLv2",
     .description = "Deflect projectiles with any attack combo.",
     .image = "Background/abilities/deflectLv2.png"},
    {.id = "hook",
     .description = "Pull an enemy toward you.",
     .image = "Background/abilities/hook.png"},
    {.id = "hookLv2",
     .description = "Attach a bomb to the target.",
     .image = "Background/abilities/hookBomb.png"},
    {.id = "bomb",
     .description = "Drop a bomb to destroy rocks.",
     .image = "Background/abilities/bomb.png"},
    {.id = "bombLv2",
     .description = "Drop a larger bomb to destroy bigger rocks.",
     .image = "Background/abilities/bombLv2.png"},
    {.id = "healPotion",
     .description = "Restore health.",
     .image = "Background/abilities/heal.png"},
    {.id = "healPotionLv2",
     .description = "Restore a greater amount of health.",
     .image = "Background/abilities/healLv2.png"},
}};

// Tap indices go on from the hero's list, so "laser" is 12 and "teleport" 17. A longer hero list
// shifts them, which works because the builder and entryAt both walk kGrids.
constexpr std::array<AbilityEntry, 7> kRobotAbilities = {{
    {.id = "laser", .description = "Fire a proton beam.", .image = "Background/abilities/beam.png"},
    {.id = "beam",
     .description = "Fire a laser beam.",
     .image = "Background/abilities/beamLv2.png"},
    {.id = "scan",
     .description = "Scan enemies to target them.",
     .image = "Background/abilities/radarButton.png"},
    {.id = "freeze",
     .description = "Freeze an enemy in place.",
     .image = "Background/abilities/freeze.png"},
    {.id = "freezeLv2",
     .description = "Freeze enemies for a longer duration.",
     .image = "Background/abilities/freezeLv2.png"},
    {.id = "teleport",
     .description = "Instantly teleport to your home campfire.",
     .image = "Background/abilities/teleport.png"},
    {.id = "teleportLv2",
     .description = "Instantly teleport to any campfire.",
     .image = "Background/abilities/teleportLv2.png"},
}};

// A grid of one list: its columns and rows, its first cell's centre from the content centre,
// and the portrait above it.
struct AbilityGrid {
    std::span<const AbilityEntry> list;
    int columns, rows;
    double dx, dy;
    const char* portrait;
};
// The order fixes the running index. The hero's four columns lie at -144, -108, -72 and -36 from
// the centre and the robot's start at 26; a sixth hero column, at 36, would run into them.
constexpr std::array<AbilityGrid, 2> kGrids = {{
    {.list = kHeroAbilities,
     .columns = 4,
     .rows = 4,
     .dx = -144,
     .dy = -34,
     .portrait = "Background/heroStatus2.png"},
    {.list = kRobotAbilities,
     .columns = 3,
     .rows = 4,
     .dx = 26,
     .dy = -34,
     .portrait = "Background/robotStatus.png"},
}};

constexpr double kCellStep = 36, kCellImage = 24, kCellFrame = 28;
constexpr double kPortraitFrame = 32, kPortrait = 28;
constexpr double kBarDx = -20, kBarFromBottom = 30, kBarWidth = 280, kBarHeight = 30;
constexpr double kNewLabelDy = -19;
// Tint of an image the player does not own: a fifth of full brightness in every channel.
constexpr float kLocked = 0.2f;
constexpr platform::Color kBorder{0.9f, 0.6f, 0.3f, 1}, kChosen{0.9f, 0.6f, 0.3f, 1};
constexpr const char* kPrompt = "Touch Ability Box for description";

// Walks the lists, taking each one's length off the index: 14 is past the hero's 12, becomes 2 and
// gives the robot's "scan". An index of 19 runs past both lists and gives nullptr, as does a
// negative one.
const AbilityEntry* entryAt(int index) {
    int k = index;
    for (const AbilityGrid& g : kGrids) {
        if (k >= 0 && k < static_cast<int>(g.list.size()))
            return &g.list[static_cast<std::size_t>(k)];
        k -= static_cast<int>(g.list.size());
    }
    return nullptr;
}

void showOwnLook(const InGameMenu::AbilityCell& cell) {
    auto image = cell.image.lock();
    // The cell does not keep its image alive, so once the page's objects are gone there is nothing
    // to tint.
    if (!image) return;
    const float t = cell.owned ? 1.0f : kLocked;
    image->setFillColor(t, t, t);
}

// The abilities the player meets now: on the run's first build every one owned is taken as met
// already; afterwards those owned and not met yet are the new ones, met once the page is seen.
std::vector<std::string> newAbilities(World& w, bool pageSeen) {
    MenuMemory& memory = w.ctx.menu;
    std::vector<std::string> fresh;
    for (const AbilityGrid& g : kGrids) {
        for (const AbilityEntry& e : g.list) {
            const std::string id(e.id);
            if (abilityOwned(w.gameData, e.id) && !memory.seenAbilities.contains(id)) {
                fresh.push_back(id);
            }
        }
    }
    // Without this step, a player who starts with abilities already in the record would see a
    // label on each of them.
    if (!memory.abilitiesMet) {
        memory.abilitiesMet = true;
        memory.seenAbilities.insert(fresh.begin(), fresh.end());
        return {};
    }
    // The list is still returned after its abilities are marked as met, so this build shows the
    // labels and the next one does not. While the page is hidden nothing is marked, and the same
    // labels come again on the next build.
    if (pageSeen) memory.seenAbilities.insert(fresh.begin(), fresh.end());
    return fresh;
}

}  // namespace

std::span<const AbilityEntry> heroAbilityList() {
    return kHeroAbilities;
}
std::span<const AbilityEntry> robotAbilityList() {
    return kRobotAbilities;
}

bool abilityOwned(const GameData& record, std::string_view id) {
    const nlohmann::json& abilities = record.ability();
    // `find` also gives end() when the section is not an object, so that reads as locked. A stored
    // 1 or "true" is locked too, as only a JSON boolean passes.
    auto it = abilities.find(std::string(id));
    return it != abilities.end() && it->is_boolean() && it->get<bool>();
}

void buildAbilitiesPage(World& w, platform::Group& page) {
    InGameMenu* menu = menu::visitMenu(w);
    if (!menu) return;
    // New cells are appended below, so old ones left here would shift the indices and taps would
    // reach cells of the former page.
    menu->abilityCells.clear();
    const double cx = w.centerX, cy = w.centerY;
    // Visibility is read at this moment: the page has to be shown before it is built for its new
    // abilities to count as seen.
    const std::vector<std::string> fresh = newAbilities(w, page.isVisible);

    for (const AbilityGrid& g : kGrids) {
        // One cell step above the first row, in line with the first column: the hero's portrait is
        // centred at cx - 144, cy - 70.
        Cell portrait =
            addCell(page, {.at = {cx + g.dx, cy + g.dy - kCellStep, kPortraitFrame, kPortraitFrame},
                           .icon = g.portrait,
                           .iconSize = kPortrait});
        if (auto frame = portrait.frame.lock()) frame->debugName = "menuAbilityPortrait";
    }
    const double barY = platform::stage().contentHeight() - kBarFromBottom;
    addPanel(page, {.image = "Background/280by30.png",
                    .at = {cx + kBarDx, barY, kBarWidth, kBarHeight},
                    .takesTouches = false})
        ->debugName = "menuAbilityBar";
    auto description = addText(page, {.text = kPrompt, .x = cx + kBarDx, .y = barY, .size = 9});
    description->debugName = "menuAbilityDescription";
    menu->description = description;

    // Made before the cells, so it is drawn beneath their images. At 28 against their 24, its edge
    // shows 2 units beyond the image on each side.
    auto selection = platform::newRect(page, 0, 0, kCellFrame, kCellFrame);
    selection->setFillColor(0, 0, 0, 0.3f);
    selection->setStrokeColor(0.9f, 0.6f, 0.4f);
    selection->strokeWidth = 2;
    selection->isVisible = false;
    selection->debugName = "menuAbilitySelection";
    menu->selectionFrame = selection;

    int index = 0;
    for (const AbilityGrid& g : kGrids) {
        const int places = g.columns * g.rows;
        for (int k = 0; k < static_cast<int>(g.list.size()); ++k, ++index) {
            if (k >= places) {  // a list longer than its grid loses the rest
                // An empty cell keeps `abilityCells` in step with entryAt. Its image handle is
                // empty, so showOwnLook and tapAbility both turn back on it.
                menu->abilityCells.emplace_back();
                continue;
            }
            const AbilityEntry& e = g.list[static_cast<std::size_t>(k)];
            // For "deflectLv2", index 5 of four columns, this is column 1 and row 1: x = cx - 144
            // + 36 = cx - 108 and y = cy - 34 + 36 = cy + 2.
            const double x = cx + g.dx + kCellStep * (k % g.columns);
            const double y = cy + g.dy + kCellStep * (k / g.columns);
            auto image = platform::newImageRect(page, std::string(e.image), kCellImage, kCellImage);
            image->x = x;
            image->y = y;
            image->debugName = "menuAbility_" + std::string(e.id);
            auto border = platform::newRect(page, x, y, kCellImage, kCellImage);
            // Fully transparent, since the border lies over the image and a filled one would cover
            // it.
            border->setFillColor(0, 0, 0, 0);
            border->setStrokeColor(kBorder.r, kBorder.g, kBorder.b);
            border->strokeWidth = 1;
            const InGameMenu::AbilityCell cell{image, abilityOwned(w.gameData, e.id)};
            showOwnLook(cell);
            menu->abilityCells.push_back(cell);
            Cell tappable;
            // The image itself stands in as the frame that takes the tap. The index passed is the
            // running one, not `k`, because tapAbility counts through both lists.
            tappable.frame = image;
            onCellTap(w, tappable, WindowId::menu, tapAbility, index);
            if (std::find(fresh.begin(), fresh.end(), e.id) != fresh.end()) {
                addText(page, {.text = "New Ability",
                               .x = x,
                               .y = y + kNewLabelDy,
                               .size = 10,
                               .color = {1, 0, 0, 1}})
                    ->debugName = "menuNewAbility_" + std::string(e.id);
            }
        }
    }
}

void tapAbility(World& w, int index) {
    InGameMenu* menu = menu::visitMenu(w);
    const AbilityEntry* entry = entryAt(index);
    // Only the upper end is tested here, as entryAt has already refused a negative index; this
    // makes the cast below valid.
    if (!menu || !entry || index >= static_cast<int>(menu->abilityCells.size())) return;
    // All cells go back first and the tapped one is tinted last; the other way round, the reset
    // would wipe the new tint.
    for (const auto& cell : menu->abilityCells) showOwnLook(cell);
    const InGameMenu::AbilityCell& tapped = menu->abilityCells[static_cast<std::size_t>(index)];
    auto image = tapped.image.lock();
    if (!image) return;
    if (auto frame = menu->selectionFrame.lock()) {
        frame->x = image->x;
        frame->y = image->y;
        frame->isVisible = true;
    }
    if (auto text = menu->description.lock()) text->setText(std::string(entry->description));
    if (tapped.owned) image->setFillColor(kChosen.r, kChosen.g, kChosen.b);
}

}  // namespace game
