/*
 * Supplies the shared parts from which the game's windows are assembled: panels, text, icon cells,
 * buttons, tabs and rebuildable pages. The builders add objects to a parent group, which owns
 * them, and hand back handles or small structs of weak references, so later updates quietly skip
 * objects that are gone. Input goes through a check that the window is on top before the caller's
 * function runs. Tabs and pages are separate: a tab's callback is what has to move the highlight
 * with selectTab and switch content with showPage.
 */
#include "game/services/windows/window_scaffold.hpp"

#include <algorithm>
#include <utility>

#include "game/hud/hud_buttons.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/window_stack.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

void place(platform::DisplayObject& obj, double x, double y) {
    obj.x = x;
    obj.y = y;
}

// A tap that runs `fn` only while window `id` is on top; taken either way, so it never reaches
// what lies beneath.
template <class F>
platform::TapListener guardedTap(World& w, WindowId id, F fn) {
    return whileVisiting(w, [id, fn](World& w, const platform::TapEvent&) {
        if (windowOnTop(w, id)) fn(w);
        return true;
    });
}

// Gives the number of children when the child is not among them, which is the position after the
// last one.
int indexIn(const platform::Group& parent, const platform::DisplayObject& child) {
    const auto& kids = parent.children();
    auto it = std::find_if(kids.begin(), kids.end(),
                           [&child](const platform::ObjPtr& k) { return k.get() == &child; });
    return static_cast<int>(it - kids.begin());
}

}  // namespace

// With takesTouches set, the panel consumes taps and touches that land on it, so they do not act
// on what is behind the window.
std::shared_ptr<platform::Image> addPanel(platform::Group& window, const PanelDef& def) {
    auto panel =
        platform::newImageRect(window, std::string(def.image), def.at.width, def.at.height);
    place(*panel, def.at.x, def.at.y);
    panel->alpha = def.alpha;
    panel->placeholderLook.opaque = true;
    panel->debugName = "windowPanel";
    if (def.takesTouches) {
        panel->addTapListener([](const platform::TapEvent&) { return true; });
        panel->addTouchListener([](const platform::TouchEvent&) { return true; });
    }
    return panel;
}

std::shared_ptr<platform::Image> addCloseImage(World& w, platform::Group& window, WindowId id,
                                               const Place& at, WindowAction close) {
    auto image = platform::newImageRect(window, "Background/close.png", at.width, at.height);
    place(*image, at.x, at.y);
    image->debugName = "windowClose";
    // A window that needs more than the plain closing passes its own action, which then has to do
    // the closing itself; without one, closeWindow is called for this id.
    image->addTapListener(guardedTap(w, id, [id, close](World& w) {
        if (close) {
            close(w);
        } else {
            closeWindow(w, id);
        }
    }));
    return image;
}

std::shared_ptr<platform::Text> addText(platform::Group& parent, const TextDef& def) {
    auto text = platform::newText(parent, {.text = def.text,
                                           .x = def.x,
                                           .y = def.y,
                                           .font = "LCD_Solid.ttf",
                                           .fontSize = def.size,
                                           .align = def.align});
    text->fill = def.color;
    return text;
}

// Frame, icon and text are added in that order, so the later ones lie over the frame. An empty
// icon or text makes no object, and its reference stays empty: setCellIcon and setCellText then do
// nothing, so neither can add the part later.
Cell addCell(platform::Group& parent, const CellDef& def) {
    Cell cell;
    auto frame =
        platform::newImageRect(parent, std::string(def.frame), def.at.width, def.at.height);
    place(*frame, def.at.x, def.at.y);
    frame->alpha = def.frameAlpha;
    frame->debugName = "cellFrame";
    cell.frame = frame;
    if (!def.icon.empty()) {
        auto icon = platform::newImageRect(parent, def.icon, def.iconSize, def.iconSize);
        place(*icon, def.at.x + def.iconDx, def.at.y + def.iconDy);
        icon->debugName = "cellIcon";
        cell.icon = icon;
    }
    if (!def.text.empty()) {
        auto text = addText(parent, {.text = def.text,
                                     .x = def.at.x + def.textDx,
                                     .y = def.at.y + def.textDy,
                                     .size = def.textSize});
        text->debugName = "cellText";
        cell.text = text;
    }
    return cell;
}

