#pragma once
#include <span>
#include <string_view>

#include "game/records/window_stack.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// A window of the world as the stack opens it: one row of the window table per window. A new
// window is one more row and one more `WindowId`.
struct WindowDef {
    WindowId id;
    std::string_view name;  // as the log names it
    // Its opening pauses the world (or holds a pause already there, a scenario's): the close of
    // the last open window resumes it.
    bool pausesWorld = true;
    // Its opening hides the hero's bars, the "Menu" button, the mini-map, its marker and the
    // hero's dot: the close of the last open window shows them again.
    bool hidesHud = true;
    WindowRestores restores{};          // what else its close gives back
    void (*onClose)(World&) = nullptr;  // its own last step (a pulse stopped, the menu hidden)
};

// Every window, one row each (window_table.cpp).
std::span<const WindowDef> windowTable();
// The row of a window, or nullptr.
const WindowDef* findWindow(WindowId id);

// Opens a window on top of the stack: the HUD hides and the world pauses as its row says, and
// its group (if it has one) shows and pops in. Refused (false) while the scene is being left,
// while that window is already open, and for a window the table lacks.
bool openWindow(World& w, WindowId id, platform::DisplayObject* group = nullptr);

// Closes an open window, wherever it lies in the stack: its group hides and its own last step
// runs. When it was the last one open, the HUD shows again, what the closed windows took away
// comes back, and the world resumes, in that order, the action buttons last; a window still open
// beneath keeps all of that until it closes too. While the scene is being left nothing is given
// back: the visit is going and the next one starts afresh. False when the window was not open.
bool closeWindow(World& w, WindowId id);

// The scene is being left with windows open: each one's group hides and its own last step runs,
// nothing is resumed, and the pause goes with the visit, so that the next visit starts running.
void closeWindowsForLeaving(World& w);

// True while that window is open, its close still running included.
bool windowOpen(const World& w, WindowId id);
// True while that window is on top of the stack and the scene is not being left: only then do
// its controls act.
bool windowOnTop(const World& w, WindowId id);

}  // namespace game
