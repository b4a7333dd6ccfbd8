/*
 * Builds the ability crafter's window, keeps its right pane in step with the recipe on view, and
 * turns coins and materials into an owned ability. createCrafterUI draws the panels, grid and pane
 * and then selects a recipe; after that a tap on a cell goes through select to updateCombiner, and
 * the Craft button goes through pressCrafterCraft to craftItem. The tap and Craft handlers are
 * given no window, so they find it again through crafterWindowOf and do nothing when it is gone.
 * Ownership, purse and inventory are read from the game record at each use, so the window keeps no
 * copy that could fall behind.
 */
#include "game/services/windows/crafter_window.hpp"

#include <algorithm>
#include <string>

#include "game/records/world.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/ability_recipes.hpp"
#include "game/services/windows/ingredient_images.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr const char* kFrameImage = "Background/26by26.png";
constexpr const char* kNoIcon = "Background/26by26.png";  // a material without an icon
constexpr double kCell = 26, kIcon = 14;

// The layout, from the content area's centre (cx, cy), width W and height H.
constexpr double kPaneDx = 75, kPaneDy = -20, kPaneWidth = 120, kPaneHeight = 130;
// Measured up from the bottom edge: with cy = 160 the height is 320 and the bar's centre lies at y
// = 285.
constexpr double kBarFromBottom = 35;
constexpr double kCloseFromRight = 28, kCloseY = 50;
// The two columns lie 25 either side of the left pane's centre at -75. Rows 29 apart leave 3
// between cells 26 high, so the first three centres are cy - 65, cy - 36 and cy - 7.
constexpr double kBaseDx = -100, kSecondDx = -50, kFirstRowDy = -65, kRowStep = 29;
constexpr double kSelectionSize = 25;
// One offset for each slot of CrafterWindow::materials; buildRightPane indexes this array by slot,
// so the two sizes must agree.
constexpr double kMaterialDx[2] = {50, 100};
constexpr double kMaterialDy = -60, kMaterialIconUp = 2, kMaterialCountDown = 8;
constexpr double kResultDy = -25;
constexpr double kCoinDx = 55, kPriceDx = 80, kCoinIcon = 12;
constexpr double kCraftDy = 25, kCraftWidth = 50, kCraftHeight = 28;

constexpr platform::Color kSelectionStroke{0.9f, 0.7f, 0.4f, 1};
constexpr float kBlankGrey = 0.26f, kLockedGrey = 0.2f;
constexpr platform::Color kPriceYellow{1, 1, 0, 1};
constexpr platform::Color kCraftGreen{0, 0.8f, 0, 1};

bool owned(const World& w, std::string_view key) {
    return w.gameData.flag("ability", key);
}

// A count of the record as a hand-edited file may hold it: whole and never below 0.
int held(const World& w, std::string_view item) {
    return std::max(0, w.gameData.itemCount(item));
}

// Returned as stored, without the clamp that held applies, so a negative purse stays negative in
// the checks and on the price line.
int coins(const World& w) {
    return w.gameData.integer("hero", "coin");
}

// An empty material id and an item outside the ingredient table, such as "apple", both fall back
// to the plain square.
std::string iconOf(std::string_view item) {
    return ingredientImage(item).value_or(std::string(kNoIcon));
}

// Base cells red once owned; a second level red once owned, white while it can be chosen (its
// base owned), dark while it cannot. The icons stay untinted.
void tintGrid(const World& w, CrafterWindow& win) {
    for (const CrafterWindow::GridCell& g : win.grid) {
        auto frame = g.cell.frame.lock();
        const AbilityRecipe* r = findRecipe(g.key);
        if (!frame || !r) continue;
        // Ownership is tested first, so an owned ability is red whatever its level or base.
        if (owned(w, r->key)) {
            frame->setFillColor(1, 0, 0);
        } else if (r->level == 1 || owned(w, r->requiresAbility)) {
            frame->setFillColor(1, 1, 1);
        } else {
            frame->setFillColor(kLockedGrey, kLockedGrey, kLockedGrey);
        }
    }
}

