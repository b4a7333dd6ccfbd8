/*
 * Builds the HUD from one table of buttons and places the action buttons around the attack button
 * by a second one. `buildHud` creates everything and leaves weak references in the world state,
 * through which the later functions look the buttons up and skip those that are gone. Showing and
 * placing are separate steps: the action buttons are made visible together, but one whose ability
 * is not owned is passed over by the layout and stays where it was, at first below the screen.
 * `actionButtonShown` therefore tests both visibility and ownership. `whichButton` records which
 * set of buttons is wanted and is read again when a pop ends.
 */
#include "game/world/hud_buttons.hpp"

#include <array>
#include <string>

#include "game/combat/action_hooks.hpp"
#include "game/services/handovers.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/talk.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/story.hpp"
#include "game/world/hero.hpp"
#include "game/world/hud_button.hpp"
#include "game/world/inventory_view.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using ButtonRef = std::weak_ptr<HudButton> WorldState::*;

// A HUD button. Its place at creation is measured from the screen's right and bottom edges.
struct ButtonRow {
    // Names the `WorldState` member that holds the button, and is also the key by which rows of
    // different tables are matched.
    ButtonRef ref;
    double size;
    const char* normal;
    const char* pressed;
    void (*handler)(const platform::ButtonEvent&);
    // Added to `screenRight` and `screenBottom`: negative values lie inside the screen, a positive
    // `homeY` lies below it.
    double homeX, homeY;
};

// Where the layout has not placed a button yet, it waits below the screen.
constexpr double kParkedX = -102, kParkedY = 200;

// In drawing order: later buttons lie on top.
constexpr std::array<ButtonRow, 9> kButtons = {{
    {&WorldState::attackButton, 49, "Background/attackButton1.png", "Background/attackButton2.png",
     onAttackButton, kParkedX, kParkedY},
    {&WorldState::dodgeButton, 33, "Background/dodgeButton1.png", "Background/dodgeButton2.png",
     onDodgeButton, kParkedX, kParkedY},
    {&WorldState::shootButton, 35, "Background/shootButton1.png", "Background/shootButton2.png",
     onLaserButton, kParkedX, kParkedY},
    {&WorldState::freezeButton, 35, "Background/freezeButton1.png", "Background/freezeButton2.png",
     onFreezeButton, -137, kParkedY},
    {&WorldState::scorpionButton, 35, "Background/hookButton1.png", "Background/hookButton2.png",
     onHookButton, -137, kParkedY},
    {&WorldState::potionButton, 33, "Background/healButton1.png", "Background/healButton2.png",
     onPotionButton, kParkedX, kParkedY},
    {&WorldState::scanButton, 35, "Background/scanButton1.png", "Background/scanButton2.png",
     onScanButton, kParkedX, kParkedY},
    {&WorldState::bombButton, 32, "Background/bombButton2.png", "Background/bombButton3.png",
     onBombButton, kParkedX, kParkedY},
    {&WorldState::talkButton, 44, "Background/talkButton.png", "Background/talkButton2.png",
     onTalkButtonTap, -80, -60},
}};

// The action layout around the attack button; a button with an ability only while it is owned.
struct LayoutRow {
    ButtonRef ref;
    // Offset from the attack button. That one sits 56 above the bottom edge, so the dodge button's
    // `dy` of 33 puts it 23 above the edge.
    double dx, dy;
    // Key in the `ability` section of the game data; null places the button unconditionally.
    const char* ability = nullptr;
};
constexpr double kAttackX = -78, kAttackY = -56;
// The attack button has no row here, because `applyLayout` sets it directly as the anchor of the
// others.
constexpr std::array<LayoutRow, 7> kLayout = {{
    {&WorldState::dodgeButton, -35, 33},
    {&WorldState::potionButton, 40, -30},
    {&WorldState::scanButton, 20, -67},
    {&WorldState::shootButton, -17, -48},
    {&WorldState::bombButton, 33, 33, "bomb"},
    {&WorldState::freezeButton, -46, -18, "freeze"},
    {&WorldState::scorpionButton, -72, 16, "hook"},
}};

