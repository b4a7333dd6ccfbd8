#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/window_stack.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;

// The pieces every window is drawn with. A window is a group (hidden until the stack opens it,
// window_stack.hpp) holding a panel, its close control, cells, texts, press buttons and, where it
// has them, tabs and pages. Every control a window gets from here acts only while its window is
// on top of the stack and the scene is not being left, and a press acts on "ended" alone: a
// touch that slides off a control and is cancelled does nothing.

// A piece's centre and its display size, in content units.
struct Place {
    double x = 0, y = 0;
    double width = 0, height = 0;
};

// What a control of a window runs.
using WindowAction = void (*)(World&);

// The window's backdrop. One that takes touches keeps a tap on it from reaching what lies
// beneath (the world, the HUD); the menu's lets them through to the mini-map and the button.
struct PanelDef {
    std::string_view image;
    Place at;
    double alpha = 1;
    bool takesTouches = true;
};
std::shared_ptr<platform::Image> addPanel(platform::Group& window, const PanelDef& def);

// The close image: a tap on it runs `close` (by default the stack's close of `id`).
std::shared_ptr<platform::Image> addCloseImage(World& w, platform::Group& window, WindowId id,
                                               const Place& at, WindowAction close = nullptr);

// A text of a window, in the game's font.
struct TextDef {
    std::string text;
    double x = 0, y = 0;
    double size = 8;
    platform::Color color{1, 1, 1, 1};
    platform::TextAlign align = platform::TextAlign::Center;
};
std::shared_ptr<platform::Text> addText(platform::Group& parent, const TextDef& def);

// A cell: a frame image with an icon on it and a text (a count, a name) at an offset from the
// frame's centre. An empty icon or text is left out.
struct CellDef {
    std::string_view frame = "Background/26by26.png";
    Place at;  // the frame's centre and size
    double frameAlpha = 1;
    std::string icon;
    double iconSize = 14;
    double iconDx = 0, iconDy = 0;  // the icon's centre from the frame's
    std::string text;
    double textSize = 6;
    double textDx = 0, textDy = 0;  // the text's centre from the frame's
};
struct Cell {
    std::weak_ptr<platform::Image> frame, icon;
    std::weak_ptr<platform::Text> text;
};
Cell addCell(platform::Group& parent, const CellDef& def);
// Draws the cell's icon from another file at the same place and size, under its text.
void setCellIcon(Cell& cell, const std::string& path);
void setCellText(const Cell& cell, const std::string& text);
// A tap on the cell's frame or icon runs `onTap` with the cell's place in its row or list.
void onCellTap(World& w, const Cell& cell, WindowId id, void (*onTap)(World&, int index),
               int index);

// A press button of a window: its normal image, the pressed one while held, its label. "began"
// runs `onBegan` (a "beep", mostly); a release over it runs `onEnded`; a touch that slides off
// does nothing but show the normal image again.
struct PressDef {
    std::string_view normal = "Background/newButton1.png";
    std::string_view pressed = "Background/newButton2.png";
    Place at;
    std::string label;
    double labelSize = 9;
    platform::Color labelColor{0, 0.8f, 0, 1};
};
std::shared_ptr<platform::Button> addPressButton(World& w, platform::Group& parent, WindowId id,
                                                 const PressDef& def, WindowAction onBegan,
                                                 WindowAction onEnded);
// Tints the button's images (not its label): a look only, the button takes presses either way.
void tintButton(platform::Button& button, float r, float g, float b);
// The label's colour, normal and pressed alike.
void setButtonLabelColor(platform::Button& button, const platform::Color& c);

// A row of tabs: one image per tab with its label. The tab in use shows `selectedImage` (or the
// normal one) tinted `selectedTint`; the others the normal image untinted.
struct TabDef {
    std::string label;
    Place at;
};
struct TabStyle {
    std::string_view image = "Background/newButton1.png";
    std::string_view selectedImage = {};  // empty: the normal image, tinted
    float selectedTint = 0.5f;
    double labelSize = 8;
};
struct Tabs {
    struct Tab {
        std::weak_ptr<platform::Image> normal, selected;
        std::weak_ptr<platform::Text> label;
    };
    std::vector<Tab> tabs;
    float selectedTint = 0.5f;
    int current = -1;  // none highlighted yet
};
// A tap on tab i runs `onSelect` with i; the window decides what it shows (selectTab, showPage).
Tabs addTabs(World& w, platform::Group& parent, WindowId id, std::span<const TabDef> defs,
             const TabStyle& style, void (*onSelect)(World&, int index));
// Highlights tab i (and no other); -1 highlights none.
void selectTab(Tabs& tabs, int index);

// A window's pages: one group each inside the window, one of them on view. A page is built
// afresh every time it is shown, from the game's state at that moment.
using PageBuilder = void (*)(World& w, platform::Group& page);
struct Pages {
    std::weak_ptr<platform::Group> window;
    std::vector<PageBuilder> builders;
    std::vector<std::weak_ptr<platform::Group>> groups;
    int current = 0;
};
Pages makePages(platform::Group& window, std::vector<PageBuilder> builders);
// Removes page i's group and builds a new one at the top of the window, on view exactly when it
// is the current page, and pops it in.
void rebuildPage(World& w, Pages& pages, int index);
// Hides every page, makes page i the current one and builds it afresh.
void showPage(World& w, Pages& pages, int index);
// Builds every page afresh, in order; only the current one is on view.
void rebuildPages(World& w, Pages& pages);
// The page's group on view now, or none.
std::shared_ptr<platform::Group> pageGroup(const Pages& pages, int index);

// Removes every child of the window (a window that draws itself anew at each opening).
void clearWindow(platform::Group& window);

}  // namespace game