// Puts the recipe at this index on view and moves the selection frame to its cell. It does not
// check that the recipe may be chosen; gridCellTapped does that before calling. An index past the
// end changes nothing.
void select(World& w, CrafterWindow& win, std::size_t index) {
    if (index >= win.grid.size()) return;
    win.crafterSelection = std::string(win.grid[index].key);
    // The key must be stored first: updateCombiner is given no recipe and reads crafterSelection
    // from the window it finds through the World.
    updateCombiner(w);
    auto mark = win.crafterSelectionFrame.lock();
    auto frame = win.grid[index].cell.frame.lock();
    if (mark && frame) {
        mark->x = frame->x;
        mark->y = frame->y;
        mark->isVisible = true;
    }
}

// A tap on a recipe's cell: a base ability is always chosen, a second level only once its base
// is owned; "beep" either way.
void gridCellTapped(World& w, int index) {
    auto win = crafterWindowOf(w);
    if (!win || index < 0 || index >= static_cast<int>(win->grid.size())) return;
    const AbilityRecipe* r = findRecipe(win->grid[index].key);
    if (r && (r->level == 1 || owned(w, r->requiresAbility))) {
        select(w, *win, static_cast<std::size_t>(index));
    }
    w.ctx.sounds.playSound("beep");
}

// Lays out one row per level 1 recipe in table order, with its second level beside it where there
// is one. A missing second level leaves a gap on screen but none in win.grid, so the index given
// to the tap handler matches the cell's place in the vector.
void buildGrid(World& w, CrafterWindow& win, double cx, double cy) {
    int row = 0;
    for (const AbilityRecipe& base : abilityRecipes()) {
        if (base.level != 1) continue;
        const double y = cy + kFirstRowDy + kRowStep * row++;
        const AbilityRecipe* second = secondLevelOf(base.key);
        for (const auto& [recipe, dx] : {std::pair{&base, kBaseDx}, std::pair{second, kSecondDx}}) {
            if (!recipe) continue;
            const int index = static_cast<int>(win.grid.size());
            Cell cell = addCell(win, {.frame = kFrameImage,
                                      .at = {cx + dx, y, kCell, kCell},
                                      .icon = std::string(recipe->sprite),
                                      .iconSize = kIcon});
            const std::string name = "crafterCell" + std::to_string(index);
            if (auto frame = cell.frame.lock()) frame->debugName = name;
            if (auto icon = cell.icon.lock()) icon->debugName = name + "Icon";
            onCellTap(w, cell, WindowId::crafter, gridCellTapped, index);
            // The stored key is a view of the recipe's own key, so the recipe table has to outlive
            // the window.
            win.grid.push_back({recipe->key, cell});
        }
    }
}

// Creates the pane's objects with blank text and placeholder icons; updateCombiner fills them in
// once a recipe is selected. The window's group holds the objects, and the weak pointers kept here
// are how later updates reach them.
void buildRightPane(World& w, CrafterWindow& win, double cx, double cy) {
    const double slotY = cy + kMaterialDy;
    for (std::size_t i = 0; i < win.materials.size(); ++i) {
        const double x = cx + kMaterialDx[i];
        Cell& slot = win.materials[i];
        slot = addCell(win, {.frame = kFrameImage,
                             .at = {x, slotY, kCell, kCell},
                             .icon = kNoIcon,
                             .iconSize = kIcon,
                             .iconDy = -kMaterialIconUp});
        // The owned recipe's plain square, where the icon was, under the count.
        auto blank = platform::newRect(win, x, slotY, kIcon, kIcon);
        blank->setFillColor(kBlankGrey, kBlankGrey, kBlankGrey);
        blank->isVisible = false;
        blank->debugName = "crafterMaterialBlank";
        win.materialBlanks[i] = blank;
        auto count =
            addText(win, {.text = " ", .x = x, .y = slotY + kMaterialCountDown, .size = 6});
        count->debugName = "crafterMaterialCount";
        // The cell was made without a text of its own; storing the count here is what lets
        // setCellText reach it from updateCombiner.
        slot.text = count;
    }
    addText(win, {.text = "+", .x = cx + kPaneDx, .y = slotY, .size = 12});
    win.result = addCell(win, {.frame = kFrameImage,
                               .at = {cx + kPaneDx, cy + kResultDy, kCell, kCell},
                               .icon = kNoIcon,
                               .iconSize = kIcon});
    if (auto icon = win.result.icon.lock()) icon->debugName = "crafterResult";
    auto coin = platform::newImageRect(win, "Background/mapItems/coin.png", kCoinIcon, kCoinIcon);
    coin->x = cx + kCoinDx;
    coin->y = cy;
    auto price = addText(win, {.text = " ", .x = cx + kPriceDx, .y = cy, .color = kPriceYellow});
    price->debugName = "crafterPrice";
    win.price = price;
    // No handler is given for the start of the press; the craft happens on release.
    auto craft = addPressButton(w, win, WindowId::crafter,
                                {.normal = "Background/newButton1.png",
                                 .pressed = "Background/grayButton2.png",
                                 .at = {cx + kPaneDx, cy + kCraftDy, kCraftWidth, kCraftHeight},
                                 .label = "Craft",
                                 .labelSize = 9,
                                 .labelColor = kCraftGreen},
                                nullptr, pressCrafterCraft);
    craft->debugName = "crafterCraft";
    win.craftButton = craft;
}

}  // namespace

