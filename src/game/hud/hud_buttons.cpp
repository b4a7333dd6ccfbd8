/*
 * Builds the on-screen buttons, the joystick images and the objective marker, then shows, hides,
 * places and animates them. Most steps walk the rows of hudActions() and lock the weak references
 * in `w.hud`, skipping a button that is gone. buildHud has to run first because it fills those
 * references; the layout functions only move and show what exists. Being visible and being placed
 * are separate states, so actionButtonShown checks both.
 */
#include "game/hud/hud_buttons.hpp"

#include <functional>
#include <string>

#include "game/hero/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// The layout's anchor: the attack button's place, from the screen's right and bottom.
constexpr double kAttackX = -78, kAttackY = -56;

std::shared_ptr<HudButton> buttonOf(const World& w, const HudAction& a) {
    return (w.hud.*a.ref).lock();
}

void setVisible(const platform::ObjRef& ref, bool on) {
    if (auto p = ref.lock()) p->isVisible = on;
}

void showActionButtons(World& w) {
    for (const HudAction& a : hudActions()) {
        if (a.talk) continue;
        if (auto b = buttonOf(w, a)) b->isVisible = true;
    }
}

// A row that names no ability always passes; the bomb's row passes only once the "bomb" flag is
// set in the game data.
bool placedByLayout(const World& w, const HudAction& a) {
    return !a.ability || w.gameData.flag("ability", a.ability);
}

// With the anchor at -78, -56, dodge's offset of -35, 33 puts it 113 left of the right edge and 23
// above the bottom. Skipped rows keep their position, so a newly gained ability's button moves
// into place at the next call.
void applyLayout(World& w) {
    const double ax = w.screenRight + kAttackX, ay = w.screenBottom + kAttackY;
    for (const HudAction& a : hudActions()) {
        auto b = buttonOf(w, a);
        if (!b || !a.layout || !placedByLayout(w, a)) continue;
        b->x = ax + a.layout->dx;
        b->y = ay + a.layout->dy;
    }
}

}  // namespace

// Covers the rows applyLayout skips for want of an ability. Positions are absolute, so they have
// to be worked out again once the screen's edges have moved.
void parkUnplacedButtons(World& w) {
    for (const HudAction& a : hudActions()) {
        auto b = buttonOf(w, a);
        if (!b || !a.layout || placedByLayout(w, a)) continue;
        b->x = w.screenRight + a.homeX;
        b->y = w.screenBottom + a.homeY;
    }
}

namespace {

// Stands in for a missing handler, so that whileVisiting is given a callable one.
void pressNothing(World&, const platform::ButtonEvent&) {}

platform::ButtonOptions buttonOptions(World& w, const HudAction& a, ButtonHandler handler) {
    return {.defaultFile = a.normal,
            .overFile = a.pressed,
            .width = a.size,
            .height = a.size,
            .x = w.screenRight + a.homeX,
            .y = w.screenBottom + a.homeY,
            .onEvent = whileVisiting(w, handler ? handler : pressNothing)};
}

// The hero's potions on the button's bottom-right corner.
void labelPotions(const World& w, platform::ButtonOptions& o) {
    auto hero = w.hero();
    o.label = std::to_string(hero ? hero->potionCapacity : 0);
    o.fontSize = 12;
    o.labelAlign = platform::TextAlign::Right;
    o.labelXOffset = 6;
    o.labelYOffset = 6;
    o.labelColorDefault = {0.9f, 0.9f, 0.9f, 1};
    o.labelColorOver = {1, 1, 1, 0.9f};
}

void makeJoystickImages(World& w, platform::Group& ui) {
    const double x = w.screenLeft + 80, y = w.centerY + 50;
    auto base = platform::newImageRect(ui, "Background/dPad4.png", 66, 66);
    base->setFillColor(0.5f, 0.5f, 0.5f);
    base->alpha = 0.6;
    auto knob = platform::newImageRect(ui, "Background/dPad2.png", 48, 48);
    knob->alpha = 0.6;
    for (const auto& p : {std::shared_ptr<platform::Image>(base), knob}) {
        p->x = x;
        p->y = y;
    }
    base->debugName = "joystickBase";
    knob->debugName = "joystickKnob";
    w.hud.joystickBase = base;
    w.hud.joystickKnob = knob;
}

void makeButtons(World& w, platform::Group& ui, std::span<const HudBinding> handlers) {
    for (const HudAction& a : hudActions()) {
        platform::ButtonOptions o = buttonOptions(w, a, handlerOf(handlers, a.ref));
        if (a.potionLabel) labelPotions(w, o);
        auto b = platform::newButton<HudButton>(ui, std::move(o));
        b->alpha = 0.6;
        if (a.talk) {
            b->isVisible = false;
        }
        w.hud.*a.ref = b;
    }
}

void makeObjectiveMarker(World& w, platform::Group& top) {
    auto marker = platform::newImageRect(top, "Background/Maps/destination.png", 4, 4);
    marker->x = w.screenRight;
    marker->y = w.screenTop - 50;
    marker->debugName = "destinationMini";
    w.hud.destinationMini = marker;
}

// The pop: from 0.7 to 1.2 over 85 ms, then back to 1, shown or hidden as `shownAtEnd` says.
void pop(platform::DisplayObject& obj, std::function<bool(platform::DisplayObject&)> shownAtEnd) {
    obj.xScale = obj.yScale = 0.7;
    platform::Tween t;
    t.xScale = t.yScale = 1.2;
    t.time = 85;
    // The weak reference lets the object go away during the 85 ms. `shownAtEnd` runs only here, so
    // it judges by the state at the end of the pop, not at its start.
    t.onComplete = [ref = obj.weak_from_this(), shownAtEnd = std::move(shownAtEnd)] {
        auto o = ref.lock();
        if (!platform::alive(o)) return;
        o->xScale = o->yScale = 1;
        o->isVisible = shownAtEnd(*o);
    };
    platform::transitions().to(obj, std::move(t));
}

}  // namespace

