/*
 * Keeps the stack of open windows inside `World` and decides when what they took away comes back.
 * Opening copies a window's table row into an entry, then hides the HUD and pauses as that row
 * says. Closing adds the entry's restores to `owed`, and only the close that leaves no other
 * window open pays it all through `giveBack`. Leaving the scene drops the stack and its debts
 * instead.
 */
#include "game/services/windows/window_stack.hpp"

#include <algorithm>

#include "game/hud/hud_buttons.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/log.hpp"
#include "platform/display/display_object.hpp"

namespace game {
namespace {

void setHudShown(World& w, bool shown) {
    const HudState& hud = w.hud;
    for (const platform::ObjRef& ref :
         {hud.healthBarGroupHero, platform::ObjRef(hud.inventoryButton), hud.miniMap,
          hud.destinationMini, hud.miniMapPlayer}) {
        if (auto obj = ref.lock()) obj->isVisible = shown;
    }
}

void hideGroup(const OpenWindow& e) {
    if (auto group = e.group.lock()) group->isVisible = false;
}

// The last window has closed: everything the windows took away comes back.
void giveBack(World& w) {
    // The flags are copied and cleared before `resumeGame`, so code run by the resume finds
    // nothing owed. A second call, as when a close step closes the last other window, then gives
    // nothing back twice.
    WindowStack& stack = w.windows;
    const WindowRestores owed = stack.owed;
    const bool resume = stack.holdsPause;
    if (stack.hidHud) setHudShown(w, true);
    if (owed.campfireButtons) showCampfireButtons(w);
    if (owed.miniMap) {
        for (const platform::ObjRef& ref :
             {w.hud.miniMap, w.hud.destinationMini, w.hud.miniMapPlayer}) {
            if (auto obj = ref.lock()) obj->isVisible = true;
        }
    }
    if (owed.menuButton) {
        if (auto menu = w.hud.inventoryButton.lock()) menu->isVisible = true;
    }
    stack.holdsPause = stack.hidHud = false;
    stack.owed = {};
    if (resume) resumeGame(w);
    if (owed.menuButtonUse) {
        if (auto menu = w.hud.inventoryButton.lock()) menu->setEnabled(true);
    }
    if (owed.actionButtons) heroCallButtonsMap(w);
}

}  // namespace

const WindowDef* findWindow(WindowId id) {
    const auto table = windowTable();
    auto row =
        std::find_if(table.begin(), table.end(), [id](const WindowDef& d) { return d.id == id; });
    return row == table.end() ? nullptr : &*row;
}

bool openWindow(World& w, WindowId id, platform::DisplayObject* group) {
    const WindowDef* def = findWindow(id);
    if (!def) return false;
    if (w.ctx.app.leavingStage) {
        platform::log("The ", def->name, " stays shut: the scene is being left");
        return false;
    }
    if (windowOpen(w, id)) return false;
    WindowStack& stack = w.windows;
    // The entry goes on the stack before the pause, so code that `pauseGame` runs already sees the
    // window as open.
    stack.entries.push_back({.id = id,
                             .pausesWorld = def->pausesWorld,
                             .hidesHud = def->hidesHud,
                             .restores = def->restores,
                             .group = group ? group->weak_from_this() : platform::ObjRef{},
                             .onClose = def->onClose});
    if (def->hidesHud) {
        // `hidHud` and `holdsPause` are only ever set here: a window that needs neither leaves
        // them as a window beneath set them.
        setHudShown(w, false);
        stack.hidHud = true;
    }
    if (def->pausesWorld) {
        pauseGame(w);
        stack.holdsPause = true;
    }
    if (group) {
        group->isVisible = true;
        bounceButtonsMenu(*group);
    }
    return true;
}

bool closeWindow(World& w, WindowId id) {
    WindowStack& stack = w.windows;
    // Entries already closing are skipped, so a close step that closes its own window again gets
    // false and does not run twice.
    auto find = [&stack, id] {
        return std::find_if(stack.entries.rbegin(), stack.entries.rend(),
                            [id](const OpenWindow& e) { return e.id == id && !e.closing; });
    };
    auto it = find();
    if (it == stack.entries.rend()) return false;
    it->closing = true;
    hideGroup(*it);
    // Debts add up across windows. With the crafted-ability window over the crafter, closing the
    // upper one only records `miniMap` and `menuButton`; the crafter's close then pays them along
    // with the HUD and the pause.
    stack.owed |= it->restores;
    // Its own step may open or close other windows: the entry is looked up again afterwards.
    if (auto onClose = it->onClose) onClose(w);
    // Counted after the close step, so a window opened by that step keeps the HUD hidden and the
    // world paused.
    const bool last = std::none_of(stack.entries.begin(), stack.entries.end(),
                                   [](const OpenWindow& e) { return !e.closing; });
    if (last && !w.ctx.app.leavingStage) giveBack(w);
    // The resume still saw the window as open (the bunny lady offers no video as the menu
    // closes); now it goes.
    std::erase_if(stack.entries, [id](const OpenWindow& e) { return e.id == id && e.closing; });
    if (stack.entries.empty() && w.ctx.app.leavingStage) {
        stack.holdsPause = stack.hidHud = false;
        stack.owed = {};
    }
    return true;
}

void closeWindowsForLeaving(World& w) {
    // Top first, as a player would close them; a window a close step opens is not followed.
    std::vector<OpenWindow> open = std::move(w.windows.entries);
    // The stack is emptied before the close steps run, so a step that calls `closeWindow` finds no
    // entry and `giveBack` cannot start. The second reset drops whatever the steps left there.
    w.windows = {};
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        it->closing = true;
        hideGroup(*it);
        if (it->onClose) it->onClose(w);
    }
    w.windows = {};
    w.ctx.app.gameIsPaused = false;
}

bool windowOpen(const World& w, WindowId id) {
    return w.windows.isOpen(id);
}

bool windowOnTop(const World& w, WindowId id) {
    const OpenWindow* top = w.windows.top();
    return top && top->id == id && !top->closing && !w.ctx.app.leavingStage;
}

}  // namespace game
