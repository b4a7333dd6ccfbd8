/*
 * Builds the title's two button columns and runs what their taps lead to. One table of rows drives
 * both columns, the bounce and the height of the reset dialog, and the mode number a button
 * carries is the key back into it. A tap on a slot remembers that mode and changes to the world
 * scene; a tap on a reset button opens a dialog that deletes the slot after two confirmations. The
 * bounce keeps itself going through tween callbacks, which, like the dialog's listeners, hold
 * display objects weakly and so do not keep them alive.
 */
#include "game/shell/title_slots.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/shell/game_context.hpp"
#include "game/shell/options_panel.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/title_backdrop.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/time/easing.hpp"

namespace game {
namespace {

struct SlotRow {
    int mode;
    std::string_view image;
    double yFromCentre;
    // The bounce: grow back to full size, then shrink over a time drawn anew each round.
    double growMs;
    int shrinkMinMs, shrinkMaxMs;
};

// A round of slot 1 lasts at most 100 + 350 = 450 ms, one of the others at most 300 + 300 = 600
// ms, so bounces that start together fall out of step.
constexpr std::array kSlots = {
    SlotRow{1, "Background/start1.png", -14, 100, 300, 350},
    SlotRow{2, "Background/start2.png", 20, 300, 200, 300},
    SlotRow{3, "Background/start3.png", 56, 300, 200, 300},
};

// Buttons are placed by their middle, so a slot button spans -97.5 to -22.5 from the centre and a
// reset button -17.5 to 17.5, which leaves 5 units between the columns. A change to a width or
// offset has to keep them apart.
constexpr double kSlotColumnFromCentre = -60;  // the slot buttons, left of the centre
constexpr double kSlotW = 75, kSlotH = 24;
constexpr double kResetW = 35, kResetH = 16;
constexpr float kResetTint = 0.8f;
constexpr float kNotHighlightedTint = 0.7f;
constexpr double kBounceStartMs = 600;
constexpr double kShrunkScale = 0.95;

// The reset dialog's texts stand right of the reset buttons, on the row of their slot.
constexpr double kDialogColumnFromCentre = 25;

// Returns a reference into the static table, so it stays valid for the whole run. An unknown mode,
// say 9, gets the row of slot 1 instead of a reference past the end.
const SlotRow& rowOf(int mode) {
    auto it = std::find_if(kSlots.begin(), kSlots.end(),
                           [mode](const SlotRow& r) { return r.mode == mode; });
    return it == kSlots.end() ? kSlots.front() : *it;
}

std::shared_ptr<SlotImage> newSlotImage(platform::Group& parent, std::string_view path, double w,
                                        double h, int mode, double x, double y) {
    auto img = platform::newImageRect<SlotImage>(parent, std::string(path), w, h);
    img->mode = mode;
    img->x = x;
    img->y = y;
    return img;
}

std::shared_ptr<platform::Text> dialogText(platform::Group& dialog, const char* words, double size,
                                           const char* name, double x, double y) {
    platform::TextOptions o;
    o.text = words;
    o.font = "LCD_Solid.ttf";
    o.fontSize = size;
    auto t = platform::newText(dialog, o);
    t->debugName = name;
    t->anchorX = 0;
    t->x = x;
    t->y = y;
    return t;
}

void removeDialog(const std::weak_ptr<platform::Group>& ref) {
    if (auto d = ref.lock()) d->removeSelf();
}

}  // namespace

void buildSlotButtons(TitleState& st) {
    auto front = st.frontLayer.lock();
    const int highlight = st.ctx.app.modeToHighlight;
    // A highlight that names none of the rows counts as no slot played yet; otherwise a stray
    // value would grey all three buttons and start no bounce.
    const bool anyHighlighted =
        std::any_of(kSlots.begin(), kSlots.end(),
                    [highlight](const SlotRow& r) { return r.mode == highlight; });
    for (const SlotRow& row : kSlots) {
        auto button =
            newSlotImage(*front, row.image, kSlotW, kSlotH, row.mode,
                         st.centerX + kSlotColumnFromCentre, st.centerY + row.yFromCentre);
        button->debugName = "slotButton" + std::to_string(row.mode);
        button->addTapListener([&ctx = st.ctx, mode = row.mode](const platform::TapEvent&) {
            onSlotButtonTap(ctx, mode);
            return true;
        });
        // The slot last played bounces alone and the others are greyed; before any, all bounce.
        if (anyHighlighted && row.mode != highlight) {
            button->fill = {kNotHighlightedTint, kNotHighlightedTint, kNotHighlightedTint, 1};
            continue;
        }
        platform::timers().performWithDelay(
            *button, kBounceStartMs,
            [ref = std::weak_ptr<SlotImage>(button)] { bounceSlotButton(ref.lock()); });
    }
}

void buildResetButtons(TitleState& st) {
    auto front = st.frontLayer.lock();
    st.slotColumnRight = st.centerX + kResetW / 2;
    for (const SlotRow& row : kSlots) {
        auto button = newSlotImage(*front, "Background/reset.png", kResetW, kResetH, row.mode,
                                   st.centerX, st.centerY + row.yFromCentre);
        button->debugName = "resetButton" + std::to_string(row.mode);
        button->fill = {kResetTint, kResetTint, kResetTint, 1};
        // The state belongs to one visit, so this listener holds it weakly, while the slot
        // listener may keep a plain reference to the context, which outlives the visit.
        button->addTapListener([ws = st.weak(), mode = row.mode](const platform::TapEvent&) {
            if (auto s = ws.lock()) showResetDialog(*s, mode);
            return true;
        });
    }
}

void onSlotButtonTap(GameContext& ctx, int mode) {
    // A second tap while the world is already fading in changes nothing.
    if (platform::scenes().isChanging()) return;
    ctx.sounds.stopMusic();
    ctx.sounds.playSound("gameStart");
    ctx.app.modeToHighlight = mode;
    platform::scenes().gotoScene("map",
                                 {.effect = "fade", .time = 300, .params = {{"mode", mode}}});
}

void bounceSlotButton(const std::shared_ptr<SlotImage>& button) {
    if (!platform::alive(button)) return;
    // Drops a bounce still running, or two chains would pull at the same scale and each would
    // start its own successor.
    platform::transitions().cancel(button->bounce);
    const SlotRow& row = rowOf(button->mode);
    platform::Tween grow;
    grow.xScale = grow.yScale = 1;
    grow.time = row.growMs;
    grow.easing = platform::easing::inOutQuad;
    grow.onComplete = [ref = std::weak_ptr<SlotImage>(button)] {
        auto b = ref.lock();
        if (!platform::alive(b)) return;
        const SlotRow& r = rowOf(b->mode);
        platform::Tween shrink;
        shrink.xScale = shrink.yScale = kShrunkScale;
        shrink.time = platform::random(r.shrinkMinMs, r.shrinkMaxMs);
        shrink.easing = platform::easing::inOutQuad;
        shrink.onComplete = [ref] { bounceSlotButton(ref.lock()); };
        b->bounce = platform::transitions().to(*b, std::move(shrink));
    };
    button->bounce = platform::transitions().to(*button, std::move(grow));
}

void showResetDialog(TitleState& st, int mode) {
    // At most one dialog is open: a tap on another slot's reset button replaces it, and the
    // unanswered question is forgotten.
    removeDialog(st.resetDialog);
    if (auto note = st.hardModeNote.lock()) note->isVisible = false;
    if (st.optionsOpen) closeOptionsPanel(st);

    auto view = st.view.lock();
    if (!platform::alive(view)) return;
    auto dialog = platform::newGroup(*view);
    dialog->debugName = "resetDialog";
    st.resetDialog = dialog;

    const double x = st.centerX + kDialogColumnFromCentre;
    // For slot 2 the row lies 20 below the centre, so the heading stands at 10, the first Yes and
    // the No at 26, and the red Yes at 42.
    const double y = st.centerY + rowOf(mode).yFromCentre;
    auto heading = dialogText(*dialog, "Reset All Progress", 12, "resetHeading", x, y - 10);
    auto yes = dialogText(*dialog, "Yes", 15, "resetYes", x, y + 6);
    auto no = dialogText(*dialog, "No", 17, "resetNo", x + 45, y + 6);
    auto sure = dialogText(*dialog, "Yes", 15, "resetYesRed", x, y + 22);
    sure->fill = {1, 0, 0, 1};
    sure->isVisible = false;

    using TextRef = std::weak_ptr<platform::Text>;
    // The first Yes deletes nothing. It swaps the heading and shows the red Yes 16 units lower, so
    // the second tap has to be aimed anew, and No moves down beside it. The references are weak
    // since a listener that owned its own text would keep that text alive.
    yes->addTapListener([heading = TextRef(heading), yes = TextRef(yes), no = TextRef(no),
                         sure = TextRef(sure)](const platform::TapEvent&) {
        auto h = heading.lock(), y1 = yes.lock(), n = no.lock(), s = sure.lock();
        if (!h || !y1 || !n || !s) return true;
        h->setText("Are You Sure?");
        h->setFontSize(18);
        y1->isVisible = false;
        s->isVisible = true;
        n->y = s->y;
        return true;
    });
    sure->addTapListener([ws = st.weak(), ref = std::weak_ptr<platform::Group>(dialog),
                          mode](const platform::TapEvent&) {
        auto s = ws.lock();
        if (!s) return true;
        flashLightning(*s);
        removeSaveFile(mode);
        s->ctx.app.unsavedRecords.erase(mode);  // nothing of the slot is kept, on disk or not
        removeDialog(ref);
        return true;
    });
    no->addTapListener([ref = std::weak_ptr<platform::Group>(dialog)](const platform::TapEvent&) {
        removeDialog(ref);
        return true;
    });
}

}  // namespace game