void buildHud(World& w, std::span<const HudBinding> handlers) {
    platform::Group* ui = w.layer(&Layers::uiGroup);
    platform::Group* top = w.layer(&Layers::ui2Group);
    // Both layers are checked before anything is made, so a missing one leaves no half-built HUD.
    if (!ui || !top) return;
    makeJoystickImages(w, *ui);
    makeButtons(w, *ui, handlers);
    makeObjectiveMarker(w, *top);
}

void initialHeroCallButtonsMap(World& w) {
    showActionButtons(w);
    if (auto talk = w.hud.talkButton.lock()) talk->isVisible = false;
    applyLayout(w);
}

void heroCallButtonsMap(World& w) {
    // The teleport button's visibility decides whether the campfire's buttons need taking down;
    // the hook may be unset, hence the last test.
    if (auto teleport = w.campfire.teleportButton.lock();
        teleport && teleport->isVisible && w.hooks.hideCampfireButtons) {
        w.hooks.hideCampfireButtons(w);
    }
    w.hud.whichButton = ButtonLayout::heroButtons;
    showActionButtons(w);
    setVisible(w.hud.miniMap, true);
    setVisible(w.hud.destinationMini, true);
    applyLayout(w);
    for (const HudAction& a : hudActions()) {
        if (a.talk) continue;
        if (auto b = buttonOf(w, a)) worldBounceButtons(w, *b);
    }
    w.ctx.sounds.playSound("beep");
}

// Takes in the talk row too, unlike showActionButtons, and leaves `whichButton` as it was.
void heroResetButtonsMap(World& w) {
    for (const HudAction& a : hudActions()) {
        if (auto b = buttonOf(w, a)) b->isVisible = false;
    }
}

// Removal is tested apart from the lock, because a shared pointer held elsewhere can keep a
// removed button alive. A button without a row in the table needs only to be visible.
bool actionButtonShown(World& w, ButtonRef button) {
    auto b = (w.hud.*button).lock();
    if (!b || b->isRemoved() || !b->isVisible) return false;
    const HudAction* a = hudActionOf(button);
    return !a || placedByLayout(w, *a);
}

void worldPop(platform::DisplayObject& obj) {
    pop(obj, [](platform::DisplayObject&) { return true; });
}

void bounceButtonsMenu(platform::DisplayObject& obj) {
    obj.xScale = obj.yScale = 1.07;
    platform::Tween t;
    t.xScale = t.yScale = 0.98;
    t.time = 85;
    t.onComplete = [ref = obj.weak_from_this()] {
        if (auto o = ref.lock(); platform::alive(o)) o->xScale = o->yScale = 1;
    };
    platform::transitions().to(obj, std::move(t));
}

// The kind of button is settled now, but the layout is read when the pop ends, so a switch made
// meanwhile counts. The weak world reference lets the callback run after the visit is gone.
void worldBounceButtons(World& w, HudButton& button) {
    // Under the action buttons the talk button and the campfire's buttons stay hidden.
    const bool hiddenUnderActions = button.rest || &button == w.hud.talkButton.lock().get();
    pop(button, [visit = w.weak(), hiddenUnderActions](platform::DisplayObject&) {
        auto live = visit.lock();
        if (!live || live->hud.whichButton != ButtonLayout::heroButtons) return true;
        return !hiddenUnderActions;
    });
}

}  // namespace game
