/*
 * Runs the blacksmith's window from opening to payment, with the save record as the source of what
 * it draws. A talk toggles the window; opening it draws the frame, tabs and characters, then the
 * page in use. An Upgrade release goes through `pressUpgrade` to `upgradeGear`, which checks and
 * writes the record, and the page is then drawn again from what was written. The window object
 * carries the chosen page and character between draws, and handlers look it up afresh through the
 * world's weak pointer. `pageCharacter` has to be set before a page is shown, because the page
 * builders take their character from it.
 */
#include "game/services/windows/blacksmith_window.hpp"

#include <algorithm>
#include <string>

#include "game/core/item_names.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/ingredient_images.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using nlohmann::json;

// The layout, in content units, from the content area's centre (cx, cy) and width W.
constexpr double kCloseFromRight = 28, kCloseY = 40;
constexpr double kTabFromRight = 28, kWeaponTabY = 90, kArmorTabY = 130;
constexpr double kTabWidth = 50, kTabHeight = 28;
constexpr double kPageDx = 70, kPageWidth = 100, kPageHeight = 170;
constexpr double kPaneDx = -50, kPaneWidth = 120;
constexpr double kUpperPaneDy = -50, kUpperPaneHeight = 70;
constexpr double kLowerPaneDy = 40, kLowerPaneHeight = 90;
constexpr double kAnvilY = 120, kAnvilWidth = 40, kAnvilHeight = 20;
// The portraits stand at y = 70 + 80 * k, so the first is at 70 and the second at 150.
constexpr double kColumnX = 50, kColumnFirstY = 70, kColumnStep = 80;
constexpr double kFrameSize = 36, kPortraitSize = 30;
// The page.
constexpr double kTopLineY = 40;
constexpr double kPurseDx = 60, kPurseTextFromIcon = 20, kPurseIcon = 16;
constexpr double kLevelY = 60, kValueY = 75, kMaterialsTitleY = 120;
// Material lines start at 140 and step by 14; the cost line is placed at 145 plus 14 per material.
// With two materials they stand at 140 and 154 and the cost at 173; with none, the cost stands at
// 145.
constexpr double kFirstMaterialY = 140, kMaterialStep = 14, kCostY = 145;
constexpr double kLineIconDx = -80, kLineTextDx = -65, kCostTextDx = -40, kLineIcon = 12;
constexpr double kUpgradeY = 160, kUpgradeWidth = 60, kUpgradeHeight = 30;
constexpr double kItemDy = -30, kItemIcon = 26, kItemIconAlpha = 0.8;

constexpr const char* kCoinIcon = "Background/mapItems/coin.png";
constexpr const char* kFrameImage = "Background/40by40.png";
constexpr platform::Color kTitleColor{0.9f, 0.6f, 0.6f, 1};
constexpr platform::Color kUpgradeGreen{0, 0.8f, 0, 1};
constexpr platform::Color kUpgradeRed{0.8f, 0.1f, 0.1f, 1};
constexpr float kNotChosen = 0.5f;

// A count of the record as a hand-edited file may hold it: whole and never below 0.
int held(const World& w, const std::string& item) {
    // The page and the payment both read counts through here, so the number shown is the number
    // tested and subtracted from.
    return std::max(0, w.gameData.itemCount(item));
}

int coins(const World& w) {
    // Unlike an item count, the purse has no floor here: a negative one is shown as it stands.
    return w.gameData.integer("hero", "coin");
}

// A new game's record of that piece of gear: what a record without a usable name or list falls
// back to.
const json& defaultGear(const GearPageDef& page, const GearOwnerDef& owner) {
    // `at` throws on a missing key, so the new-game data must hold a record for each pairing of
    // owner and page.
    return defaultGameDataJson().at(std::string(owner.key)).at(std::string(page.record));
}

