/*
 * Opens and closes the in-game menu from two inputs, the HUD button and a tap on the mini-map,
 * which both end in toggleInventory. The stack of open windows tells which way a toggle goes, so
 * no flag of its own is kept here. The mini-map raises `mapTap` before it toggles, and closing
 * drops it again, so that the next opening by the button does not inherit the map page.
 */
#include "game/services/inventory_menu.hpp"

#include <memory>

#include "game/hero/stat_formulas.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr const char* kMenuButtonImage = "Background/inventoryButton2.png";
constexpr double kMenuButtonSize = 30, kMenuButtonLeft = 28, kMenuButtonTop = 20;

void openInventory(World& w) {
    if (w.fight.enemyEngaged) {
        w.ctx.sounds.playSound("error");
        w.hud.mapTap = false;  // a refused tap leaves the next opening on its status page
        return;
    }
    if (w.ctx.app.leavingStage) return;
    // Scaled before menu::show, so figures read while the menu is being shown are already the new
    // ones. With no hero the menu still opens.
    if (auto hero = w.hero()) scaleHeroStats(w, *hero);
    // The menu joins the stack of open windows, which holds the world while it is open.
    if (!menu::show(w)) {
        // The menu did not show, so the mark goes here too, and the campfire's buttons stay as
        // they are.
        w.hud.mapTap = false;
        return;
    }
    hideRestOrTeleport(w);
    w.ctx.sounds.playSound("beep");
}

}  // namespace

void inGameMenuClosed(World& w) {
    menu::hide(w);
    w.hud.mapTap = false;
}

void closeInventory(World& w) {
    closeWindow(w, WindowId::menu);
}

void toggleInventory(World& w, const platform::ButtonEvent& event) {
    // A press reports more than one phase; acting on a second one would toggle again and undo the
    // first.
    if (event.phase != platform::ButtonPhase::Ended) return;
    if (windowOpen(w, WindowId::menu)) {
        closeInventory(w);
    } else {
        openInventory(w);
    }
}

void buildInventoryButton(World& w) {
    platform::Group* ui = w.layer(&Layers::uiGroup);
    if (!ui) return;
    auto button = platform::newButton(*ui, {.defaultFile = kMenuButtonImage,
                                            .overFile = kMenuButtonImage,
                                            .width = kMenuButtonSize,
                                            .height = kMenuButtonSize,
                                            .x = w.screenLeft + kMenuButtonLeft,
                                            .y = w.screenTop + kMenuButtonTop,
                                            .label = "Menu",
                                            .font = "LCD_Solid.ttf",
                                            .fontSize = 7,
                                            .labelColorDefault = {1, 1, 1, 1},
                                            .labelColorOver = {0.8f, 0.8f, 0.8f, 1},
                                            .labelAlign = platform::TextAlign::Left,
                                            .labelXOffset = -8,
                                            .labelYOffset = -10,
                                            .onEvent = whileVisiting(w, toggleInventory)});
    button->alpha = 0.9;
    button->debugName = "inventoryButton";
    // `activate` in key_items.cpp locks this handle to enable the button again after a wave is
    // called.
    w.hud.inventoryButton = button;
}

void listenToMiniMapTap(World& w) {
    auto mini = w.hud.miniMap.lock();
    if (!mini) return;
    mini->addTapListener(whileVisiting(w, [](World& w, const platform::TapEvent&) {
        // Tested before `mapTap` is raised, so an ignored tap leaves no mark behind.
        if (w.story.showcaseOrStory) return true;
        w.hud.mapTap = true;
        // A tap carries no button phase, so an Ended one is made up here to pass toggleInventory's
        // test.
        toggleInventory(w, {.phase = platform::ButtonPhase::Ended});
        return true;
    }));
}

}  // namespace game