// A window taken off the display can still be held by a shared pointer, so isRemoved is checked as
// well as the weak pointer. The returned pointer keeps the window alive while the caller uses it.
std::shared_ptr<CrafterWindow> crafterWindowOf(const World& w) {
    auto win = w.crafterWindow.lock();
    return win && !win->isRemoved() ? win : nullptr;
}

void createCrafterUI(World& w) {
    if (w.ctx.app.leavingStage) {
        platform::log("The crafter window stays shut: the scene is being left");
        return;
    }
    if (windowOpen(w, WindowId::crafter)) return;
    platform::Group* ui = w.layer(&Layers::uiGroup);
    if (!ui) {
        // Nothing would lead on from a world the talk left paused.
        resumeGame(w);
        return;
    }
    if (auto old = crafterWindowOf(w)) old->removeSelf();
    auto win = platform::make<CrafterWindow>(*ui);
    win->debugName = "crafterWindow";
    win->isVisible = false;
    // Registered before anything is selected, since select calls updateCombiner, which finds the
    // window through this pointer.
    w.crafterWindow = win;

    // The right and bottom edges are derived from the centre: cx = 240 gives a width of 480 and a
    // close image at x = 452.
    const double cx = w.centerX, cy = w.centerY, width = 2 * cx, height = 2 * cy;
    addPanel(*win, {.image = "Background/360by200.png", .at = {cx, cy, 360, 200}});
    addPanel(*win, {.image = "Background/100by160.png",
                    .at = {cx - kPaneDx, cy + kPaneDy, kPaneWidth, kPaneHeight}});
    addPanel(*win, {.image = "Background/100by160.png",
                    .at = {cx + kPaneDx, cy + kPaneDy, kPaneWidth, kPaneHeight}});
    addPanel(*win,
             {.image = "Background/280by30.png", .at = {cx, height - kBarFromBottom, 320, 30}});
    auto close = addCloseImage(w, *win, WindowId::crafter,
                               {width - kCloseFromRight, kCloseY, 50, 28}, closeWindowCrafter);
    close->debugName = "crafterClose";

    // Added before the grid so that it lies beneath the cells. It stays hidden until select places
    // it.
    auto mark =
        platform::newRect(*win, cx + kBaseDx, cy + kFirstRowDy, kSelectionSize, kSelectionSize);
    mark->setFillColor(0, 0, 0);
    mark->stroke = kSelectionStroke;
    mark->strokeWidth = 1;
    mark->isVisible = false;
    mark->debugName = "crafterSelectionFrame";
    win->crafterSelectionFrame = mark;

    buildGrid(w, *win, cx, cy);
    tintGrid(w, *win);
    buildRightPane(w, *win, cx, cy);
    auto description = addText(*win, {.text = " ", .x = cx, .y = height - kBarFromBottom});
    description->debugName = "crafterDescription";
    win->description = description;

    // If the grid had no such key, the index would equal the grid's size, which select rejects;
    // the pane would then stay blank and the selection frame hidden.
    auto first = std::find_if(win->grid.begin(), win->grid.end(),
                              [](const CrafterWindow::GridCell& g) { return g.key == "teleport"; });
    select(w, *win, static_cast<std::size_t>(first - win->grid.begin()));
    // A refused opening takes the new window down again, so no hidden window is left for
    // crafterWindowOf to find.
    if (!openWindow(w, WindowId::crafter, win.get())) win->removeSelf();
}