// The gear record in the save record, or an empty object.
const json& gearRecord(const World& w, const GearPageDef& page, const GearOwnerDef& owner) {
    // Static, because the function returns a reference that has to outlive the call.
    static const json kNone = json::object();
    const json& who = w.gameData.section(owner.key);
    auto gear = who.find(page.record);
    return gear != who.end() && gear->is_object() ? *gear : kNone;
}

// The `ingredients` entry of a gear record for the step from `level`, or nullptr.
const json* ingredientsFor(const json& gear, int level) {
    auto list = gear.find("ingredients");
    // Entry 0 is the step from level 1, so level 3 needs at least three entries and reads index 2.
    // The level must be 1 or more, or the index would wrap around; `gearView` clamps it before
    // calling.
    if (list == gear.end() || !list->is_array() || list->size() < static_cast<std::size_t>(level)) {
        return nullptr;
    }
    const json& entry = (*list)[static_cast<std::size_t>(level - 1)];
    return entry.is_object() ? &entry : nullptr;
}

std::string iconOf(const std::string& item) {
    // An ingredient's own image wins; other items use their map-item icon.
    return ingredientImage(item).value_or(itemIconPath(kMapItemsFolder, item));
}

void playBeep(World& w) {
    w.ctx.sounds.playSound("beep");
}

std::shared_ptr<BlacksmithWindow> windowForVisit(World& w) {
    // Reusing the live window is what keeps the player's page and character between openings.
    // Making a new one each time would start on the hero's weapon again.
    if (auto win = blacksmithWindowOf(w)) return win;
    auto group = w.layers.blacksmithGroup.lock();
    if (!group) return nullptr;
    auto win = platform::make<BlacksmithWindow>(*group);
    win->debugName = "blacksmithWindow";
    // The world takes no ownership: the window lives on through the group it is made in.
    w.blacksmithWindow = win;
    return win;
}

int pageIndex(GearPage page) {
    // The enum value doubles as tab index and page index, so the order of `GearPage`, of
    // `gearPages()` and of the builders given to `makePages` must agree.
    return static_cast<int>(page);
}

void tabTapped(World& w, int index) {
    auto win = blacksmithWindowOf(w);
    if (!win || index < 0 || index >= static_cast<int>(gearPages().size())) return;
    // The page is stored before the redraw, which reads it to choose both the selected tab and the
    // page to draw.
    win->blacksmithPage = gearPages()[static_cast<std::size_t>(index)].page;
    displayBlacksmithUI(w);
    playBeep(w);
}

void characterTapped(World& w, int index) {
    auto win = blacksmithWindowOf(w);
    if (!win || index < 0 || index >= static_cast<int>(gearOwners().size())) return;
    win->selectedCharacter = gearOwners()[static_cast<std::size_t>(index)].owner;
    displayBlacksmithUI(w);
}

void buildTabs(World& w, BlacksmithWindow& win, double width) {
    std::vector<TabDef> defs;
    for (const GearPageDef& page : gearPages()) {
        // There are two tab positions: a page other than the weapon lands on the armour tab's, so
        // a third page would need its own y.
        const double y = page.page == GearPage::weapon ? kWeaponTabY : kArmorTabY;
        defs.push_back(
            {std::string(page.tabLabel), {width - kTabFromRight, y, kTabWidth, kTabHeight}});
    }
    win.tabs = addTabs(w, win, WindowId::blacksmith, defs, {.labelSize = 8}, tabTapped);
    for (std::size_t i = 0; i < win.tabs.tabs.size(); ++i) {
        if (auto tab = win.tabs.tabs[i].normal.lock()) {
            tab->debugName = "blacksmith" + std::string(gearPages()[i].tabLabel) + "Tab";
        }
    }
    // The tabs are made anew on each full draw, so the selection has to be applied again from the
    // stored page.
    selectTab(win.tabs, pageIndex(win.blacksmithPage));
}

