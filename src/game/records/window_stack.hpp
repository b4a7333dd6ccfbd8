#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/display_object.hpp"

namespace game {

struct World;

// Every window of the world, one row each in the window table (services/windows/window_table).
enum class WindowId : std::uint8_t {
    potions,              // the campfire's potion crafting
    worldMap,             // the campfire's world map, for teleporting
    merchant,             // the general merchant and the skull vendor
    blacksmith,           // sword and armour upgrades
    crafter,              // the ability crafter
    menu,                 // the in-game menu
    abilityAnnouncement,  // a boss drop's new ability, announced over the paused world
    craftAnnouncement,    // a crafted ability, announced over the crafter
};

// What a window's close gives back besides the world and the HUD: each window says which of
// these its opening took away. They are given back once the last open window has closed, so a
// window closed under another one leaves nothing behind for later.
struct WindowRestores {
    bool campfireButtons = false;  // the campfire's rest, teleport and craft buttons show again
    bool miniMap = false;          // the mini-map, its marker and the hero's dot show again
    bool menuButton = false;       // the "Menu" button shows again
    bool menuButtonUse = false;    // the "Menu" button takes touches again
    bool actionButtons = false;    // the action buttons pop back in
    WindowRestores& operator|=(const WindowRestores& o) {
        campfireButtons |= o.campfireButtons;
        miniMap |= o.miniMap;
        menuButton |= o.menuButton;
        menuButtonUse |= o.menuButtonUse;
        actionButtons |= o.actionButtons;
        return *this;
    }
};

// One open window: which it is, whether it holds the world paused, whether it hid the HUD (the
// hero's bars, the "Menu" button, the mini-map, its marker and the hero's dot), what its close
// gives back, its display group (hidden when it closes), and its own last step.
struct OpenWindow {
    WindowId id{};
    bool pausesWorld = true;
    bool hidesHud = true;
    WindowRestores restores;
    platform::ObjRef group;
    void (*onClose)(World&) = nullptr;
    bool closing = false;  // its close is running: it still counts as open until that ends
};

// The windows open in the world, bottom to top. Windows are pushed and popped by input handlers
// and timers, between the frames' physics steps, never in the middle of one. Only
// services/windows/window_stack changes it; anyone may ask it.
struct WindowStack {
    std::vector<OpenWindow> entries;
    // A window paused the world (or held a pause already there): the last close resumes it.
    bool holdsPause = false;
    // A window hid the HUD: the last close shows it again.
    bool hidHud = false;
    // What the windows closed so far took away, given back when the last one closes.
    WindowRestores owed;

    bool isOpen(WindowId id) const {
        return std::any_of(entries.begin(), entries.end(),
                           [id](const OpenWindow& e) { return e.id == id; });
    }
    bool empty() const { return entries.empty(); }
    // The window on top, or none.
    const OpenWindow* top() const { return entries.empty() ? nullptr : &entries.back(); }
};

}  // namespace game