// Swaps the picture by putting a new image in the old one's place, with its size, position, fill
// and name. The same path is left alone, which keeps the existing object and its listeners. Alpha,
// scale and visibility are not carried over.
void setCellIcon(Cell& cell, const std::string& path) {
    auto old = cell.icon.lock();
    if (!old || old->isRemoved() || old->path() == path) return;
    platform::Group* parent = old->parent();
    if (!parent) return;
    auto icon = std::make_shared<platform::Image>(path, old->width, old->height);
    place(*icon, old->x, old->y);
    icon->fill = old->fill;
    icon->debugName = old->debugName;
    // Inserted while the old icon is still a child, so its index is known. With frame 0, icon 1
    // and text 2, the new icon takes 1 and the text stays after it once the old one is removed.
    parent->insert(indexIn(*parent, *old), icon);
    // The taps the old icon answered go with it: the cell's own listeners are on the new one
    // only if the window sets them again, so the frame carries them (onCellTap).
    old->removeSelf();
    cell.icon = icon;
}

void setCellText(const Cell& cell, const std::string& text) {
    if (auto t = cell.text.lock()) t->setText(text);
}

// Frame and icon get the same listener, so a tap counts wherever it lands on the cell, and the
// frame still answers after setCellIcon has replaced the icon. The index is handed back unchanged,
// which lets one function serve a whole row of cells.
void onCellTap(World& w, const Cell& cell, WindowId id, void (*onTap)(World&, int index),
               int index) {
    for (const auto& ref : {std::weak_ptr<platform::Image>(cell.frame), cell.icon}) {
        if (auto obj = ref.lock()) {
            obj->addTapListener(guardedTap(w, id, [onTap, index](World& w) { onTap(w, index); }));
        }
    }
}

std::shared_ptr<platform::Button> addPressButton(World& w, platform::Group& parent, WindowId id,
                                                 const PressDef& def, WindowAction onBegan,
                                                 WindowAction onEnded) {
    // The check runs at each phase, so if another window comes on top between press and release,
    // the release does nothing. Either action may be null.
    auto handler = [id, onBegan, onEnded](World& w, const platform::ButtonEvent& e) {
        if (!windowOnTop(w, id)) return;
        if (e.phase == platform::ButtonPhase::Began && onBegan) onBegan(w);
        if (e.phase == platform::ButtonPhase::Ended && onEnded) onEnded(w);
    };
    auto button = platform::newButton(parent, {.defaultFile = std::string(def.normal),
                                               .overFile = std::string(def.pressed),
                                               .width = def.at.width,
                                               .height = def.at.height,
                                               .x = def.at.x,
                                               .y = def.at.y,
                                               .label = def.label,
                                               .font = "LCD_Solid.ttf",
                                               .fontSize = def.labelSize,
                                               .labelColorDefault = def.labelColor,
                                               .labelColorOver = def.labelColor,
                                               .onEvent = whileVisiting(w, handler)});
    button->debugName = "windowButton";
    return button;
}

// Only the image children are coloured, so the label keeps its own colour; setButtonLabelColor is
// the counterpart for the text.
void tintButton(platform::Button& button, float r, float g, float b) {
    for (const platform::ObjPtr& child : button.children()) {
        if (child->kind() == platform::ObjectKind::Image) child->setFillColor(r, g, b);
    }
}

void setButtonLabelColor(platform::Button& button, const platform::Color& c) {
    for (const platform::ObjPtr& child : button.children()) {
        if (child->kind() == platform::ObjectKind::Text) child->fill = c;
    }
}

// A tab's index is its position in defs. A tap only calls onSelect and leaves the highlight as it
// is, so the callback has to call selectTab, and it runs for the tab already chosen as well.
Tabs addTabs(World& w, platform::Group& parent, WindowId id, std::span<const TabDef> defs,
             const TabStyle& style, void (*onSelect)(World&, int index)) {
    Tabs tabs;
    tabs.selectedTint = style.selectedTint;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const TabDef& def = defs[i];
        const int index = static_cast<int>(i);
        Tabs::Tab tab;
        auto normal =
            platform::newImageRect(parent, std::string(style.image), def.at.width, def.at.height);
        place(*normal, def.at.x, def.at.y);
        normal->debugName = "tab";
        tab.normal = normal;
        if (!style.selectedImage.empty()) {
            auto selected = platform::newImageRect(parent, std::string(style.selectedImage),
                                                   def.at.width, def.at.height);
            place(*selected, def.at.x, def.at.y);
            selected->debugName = "tabSelected";
            selected->isVisible = false;
            selected->setFillColor(style.selectedTint, style.selectedTint, style.selectedTint);
            tab.selected = selected;
        }
        auto label = addText(
            parent, {.text = def.label, .x = def.at.x, .y = def.at.y, .size = style.labelSize});
        label->debugName = "tabLabel";
        tab.label = label;
        auto select = guardedTap(w, id, [onSelect, index](World& w) { onSelect(w, index); });
        // Both looks carry the listener, because selectTab shows one and hides the other, and the
        // tab must answer in either state.
        normal->addTapListener(select);
        if (auto s = tab.selected.lock()) s->addTapListener(select);
        tabs.tabs.push_back(std::move(tab));
    }
    // No tab has index -1, so all of them start in their normal look until the caller selects one.
    selectTab(tabs, -1);
    return tabs;
}