void buildCharacterColumn(World& w, BlacksmithWindow& win) {
    // `characters` has two slots, so a third owner needs a larger array as well as a new row in
    // `gearOwners()`.
    for (std::size_t k = 0; k < gearOwners().size(); ++k) {
        const GearOwnerDef& owner = gearOwners()[k];
        Cell cell =
            addCell(win, {.frame = kFrameImage,
                          .at = {kColumnX, kColumnFirstY + kColumnStep * static_cast<double>(k),
                                 kFrameSize, kFrameSize},
                          .icon = std::string(owner.portrait),
                          .iconSize = kPortraitSize});
        const std::string name =
            owner.owner == GearOwner::hero ? "blacksmithHero" : "blacksmithRobot";
        // Frame and portrait take the same tint: full for the selected character, half on each
        // colour channel for the other.
        const float tint = owner.owner == win.selectedCharacter ? 1.0f : kNotChosen;
        if (auto frame = cell.frame.lock()) {
            frame->debugName = name;
            frame->setFillColor(tint, tint, tint);
        }
        if (auto icon = cell.icon.lock()) {
            icon->debugName = name + "Portrait";
            icon->setFillColor(tint, tint, tint);
        }
        // The index passed along comes back to `characterTapped`, which uses it to look up the
        // owner, so it must be the position in `gearOwners()`.
        onCellTap(w, cell, WindowId::blacksmith, characterTapped, static_cast<int>(k));
        win.characters[k] = cell;
    }
}

// Draws one page from the current record. It is handed to `makePages` through the two small
// wrappers below, whose signature has no room for a character.
void buildPage(World& w, platform::Group& page, GearPage which) {
    auto win = blacksmithWindowOf(w);
    if (!win) return;
    const GearPageDef& def = gearPage(which);
    const GearOwner who = win->pageCharacter;
    // Both `valueWord` and `icon` are indexed by the owner's enum value, so their entries must
    // follow the order of `GearOwner`.
    const auto whoIndex = static_cast<std::size_t>(who);
    const GearView gear = gearView(w, which, who);
    const UpgradeRow* current = upgradeRow(def.table, gear.level);
    // A null `next` means there is no further step, and it turns the level, value and cost texts
    // into their "Max" forms. At level 2 the level line reads "Level 2 -> 3"; at the last level,
    // 6, it reads "Level 6 (Max)".
    const UpgradeRow* next = upgradeRow(def.table, gear.level + 1);
    const double cx = w.centerX, cy = w.centerY;
    const double paneX = cx + kPaneDx, pageX = cx + kPageDx;

    auto coin = platform::newImageRect(page, kCoinIcon, kPurseIcon, kPurseIcon);
    coin->x = cx + kPurseDx;
    coin->y = kTopLineY;
    addText(page, {.text = std::to_string(coins(w)),
                   .x = coin->x + kPurseTextFromIcon,
                   .y = kTopLineY,
                   .size = 9})
        ->debugName = "blacksmithPurse";
    addText(page, {.text = gear.name, .x = paneX, .y = kTopLineY, .size = 10, .color = kTitleColor})
        ->debugName = "blacksmithTitle";

    const std::string level = std::to_string(gear.level);
    addText(page, {.text = next ? "Level " + level + " -> " + std::to_string(next->level)
                                : "Level " + level + " (Max)",
                   .x = paneX,
                   .y = kLevelY,
                   .size = 7})
        ->debugName = "blacksmithLevel";
    const std::string word(def.valueWord[whoIndex]);
    // A level without a table row leaves the value blank instead of dereferencing null.
    const std::string value = current ? std::to_string(current->valueFor(who)) : std::string();
    addText(page, {.text = next ? word + value + " -> " + std::to_string(next->valueFor(who))
                                : word + value + " (Max)",
                   .x = paneX,
                   .y = kValueY,
                   .size = 7})
        ->debugName = "blacksmithValue";

    addText(page, {.text = "Materials Needed",
                   .x = paneX,
                   .y = kMaterialsTitleY,
                   .size = 9,
                   .color = kTitleColor});
    double y = kFirstMaterialY;
    for (std::size_t i = 0; i < gear.materials.size(); ++i, y += kMaterialStep) {
        const auto& [item, need] = gear.materials[i];
        const std::string name = "blacksmithMaterial" + std::to_string(i);
        auto icon = platform::newImageRect(page, iconOf(item), kLineIcon, kLineIcon);
        icon->x = cx + kLineIconDx;
        icon->y = y;
        icon->debugName = name + "Icon";
        // The needed amount comes before the held one: 3 needed with 7 in the inventory reads
        // "3/7".
        addText(page,
                {.text = item + " " + std::to_string(need) + "/" + std::to_string(held(w, item)),
                 .x = cx + kLineTextDx,
                 .y = y,
                 .size = 7,
                 .align = platform::TextAlign::Left})
            ->debugName = name;
    }
    const double costY = kCostY + kMaterialStep * static_cast<double>(gear.materials.size());
    auto costIcon = platform::newImageRect(page, kCoinIcon, kLineIcon, kLineIcon);
    costIcon->x = cx + kLineIconDx;
    costIcon->y = costY;
    // Same order as the materials, price first and purse second.
    addText(page, {.text = "Coin " + (next ? std::to_string(next->cost) : std::string("Max")) +
                           "/" + std::to_string(coins(w)),
                   .x = cx + kCostTextDx,
                   .y = costY,
                   .size = 7})
        ->debugName = "blacksmithCost";

    // The beep belongs to the press and the upgrade to the release. The label starts green with
    // every page drawn, so the red set by a refusal lasts until the next redraw.
    auto upgrade = addPressButton(
        w, page, WindowId::blacksmith,
        {.at = {pageX, kUpgradeY, kUpgradeWidth, kUpgradeHeight},
         .label = "Upgrade",
         .labelSize = 9,
         .labelColor = kUpgradeGreen},
        playBeep, which == GearPage::weapon ? onWeaponUpgradeTouch : onArmorUpgradeTouch);
    upgrade->debugName = "blacksmithUpgrade";
    // Kept so that `pressUpgrade` can recolour the label; each page drawn replaces the reference
    // with its own button.
    win->upgradeButton = upgrade;

    Cell item = addCell(page, {.frame = kFrameImage,
                               .at = {pageX, cy + kItemDy, kFrameSize, kFrameSize},
                               .icon = std::string(def.icon[whoIndex]),
                               .iconSize = kItemIcon});
    if (auto icon = item.icon.lock()) {
        icon->alpha = kItemIconAlpha;
        icon->debugName = "blacksmithItem";
    }
}