// Without a window or a known recipe everything stays as it was. The needed amount comes before
// the held one: a material with quantity 3 of which the hero has 1 reads "3/1", and a price of 200
// against 150 coins reads "200/150".
void updateCombiner(World& w) {
    auto win = crafterWindowOf(w);
    const AbilityRecipe* r = win ? findRecipe(win->crafterSelection) : nullptr;
    if (!r) return;
    setCellIcon(win->result, std::string(r->sprite));
    const bool done = owned(w, r->key);
    for (std::size_t i = 0; i < win->materials.size(); ++i) {
        Cell& slot = win->materials[i];
        const RecipeMaterial& m = r->materials[i];
        // An owned recipe's material icons are hidden just below, so their images can stay as they
        // are; a later unowned recipe sets the image and shows the icon again.
        if (!done) setCellIcon(slot, iconOf(m.id));
        if (auto icon = slot.icon.lock()) icon->isVisible = !done;
        if (auto blank = win->materialBlanks[i].lock()) blank->isVisible = done;
        setCellText(slot, done || m.id.empty()
                              ? std::string()
                              : std::to_string(m.qty) + "/" + std::to_string(held(w, m.id)));
    }
    if (auto price = win->price.lock()) {
        price->setText(done ? std::string("Crafted")
                            : std::to_string(r->coinCost) + "/" + std::to_string(coins(w)));
    }
    if (auto description = win->description.lock()) {
        description->setText(r->desc.empty() ? std::string("No description available")
                                             : std::string(r->desc));
    }
}

// Meeting a requirement exactly is enough: 200 coins cover a price of 200, and 3 held cover a
// quantity of 3. An unknown key is refused, and so is an owned ability, which keeps it from being
// paid for twice.
bool canCraft(const World& w, std::string_view key) {
    const AbilityRecipe* r = findRecipe(key);
    if (!r || owned(w, r->key)) return false;
    if (r->level == 2 && !owned(w, r->requiresAbility)) return false;
    if (coins(w) < r->coinCost) return false;
    return std::all_of(r->materials.begin(), r->materials.end(),
                       [&w](const RecipeMaterial& m) { return held(w, m.id) >= m.qty; });
}

bool craftItem(World& w, std::string_view key) {
    if (!canCraft(w, key)) return false;
    // canCraft has just returned true, which means the key was found, so the pointer is not null
    // here.
    const AbilityRecipe& r = *findRecipe(key);
    GameData& record = w.gameData;
    // Payment and ability both enter the record before saveWorld runs, so they are saved together.
    // With 250 coins and a price of 200, 50 remain.
    record.set("hero", "coin", coins(w) - r.coinCost);
    for (const RecipeMaterial& m : r.materials) {
        // A material that is used up stays in the record with a count of 0.
        record.set("inventory", m.id, held(w, m.id) - m.qty);
    }
    record.set("ability", r.key, true);
    showNewAbility(w, std::string(r.key));
    saveWorld(w);
    w.ctx.sounds.playSound("crafting");
    platform::log("Crafted - ", r.key, ": true");
    // Runs after the ability is set, so the crafted cell turns red and a second level that depends
    // on it goes from dark to white. Without a window, this and updateCombiner do nothing, and the
    // craft itself still stands.
    if (auto win = crafterWindowOf(w)) tintGrid(w, *win);
    updateCombiner(w);
    return true;
}

// craftItem plays the sound of a success itself, so the refusal alone is sounded here. A recipe
// can be on view and still be refused, for example once it is owned or while it costs too much.
void pressCrafterCraft(World& w) {
    auto win = crafterWindowOf(w);
    if (!win || win->crafterSelection.empty()) return;
    if (!craftItem(w, win->crafterSelection)) w.ctx.sounds.playSound("bleep");
}

void closeWindowCrafter(World& w) {
    // The announcement of a craft is still on view over the window.
    if (w.story.showingNewAbility) return;
    if (!closeWindow(w, WindowId::crafter)) return;
    w.ctx.sounds.playSound("beep");
}

void crafterClosed(World& w) {
    w.story.showcaseOrStory = false;
}

}  // namespace game