// The eight action buttons, in the order they pop in.
constexpr std::array<ButtonRef, 8> kActionButtons = {
    &WorldState::attackButton, &WorldState::dodgeButton, &WorldState::shootButton,
    &WorldState::potionButton, &WorldState::scanButton,  &WorldState::scorpionButton,
    &WorldState::freezeButton, &WorldState::bombButton,
};

void setVisible(const platform::ObjRef& ref, bool on) {
    if (auto p = ref.lock()) p->isVisible = on;
}

void showActionButtons(WorldState& w) {
    for (ButtonRef ref : kActionButtons) {
        if (auto b = (w.*ref).lock()) b->isVisible = true;
    }
}

// Returns null for the attack and talk buttons, which have no row; the caller takes that as "no
// ability needed".
const LayoutRow* layoutRowOf(ButtonRef ref) {
    for (const LayoutRow& row : kLayout) {
        if (row.ref == ref) return &row;
    }
    return nullptr;
}

// The flag is read anew on each call, so a newly gained ability counts at the next layout without
// rebuilding the button.
bool placedByLayout(const WorldState& w, const LayoutRow& row) {
    return !row.ability || w.gameData.flag("ability", row.ability);
}

// Works from the current screen edges. With `screenRight` 480 and `screenBottom` 320 the attack
// button goes to (402, 264) and the dodge button to (367, 297).
void applyLayout(WorldState& w) {
    const double ax = w.screenRight + kAttackX, ay = w.screenBottom + kAttackY;
    if (auto attack = w.attackButton.lock()) {
        attack->x = ax;
        attack->y = ay;
    }
    for (const LayoutRow& row : kLayout) {
        auto b = (w.*row.ref).lock();
        if (!b || !placedByLayout(w, row)) continue;
        b->x = ax + row.dx;
        b->y = ay + row.dy;
    }
}

platform::ButtonOptions buttonOptions(const WorldState& w, const ButtonRow& row) {
    return {.defaultFile = row.normal,
            .overFile = row.pressed,
            .width = row.size,
            .height = row.size,
            .x = w.screenRight + row.homeX,
            .y = w.screenBottom + row.homeY,
            .onEvent = row.handler};
}

// The hero's potions on the button's bottom-right corner.
void labelPotions(platform::ButtonOptions& o) {
    // Read once, while the button is being made; without a hero the label starts at 0.
    auto hero = worldHero();
    o.label = std::to_string(hero ? hero->potionCapacity : 0);
    o.fontSize = 12;
    o.labelAlign = platform::TextAlign::Right;
    o.labelXOffset = 6;
    o.labelYOffset = 6;
    o.labelColorDefault = {0.9f, 0.9f, 0.9f, 1};
    o.labelColorOver = {1, 1, 1, 0.9f};
}

void makeJoystickImages(WorldState& w, platform::Group& ui) {
    const double x = w.screenLeft + 80, y = w.centerY + 50;
    auto base = platform::newImageRect(ui, "Background/dPad4.png", 66, 66);
    base->setFillColor(0.5f, 0.5f, 0.5f);
    base->alpha = 0.6;
    // Created after the base in the same group, so that the knob is drawn on top of it.
    auto knob = platform::newImageRect(ui, "Background/dPad2.png", 48, 48);
    knob->alpha = 0.6;
    for (const auto& p : {std::shared_ptr<platform::Image>(base), knob}) {
        p->x = x;
        p->y = y;
    }
    base->debugName = "joystickBase";
    knob->debugName = "joystickKnob";
    w.joystickBase = base;
    w.joystickKnob = knob;
}