void weaponPage(World& w, platform::Group& page) {
    buildPage(w, page, GearPage::weapon);
}

void armorPage(World& w, platform::Group& page) {
    buildPage(w, page, GearPage::armor);
}

void displayPage(World& w, GearPage page, GearOwner who) {
    auto win = blacksmithWindowOf(w);
    if (!win) return;
    // Must come before `showPage`: the builder reads the character from here, and the reverse
    // order would draw the previous character's gear.
    win->pageCharacter = who;
    showPage(w, win->pages, pageIndex(page));
}

void pressUpgrade(World& w, GearPage page) {
    auto win = blacksmithWindowOf(w);
    if (!win) return;
    const GearOwner who = win->pageCharacter;
    const GearPageDef& def = gearPage(page);
    // Read ahead of the attempt for the coin refusal's message, which names the cost of the step
    // from this level.
    const int levelBefore = gearView(w, page, who).level;
    switch (upgradeGear(w, page, who)) {
        case UpgradeOutcome::upgraded: {
            // Read again because the upgrade has just changed the record; `levelBefore` is out of
            // date here.
            const int level = gearView(w, page, who).level;
            const UpgradeRow* row = upgradeRow(def.table, level);
            platform::log(gearOwner(who).key, " ", def.record, " ", def.valueKey, ": ",
                          row ? row->valueFor(who) : 0, ", level: ", level);
            // Redraws the page alone. Tabs and portraits do not depend on the level, so they stay
            // as they are.
            displayPage(w, page, who);
            w.ctx.sounds.playSound("anvil");
            // Returning here skips the "bleep" after the switch, which the refusals reach by
            // `break`.
            return;
        }
        case UpgradeOutcome::atMaxLevel:
            platform::log(def.gearWord, " is already at maximum level!");
            break;
        case UpgradeOutcome::notEnoughIngredients:
            if (auto button = win->upgradeButton.lock()) setButtonLabelColor(*button, kUpgradeRed);
            platform::log("Not enough ingredients!");
            break;
        case UpgradeOutcome::notEnoughCoin: {
            const UpgradeRow* next = upgradeRow(def.table, levelBefore + 1);
            platform::log("Not enough coin! Need: ", next ? next->cost : 0);
            break;
        }
    }
    w.ctx.sounds.playSound("bleep");
}

}  // namespace

