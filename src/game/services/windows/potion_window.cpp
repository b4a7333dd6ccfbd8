/*
 * Runs the potion-crafting window: the player picks a herb, sees what it costs beside what is
 * held, and turns one vial and some herbs into a potion. The chosen herb, the cells and the pulse
 * handle live on the PotionWindow object, which the functions find again through World, so they do
 * nothing once it has been removed. Picking a herb or opening the window leads to
 * updateCraftButton, which redraws texts and look from the record; a press checks the same
 * conditions again before it spends anything. createPotionCrafterUI has to run first, because the
 * other functions work on the window it registers.
 */
#include "game/services/windows/potion_window.hpp"

#include <algorithm>
#include <array>

#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/ingredient_images.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/time/easing.hpp"

namespace game {
namespace {

// A herb's position here is both its row in the picker and the index its tap hands to pickHerb, so
// reordering the rows keeps the two in step.
constexpr std::array<HerbNeed, 3> kHerbNeeds = {{
    {"flower", 2},
    {"leaf", 3},
    {"chili", 1},
}};

constexpr int kDefaultPotionCap = 3;
constexpr double kSlot = 34, kIcon = 17;
constexpr double kIconUp = 3.4, kTextDown = 10.2;
constexpr double kPanelFromRight = 150, kPanelBelowCentre = 20;
constexpr double kPulseMs = 400;
constexpr float kGrey = 0.5f;

// Picker: a column over the herb slot.
constexpr double kPickerCell = 24, kPickerIcon = 16;
constexpr double kPickerFirstUp = 54, kPickerStep = 30, kPickerBackdropUp = 24;

// The campfire holds only a weak reference, and an object taken off the display can still be alive
// through another owner, so both conditions are tested before the window is used.
std::shared_ptr<PotionWindow> windowOf(const World& w) {
    auto win = w.campfire.potionWindow.lock();
    return win && !win->isRemoved() ? win : nullptr;
}

// A count of the record, as a hand-edited file may not hold it: never below 0, whole.
int held(const World& w, std::string_view key) {
    return std::max(0, w.gameData.itemCount(key));
}

int potionCap(const World& w) {
    return w.gameData.integer("extra", "potionMaxCapacity", kDefaultPotionCap);
}

// An unlisted herb gives 0, which any held count would satisfy. The chosen herb is therefore only
// ever taken from kHerbNeeds or left at its default, "flower".
int needOf(std::string_view herb) {
    auto row = std::find_if(kHerbNeeds.begin(), kHerbNeeds.end(),
                            [herb](const HerbNeed& n) { return n.herb == herb; });
    return row == kHerbNeeds.end() ? 0 : row->need;
}

std::string iconOf(std::string_view key) {
    return ingredientImage(key).value_or(std::string("Background/26by26.png"));
}

// Despite its name, potionCapacity is the number of potions the hero carries now; the limit is
// potionCap. Without a hero the count is 0.
int potionsCarried(const World& w) {
    auto hero = w.hero();
    return hero ? hero->potionCapacity : 0;
}

// With leaf chosen and 5 held, the herb cell reads "leaf" over "3/5": need first, then stock. The
// icon is set here too, so a new pick changes picture and numbers together.
void refreshTexts(World& w, PotionWindow& win) {
    setCellText(win.vial, "Vial\n1/" + std::to_string(held(w, "vial")));
    setCellText(win.herb, win.chosenHerb + "\n" + std::to_string(needOf(win.chosenHerb)) + "/" +
                              std::to_string(held(w, win.chosenHerb)));
    setCellText(win.potion, "Potion\n" + std::to_string(potionsCarried(w)));
    setCellIcon(win.herb, iconOf(win.chosenHerb));
}

// The flag is stored before the button is looked up, so it is right even when the button is gone.
// Grey is a tint of 0.5 on each channel and does not disable the button.
void setLook(PotionWindow& win, bool ready, const char* label) {
    win.craftLooksReady = ready;
    auto button = win.craftButton.lock();
    if (!button) return;
    button->setLabel(label);
    const float t = ready ? 1.0f : kGrey;
    tintButton(*button, t, t, t);
}

void playBeep(World& w) {
    w.ctx.sounds.playSound("beep");
}

void craftReleased(World& w) {
    pressCraftPotion(w);
}

// Each tween, on completion, starts the opposite one, so the slot swings between 1.1 and 0.95 in
// steps of 400 ms. The window is looked up afresh at each step, which ends the chain once it is
// gone, and the handle is replaced each time so that win->pulse names the tween now running.
void pulseStep(World& w, bool growing) {
    auto win = windowOf(w);
    auto slot = win ? win->herb.frame.lock() : nullptr;
    if (!slot) return;
    platform::Tween t;
    t.xScale = t.yScale = growing ? 1.1 : 0.95;
    t.time = kPulseMs;
    t.easing = platform::easing::inOutQuad;
    t.onComplete = whileVisiting(w, [growing](World& w) { pulseStep(w, !growing); });
    win->pulse = platform::transitions().to(*slot, std::move(t));
}

void removePicker(PotionWindow& win) {
    if (auto picker = win.picker.lock()) picker->removeSelf();
    win.picker.reset();
}

// The choice is stored before the redraw, since the texts, the icon and the craft check read
// chosenHerb. An index outside the table changes nothing.
void pickHerb(World& w, int index) {
    auto win = windowOf(w);
    if (!win || index < 0 || index >= static_cast<int>(kHerbNeeds.size())) return;
    win->chosenHerb = std::string(kHerbNeeds[index].herb);
    removePicker(*win);
    refreshTexts(w, *win);
    updateCraftButton(w);
}

void herbSlotTapped(World& w, int) {
    showHerbPicker(w);
}

// The vial cell has nothing to choose, but it still gets a listener, so a tap on it is consumed
// there like one on the herb cell.
void vialSlotTapped(World&, int) {}

// The text starts as a single space because addCell makes no text object for an empty string, and
// refreshTexts would then have nothing to write into.
Cell slot(PotionWindow& win, const char* frame, double x, double y, std::string icon) {
    return addCell(win, {.frame = frame,
                         .at = {x, y, kSlot, kSlot},
                         .frameAlpha = 0.9,
                         .icon = std::move(icon),
                         .iconSize = kIcon,
                         .iconDy = -kIconUp,
                         .text = " ",
                         .textSize = 6,
                         .textDy = kTextDown});
}

}  // namespace

std::span<const HerbNeed> herbNeeds() {
    return kHerbNeeds;
}

// With no window the herb tested is "flower". With leaf chosen, 1 vial, 3 leaves, 2 potions and a
// cap of 3 the answer is yes; with 2 leaves or 3 potions it is no.
bool canCraftPotion(const World& w) {
    auto win = windowOf(w);
    const std::string herb = win ? win->chosenHerb : std::string("flower");
    return held(w, "vial") >= 1 && held(w, herb) >= needOf(herb) &&
           potionsCarried(w) < potionCap(w);
}

std::shared_ptr<PotionWindow> createPotionCrafterUI(World& w) {
    auto group = w.layers.potionGroup.lock();
    if (!group) return nullptr;
    auto win = platform::make<PotionWindow>(*group);
    win->debugName = "potionWindow";
    // Registered before the cells are filled, because updateCraftButton below finds the window
    // through this reference and would otherwise return without setting the look.
    w.campfire.potionWindow = win;
    const double px = w.screenRight - kPanelFromRight, py = w.centerY + kPanelBelowCentre;
    addPanel(*win, {.image = "Background/100by160.png", .at = {px, py, 100, 150}, .alpha = 0.9});
    win->vial = slot(*win, "Background/26by26Dark.png", px - 20, py - 45, iconOf("vial"));
    addText(*win, {.text = "+", .x = px, .y = py - 45, .size = 10});
    win->herb = slot(*win, "Background/26by26.png", px + 20, py - 45, iconOf(win->chosenHerb));
    win->potion = slot(*win, "Background/26by26Dark.png", px, py, "Background/healButton.png");
    onCellTap(w, win->vial, WindowId::potions, vialSlotTapped, 0);
    onCellTap(w, win->herb, WindowId::potions, herbSlotTapped, 0);
    auto craft = addPressButton(w, *win, WindowId::potions,
                                {.at = {px, py + 45, 60, 30},
                                 .label = "Craft",
                                 .labelSize = 10,
                                 .labelColor = {0, 0.8f, 0, 1}},
                                playBeep, craftReleased);
    craft->debugName = "potionCraftButton";
    win->craftButton = craft;
    refreshTexts(w, *win);
    updateCraftButton(w);
    return win;
}

void openPotionCrafter(World& w) {
    if (w.campfire.departing) return;
    // Nothing below runs when openWindow declines, so a refused opening leaves the pulse and the
    // campfire's buttons as they were.
    if (!openWindow(w, WindowId::potions, w.layers.potionGroup.lock().get())) return;
    if (auto close = w.campfire.teleportCloseButton.lock()) close->isVisible = true;
    // The counts may have changed since the window was built, so they are read again on opening.
    updateCraftButton(w);
    startHeartbeat(w);
    for (const auto* ref :
         {&w.campfire.teleportButton, &w.campfire.restButton, &w.campfire.craftPotionButton}) {
        if (auto b = ref->lock()) b->isVisible = false;
    }
}

void updateCraftButton(World& w) {
    auto win = windowOf(w);
    if (!win) return;
    refreshTexts(w, *win);
    setLook(*win, canCraftPotion(w), "Craft");
}

void startHeartbeat(World& w) {
    auto win = windowOf(w);
    if (!win) return;
    // Without this cancel two chains would scale the same slot, and the handle could name only one
    // of them.
    if (win->pulse) platform::transitions().cancel(win->pulse);
    pulseStep(w, true);
}

void stopHeartbeat(World& w) {
    auto win = windowOf(w);
    if (!win || !win->pulse || !platform::transitions().isActive(win->pulse)) return;
    platform::transitions().cancel(win->pulse);
    win->pulse = {};
    // A cancelled tween can leave the slot anywhere between its two sizes, so the scale is put
    // back by hand.
    if (auto slot = win->herb.frame.lock()) slot->xScale = slot->yScale = 1;
    platform::log("heart beat stopped");
}

void showHerbPicker(World& w) {
    auto win = windowOf(w);
    auto herbSlot = win ? win->herb.frame.lock() : nullptr;
    if (!herbSlot) return;
    // A second tap on the herb slot replaces the open picker instead of stacking another on it.
    removePicker(*win);
    auto picker = platform::newGroup(*win);
    picker->debugName = "herbPicker";
    win->picker = picker;
    // Everything is placed from the slot's centre: the cells lie at -54, -24 and +6 from it
    // vertically, and the backdrop, 102 high, is centred at -24, level with the middle cell.
    const double sx = herbSlot->x, sy = herbSlot->y;
    auto backdrop = platform::newImageRect(*picker, "Background/40by100.png", kSlot * 1.2,
                                           kSlot * static_cast<double>(kHerbNeeds.size()));
    backdrop->x = sx;
    backdrop->y = sy - kPickerBackdropUp;
    backdrop->addTapListener(whileVisiting(w, [](World& w, const platform::TapEvent&) {
        if (auto win = windowOf(w); win && windowOnTop(w, WindowId::potions)) removePicker(*win);
        return true;
    }));
    for (std::size_t k = 0; k < kHerbNeeds.size(); ++k) {
        const std::string_view herb = kHerbNeeds[k].herb;
        Cell cell = addCell(
            *picker, {.frame = "Background/26by26.png",
                      .at = {sx, sy - kPickerFirstUp + kPickerStep * k, kPickerCell, kPickerCell},
                      .frameAlpha = 0.9,
                      .icon = iconOf(herb),
                      .iconSize = kPickerIcon,
                      .text = std::to_string(held(w, herb)),
                      .textSize = 6,
                      .textDx = 8,
                      .textDy = 5});
        if (auto frame = cell.frame.lock()) frame->setFillColor(0.7f, 0.7f, 0.7f);
        onCellTap(w, cell, WindowId::potions, pickHerb, static_cast<int>(k));
    }
}

// The cap is tested first, so a full hero sees "Max" even when materials are short too. The herb
// and vial counts are checked before the subtraction and cannot go below 0: 1 vial and 5 leaves
// become 0 and 2.
void pressCraftPotion(World& w) {
    auto win = windowOf(w);
    auto hero = w.hero();
    if (!win || !hero) return;
    if (hero->potionCapacity >= potionCap(w)) {
        setLook(*win, false, "Max");
        w.ctx.sounds.playSound("bleep");
    } else if (canCraftPotion(w)) {
        setLook(*win, true, "Craft");
        w.ctx.sounds.playSound("heal");
        GameData& record = w.gameData;
        record.set("inventory", "vial", held(w, "vial") - 1);
        record.set("inventory", win->chosenHerb,
                   held(w, win->chosenHerb) - needOf(win->chosenHerb));
        hero->potionCapacity += 1;
        // Saved with the potion it made: no later save can hold the spent herbs and vial
        // without it.
        record.set("extra", "potionCapacity", hero->potionCapacity);
        saveWorld(w);
    } else {
        setLook(*win, false, "Craft");
        w.ctx.sounds.playSound("bleep");
    }
    refreshTexts(w, *win);
    if (auto button = w.hud.potionButton.lock()) {
        button->setLabel(std::to_string(hero->potionCapacity));
    }
}

}  // namespace game