// Tabs with a second image swap the visibility of the two; tabs with one image are tinted instead,
// by selectedTint when chosen and by 1 (no tint) otherwise. Each tab is set on every call, so the
// earlier choice needs no separate reset.
void selectTab(Tabs& tabs, int index) {
    tabs.current = index;
    for (std::size_t i = 0; i < tabs.tabs.size(); ++i) {
        const Tabs::Tab& tab = tabs.tabs[i];
        const bool chosen = static_cast<int>(i) == index;
        auto normal = tab.normal.lock();
        auto selected = tab.selected.lock();
        if (selected) {
            selected->isVisible = chosen;
            if (normal) {
                normal->isVisible = !chosen;
                normal->setFillColor(1, 1, 1);
            }
        } else if (normal) {
            const float t = chosen ? tabs.selectedTint : 1.0f;
            normal->setFillColor(t, t, t);
        }
    }
}

// Only prepares the bookkeeping: no page group exists until showPage or rebuildPage makes it. The
// window must already be owned by a shared_ptr, as shared_from_this requires.
Pages makePages(platform::Group& window, std::vector<PageBuilder> builders) {
    Pages pages;
    pages.window = std::static_pointer_cast<platform::Group>(window.shared_from_this());
    // Sized before the builders are moved away, so that each builder has a group slot at the same
    // index.
    pages.groups.resize(builders.size());
    pages.builders = std::move(builders);
    return pages;
}

// Throws the old group away and runs the builder on an empty one, so a page reflects the state at
// the time of the call. References a caller kept to objects of the old page no longer lead to what
// is shown.
void rebuildPage(World& w, Pages& pages, int index) {
    auto window = pages.window.lock();
    if (!window || index < 0 || index >= static_cast<int>(pages.builders.size())) return;
    if (auto old = pages.groups[index].lock()) old->removeSelf();
    auto page = platform::newGroup(*window);
    page->debugName = "windowPage";
    page->isVisible = index == pages.current;
    // Stored before the builder runs, so code called from the builder can already reach the new
    // group through pageGroup.
    pages.groups[index] = page;
    if (pages.builders[index]) pages.builders[index](w, *page);
    // Comes after the builder, since the page has no buttons before it.
    bounceButtonsMenu(*page);
}

void showPage(World& w, Pages& pages, int index) {
    for (const auto& ref : pages.groups) {
        if (auto g = ref.lock()) g->isVisible = false;
    }
    // Set before the rebuild, which compares it with the index to decide whether the page is
    // visible. Going from page 0 to 1 hides 0 with its old content; it is built again when next
    // shown. An index out of range leaves every page hidden.
    pages.current = index;
    rebuildPage(w, pages, index);
}

// Hidden pages are rebuilt as well and stay hidden, because the current index does not change.
void rebuildPages(World& w, Pages& pages) {
    for (int i = 0; i < static_cast<int>(pages.builders.size()); ++i) rebuildPage(w, pages, i);
}

// Null covers an index out of range, a page not built yet and one already removed, so callers need
// a single test.
std::shared_ptr<platform::Group> pageGroup(const Pages& pages, int index) {
    if (index < 0 || index >= static_cast<int>(pages.groups.size())) return nullptr;
    auto g = pages.groups[index].lock();
    return g && !g->isRemoved() ? g : nullptr;
}

void clearWindow(platform::Group& window) {
    // A copy, because removeSelf changes the window's own child list while the loop runs.
    const std::vector<platform::ObjPtr> kids = window.children();
    for (const auto& child : kids) child->removeSelf();
}

}  // namespace game