std::shared_ptr<BlacksmithWindow> blacksmithWindowOf(const World& w) {
    auto win = w.blacksmithWindow.lock();
    // A strong reference elsewhere can keep a removed window alive, so a successful lock is not
    // enough; callers treat a removed window as none.
    return win && !win->isRemoved() ? win : nullptr;
}

// Name, level and materials are mended one by one, so a damaged field does not cost the others.
// The result holds copies, and later writes to the record leave it unchanged.
GearView gearView(const World& w, GearPage page, GearOwner who) {
    const GearPageDef& def = gearPage(page);
    const GearOwnerDef& owner = gearOwner(who);
    const json& fallback = defaultGear(def, owner);
    const json& gear = gearRecord(w, def, owner);
    GearView view;
    auto name = gear.find("name");
    view.name = name != gear.end() && name->is_string() ? name->get<std::string>()
                                                        : fallback.at("name").get<std::string>();
    auto level = gear.find("level");
    const int saved = level != gear.end() ? wholeNumber(*level, kFirstGearLevel) : kFirstGearLevel;
    // A saved 9 becomes 6 and a saved 0 becomes 1, which keeps later list and table lookups in
    // range.
    view.level = std::clamp(saved, kFirstGearLevel, kLastGearLevel);
    if (view.level == kLastGearLevel) return view;
    const json* ingredients = ingredientsFor(gear, view.level);
    // The fallback covers this step only: at level 3, a saved list with two entries takes its
    // materials from the new game's third entry.
    if (!ingredients) ingredients = ingredientsFor(fallback, view.level);
    if (!ingredients) return view;
    // The json object iterates in key order, so materials are listed alphabetically and not as
    // written in the file. An empty entry is still usable and asks for nothing.
    for (const auto& [item, quantity] : ingredients->items()) {
        // A quantity below 0 would hand materials over instead of taking them.
        view.materials.emplace_back(item, std::max(0, wholeNumber(quantity)));
    }
    return view;
}

// All refusals are decided before the first write, which is what leaves the record untouched when
// one is returned. Materials are tested before coins, so a player short of both is told about the
// materials.
UpgradeOutcome upgradeGear(World& w, GearPage page, GearOwner who) {
    const GearPageDef& def = gearPage(page);
    const GearOwnerDef& owner = gearOwner(who);
    const GearView gear = gearView(w, page, who);
    if (gear.level >= kLastGearLevel) return UpgradeOutcome::atMaxLevel;
    // With no materials listed this is true, and the step costs coins alone.
    const bool enough = std::all_of(gear.materials.begin(), gear.materials.end(),
                                    [&w](const auto& m) { return held(w, m.first) >= m.second; });
    if (!enough) return UpgradeOutcome::notEnoughIngredients;
    const UpgradeRow* next = upgradeRow(def.table, gear.level + 1);
    if (!next) return UpgradeOutcome::atMaxLevel;
    const int purse = coins(w);
    // A purse equal to the cost is enough: 100 coins against a cost of 100 leaves 0.
    if (next->cost > purse) return UpgradeOutcome::notEnoughCoin;

    GameData& record = w.gameData;
    for (const auto& [item, need] : gear.materials) {
        // An item needed 0 times is skipped, so no count is written for it. With 7 held and 3
        // needed, 4 is stored.
        if (need > 0) record.set("inventory", item, held(w, item) - need);
    }
    record.set("hero", "coin", purse - next->cost);
    json& saved = record.section(owner.key)[std::string(def.record)];
    // Indexing creates a null entry when the gear is absent. The whole default is copied in first,
    // so the name and ingredient lists exist before the new level and value go over them.
    if (!saved.is_object()) saved = defaultGear(def, owner);
    saved["level"] = next->level;
    saved[std::string(def.valueKey)] = next->valueFor(who);
    // Saved once, after both payment and gear are written, so the file cannot hold one without the
    // other from this step.
    saveWorld(w);
    return UpgradeOutcome::upgraded;
}