void makeButtons(WorldState& w, platform::Group& ui) {
    for (const ButtonRow& row : kButtons) {
        platform::ButtonOptions o = buttonOptions(w, row);
        // The label has to be in the options before they are moved into the new button below.
        if (row.ref == &WorldState::potionButton) labelPotions(o);
        auto b = platform::newButton<HudButton>(ui, std::move(o));
        b->alpha = 0.6;
        // The world's reference is weak and `b` ends with this pass of the loop, so it is the
        // group that keeps the button alive.
        w.*row.ref = b;
    }
    if (auto talk = w.talkButton.lock()) {
        // This mark lets `worldBounceButtons` recognise the button and hide it when a pop ends
        // under "heroButtons".
        talk->talk = true;
        talk->isVisible = false;
    }
}

void makeObjectiveMarker(WorldState& w, platform::Group& top) {
    auto marker = platform::newImageRect(top, "Background/Maps/destination.png", 4, 4);
    marker->x = w.screenRight;
    marker->y = w.screenTop - 50;
    marker->debugName = "destinationMini";
    w.destinationMini = marker;
}

}  // namespace

// Needs an existing world. The menu and the inventory items are made even when a display group is
// missing; only the images and buttons depend on the groups.
void buildHud() {
    WorldState& w = *world();
    w.inGameMenu = createMenu();
    w.inGameMenu->setItemGrid(5, 8);
    buildInventoryItems(w);
    platform::Group* ui = worldGroup(&WorldState::uiGroup);
    platform::Group* top = worldGroup(&WorldState::ui2Group);
    if (!ui || !top) return;
    makeJoystickImages(w, *ui);
    makeButtons(w, *ui);
    makeObjectiveMarker(w, *top);
}

void initialHeroCallButtonsMap() {
    WorldState* w = world();
    if (!w) return;
    showActionButtons(*w);
    if (auto talk = w->talkButton.lock()) talk->isVisible = false;
    applyLayout(*w);
}

void heroCallButtonsMap() {
    WorldState* w = world();
    if (!w) return;
    if (campfireButtonsShown()) hideRestOrTeleport();
    // Set before the new pops start: a talk or campfire button still in `worldBounceButtons` reads
    // this value at its end and is hidden.
    w->whichButton = "heroButtons";
    showActionButtons(*w);
    setVisible(w->miniMap, true);
    setVisible(w->destinationMini, true);
    applyLayout(*w);
    for (ButtonRef ref : kActionButtons) {
        if (auto b = (w->*ref).lock()) bounceButtons(*b);
    }
    audioManager().playSound("beep");
}

// Goes through `kButtons` and not `kActionButtons`, so that the talk button is included. Only
// visibility changes; the places are kept.
void heroResetButtonsMap() {
    WorldState* w = world();
    if (!w) return;
    for (const ButtonRow& row : kButtons) {
        if (auto b = (w->*row.ref).lock()) b->isVisible = false;
    }
}

bool actionButtonShown(ButtonRef button) {
    WorldState* w = world();
    if (!w) return false;
    auto b = (w->*button).lock();
    if (!b || b->isRemoved() || !b->isVisible) return false;
    const LayoutRow* row = layoutRowOf(button);
    // Without the "bomb" ability, for instance, the bomb button may be visible below the screen,
    // yet the answer here is false.
    return !row || placedByLayout(*w, *row);
}

void worldBounceButtons(platform::DisplayObject& button) {
    // Starts from a fixed scale, whatever an earlier pop had reached.
    button.xScale = button.yScale = 0.7;
    platform::Tween pop;
    pop.xScale = pop.yScale = 1.2;
    pop.time = 85;
    // Held weakly, as the button may be removed during the 85 ms; then nothing is left to do.
    pop.onComplete = [ref = button.weak_from_this()] {
        auto b = ref.lock();
        if (!platform::alive(b)) return;
        b->xScale = b->yScale = 1;
        WorldState* w = world();
        // Stays true without a world, in every other mode, and for an object that is not a
        // `HudButton`.
        bool shown = true;
        if (w && w->whichButton == "heroButtons") {
            auto* hud = dynamic_cast<HudButton*>(b.get());
            shown = !(hud && (hud->talk || hud->rest));
        }
        b->isVisible = shown;
    };
    platform::transitions().to(button, std::move(pop));
}

}  // namespace game