void speakToBlacksmith(World& w) {
    // The close comes before the check on leaving the scene, so an open window can still be shut
    // then. The beep depends on `closeWindow` reporting that it closed.
    if (windowOpen(w, WindowId::blacksmith)) {
        if (closeWindow(w, WindowId::blacksmith)) playBeep(w);
        return;
    }
    if (w.ctx.app.leavingStage) {
        platform::log("The blacksmith window stays shut: the scene is being left");
        return;
    }
    auto group = w.layers.blacksmithGroup.lock();
    auto win = windowForVisit(w);
    if (!group || !win) {
        // Nothing would lead on from a world the talk left paused.
        resumeGame(w);
        return;
    }
    // Drawn before it is opened, so the purse and counts are those of this visit and not of the
    // last draw.
    displayBlacksmithUI(w);
    if (openWindow(w, WindowId::blacksmith, group.get())) platform::log("blacksmith ui");
}

void displayBlacksmithUI(World& w) {
    auto win = blacksmithWindowOf(w);
    if (!win) return;
    // Removes the earlier drawing but not the window's own fields, so the chosen page and
    // character survive the rebuild.
    clearWindow(*win);
    const double cx = w.centerX, cy = w.centerY, width = 2 * cx;
    // The panels go in first because later children are drawn over earlier ones; the tabs,
    // portraits and page must lie on top.
    addPanel(*win, {.image = "Background/360by200.png", .at = {cx, cy, 360, 200}, .alpha = 0.8});
    addCloseImage(w, *win, WindowId::blacksmith, {width - kCloseFromRight, kCloseY, 50, 28},
                  speakToBlacksmith)
        ->debugName = "blacksmithClose";
    addPanel(*win, {.image = "Background/100by160.png",
                    .at = {cx + kPageDx, cy, kPageWidth, kPageHeight}});
    addPanel(*win, {.image = "Background/120by80.png",
                    .at = {cx + kPaneDx, cy + kUpperPaneDy, kPaneWidth, kUpperPaneHeight}});
    addPanel(*win, {.image = "Background/120by80.png",
                    .at = {cx + kPaneDx, cy + kLowerPaneDy, kPaneWidth, kLowerPaneHeight}});
    auto anvil = platform::newImageRect(*win, "Background/anvil.png", kAnvilWidth, kAnvilHeight);
    anvil->x = cx + kPageDx;
    anvil->y = kAnvilY;
    buildTabs(w, *win, width);
    buildCharacterColumn(w, *win);
    // The page holder has to exist before either display call below, since both show their page
    // through it.
    win->pages = makePages(*win, {weaponPage, armorPage});
    if (win->blacksmithPage == GearPage::weapon) {
        displayWeaponUpgrade(w, win->selectedCharacter);
    } else {
        displayArmorUpgrade(w, win->selectedCharacter);
    }
}

void displayWeaponUpgrade(World& w, GearOwner who) {
    displayPage(w, GearPage::weapon, who);
}

void displayArmorUpgrade(World& w, GearOwner who) {
    displayPage(w, GearPage::armor, who);
}

void onWeaponUpgradeTouch(World& w) {
    pressUpgrade(w, GearPage::weapon);
}

void onArmorUpgradeTouch(World& w) {
    pressUpgrade(w, GearPage::armor);
}

}  // namespace game
