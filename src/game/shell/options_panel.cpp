/*
 * Builds and runs the title screen's options: the panel with its difficulty, link, consent and
 * credits entries, the hard mode note, the ad consent box and the credits card. buildOptions makes
 * the lasting pieces hidden, and taps then show or hide them; the consent box and the credits card
 * are built afresh at each opening. TitleState carries the shared state as weak references to
 * display objects plus open flags, and each flag has to change together with what it describes.
 * Opening the panel closes the other pieces, and a tapped entry closes the panel before its action
 * runs.
 */
#include "game/shell/options_panel.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/shell/save_load.hpp"
#include "game/shell/text_fit.hpp"
#include "game/shell/title_backdrop.hpp"
#include "game/shell/title_links.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/url_opener.hpp"

namespace game {
namespace {

using platform::Color;

constexpr const char* kFont = "LCD_Solid.ttf";
constexpr const char* kHardModeNote =
    "You can return to the title screen \n\nat any time to revert to Normal Mode. \n\n\nHard "
    "Mode is not linked to your save file.";

// Everything on the panel stands at an offset from the screen's right and bottom edges.
struct PanelItem {
    // A non-empty text decides the kind of item, and image, w and h are then ignored. With
    // fromRight 130 and fromBottom 150, optionNormal stands at (right - 130, bottom - 150).
    std::string_view name;
    std::string_view text;   // a text item, or
    std::string_view image;  // an image item of this size
    double w = 0, h = 0;
    double fromRight, fromBottom;
    void (*action)(TitleState&) = nullptr;  // run after the panel has closed; none: not tappable
};

// The note needs no hiding here: toggleOptionsPanel hid it when the panel opened.
void chooseNormal(TitleState& st) {
    storeHardModeSetting(false);
    flashLightning(st);
}

void chooseHard(TitleState& st) {
    storeHardModeSetting(true);
    flashRed(st);
    if (auto note = st.hardModeNote.lock()) note->isVisible = true;
}

void openStoreLink(TitleState&) {
    platform::openUrl(titleLinks().storeUrl);
}
void openWebSiteLink(TitleState&) {
    platform::openUrl(titleLinks().webSiteUrl);
}

// Items are created in this order, after the panel's background. "Difficulty" and the star have no
// action, so they get no tap listener.
constexpr std::array kPanelItems = {
    PanelItem{
        .name = "optionDifficulty", .text = "Difficulty", .fromRight = 100, .fromBottom = 170},
    PanelItem{.name = "optionNormal",
              .image = "Background/normalMode.png",
              .w = 50,
              .h = 16,
              .fromRight = 130,
              .fromBottom = 150,
              .action = chooseNormal},
    PanelItem{.name = "optionHard",
              .image = "Background/hardMode.png",
              .w = 50,
              .h = 16,
              .fromRight = 70,
              .fromBottom = 150,
              .action = chooseHard},
    PanelItem{.name = "optionStar",
              .image = "Background/star.png",
              .w = 18,
              .h = 18,
              .fromRight = 100,
              .fromBottom = 130},
    PanelItem{.name = "optionRate",
              .image = "Background/rateMe.png",
              .w = 50,
              .h = 16,
              .fromRight = 100,
              .fromBottom = 110,
              .action = openStoreLink},
    PanelItem{.name = "optionWebsite",
              .text = "Website link",
              .fromRight = 100,
              .fromBottom = 85,
              .action = openWebSiteLink},
    PanelItem{.name = "optionAdConsent",
              .text = "Ad consent",
              .fromRight = 100,
              .fromBottom = 60,
              .action = toggleConsentBox},
    PanelItem{.name = "optionCredits",
              .text = "Credits",
              .fromRight = 100,
              .fromBottom = 35,
              .action = showCreditsCard},
};

constexpr double kPanelTextSize = 10;

// The credits card's blocks, top to bottom, centred on the card's vertical axis. They are stacked
// by their measured heights (and all made smaller alike when the font in use would overflow the
// card), so no name is printed over another.
struct CreditsBlock {
    double size, width;
    std::string_view text;
};
// showCreditsCard pairs each text object with its entry here by index when it rescales, so both
// must keep the same order and count.
constexpr std::array kCreditsBlocks = {
    CreditsBlock{10, 200, "Special Thanks to\nPixel Muse\nLoop Scribe\nLantern Helper"},
    CreditsBlock{10, 200,
                 "Aelith Varn\nThornkeep Asset Store\nHollowbell Sound Library\nDuskwind Music "
                 "Library\nGloamreach Engine\nOstrevane"},
    CreditsBlock{10, 200, "And most specially to you \nThank you for playing"},
    CreditsBlock{9, 250, "Directed and Programmed by \nMerrowin"},
};
constexpr double kCreditsW = 300, kCreditsH = 200;
constexpr double kCreditsPad = 8, kCreditsGap = 6;
constexpr double kCreditsSmallest = 0.6;  // of each block's own size

// A width of 0 gives a left-aligned label; a positive width is passed on as the text's width and
// centres the lines in it.
std::shared_ptr<platform::Text> newTitleText(platform::Group& parent, std::string_view words,
                                             double size, double width, double x, double y) {
    platform::TextOptions o;
    o.text = std::string(words);
    o.font = kFont;
    o.fontSize = size;
    o.width = width;
    o.align = width > 0 ? platform::TextAlign::Center : platform::TextAlign::Left;
    auto t = platform::newText(parent, o);
    t->x = x;
    t->y = y;
    return t;
}

// Runs `fn` with the title's state on a tap, while the visit lasts; the tap goes no further.
template <class Fn>
void onTap(platform::DisplayObject& obj, TitleState& st, Fn fn) {
    // The listener holds the state weakly, so a button does not keep a finished visit alive. While
    // the title is closing, a tap is still consumed but runs nothing.
    obj.addTapListener([ws = st.weak(), fn](const platform::TapEvent&) {
        if (auto s = ws.lock(); s && !s->titleClosing) fn(*s);
        return true;
    });
}

// Needs a live optionsLayer. The panel is built once and hidden; opening and closing it later only
// switches its visibility.
void buildPanel(TitleState& st) {
    auto layer = st.optionsLayer.lock();
    auto panel = platform::newGroup(*layer);
    panel->debugName = "optionsPanel";
    panel->isVisible = false;
    st.optionsPanel = panel;

    auto back = platform::newImageRect(*panel, "Background/100by160.png", 120, 160);
    back->debugName = "optionsBack";
    back->alpha = 0.9;
    // Without its art the panel still covers the scene it opens over.
    back->placeholderLook.opaque = true;
    // Positions are centres, so the 120 by 160 background reaches from right - 160 to right - 40
    // and from bottom - 185 to bottom - 25. The items, at 170 to 35 above the bottom edge, have
    // their centres inside it.
    back->x = st.right - 100;
    back->y = st.bottom - 105;
    for (const PanelItem& item : kPanelItems) {
        std::shared_ptr<platform::DisplayObject> obj;
        const double x = st.right - item.fromRight, y = st.bottom - item.fromBottom;
        if (!item.text.empty()) {
            obj = newTitleText(*panel, item.text, kPanelTextSize, 0, x, y);
        } else {
            auto img = platform::newImageRect(*panel, std::string(item.image), item.w, item.h);
            img->x = x;
            img->y = y;
            obj = img;
        }
        obj->debugName = std::string(item.name);
        if (!item.action) continue;
        onTap(*obj, st, [action = item.action](TitleState& s) {
            // Closing comes first so that the action starts with optionsOpen already false and the
            // panel out of the way of whatever it shows.
            closeOptionsPanel(s);
            action(s);
        });
    }
}

// The note stands right of the slots' column, below the game's name and above the options
// button, as near the middle of the screen's height as it fits.
constexpr double kNoteSize = 7, kNoteSmallest = 4;
constexpr double kNoteMargin = 4;
constexpr double kOptionsButtonW = 60, kOptionsButtonH = 20;
constexpr double kOptionsButtonFromRight = 50, kOptionsButtonFromBottom = 13;

void buildHardModeNote(TitleState& st) {
    auto layer = st.overlayLayer.lock();
    // The free area is what the slots, the title and the options button leave over. Its lower
    // limit is bottom - 13 - 10 - 4, which is bottom - 27.
    const double left = st.slotColumnRight + kNoteMargin, right = st.right - kNoteMargin;
    const double top = st.titleBottom + kNoteMargin;
    const double bottom = st.bottom - kOptionsButtonFromBottom - kOptionsButtonH / 2 - kNoteMargin;
    auto note = newTitleText(*layer, kHardModeNote, kNoteSize, right - left, (left + right) / 2,
                             st.centerY - 5);
    // The size is settled before the position, because the checks below use the note's final
    // height. The bottom check runs last, so it has the final say if both limits are crossed.
    shrinkToHeight(*note, bottom - top, kNoteSmallest);
    if (topOf(*note) < top) placeTopAt(*note, top);
    if (bottomOf(*note) > bottom) placeBottomAt(*note, bottom);
    note->debugName = "hardModeNote";
    note->fill = {1, 1, 1, 1};
    note->isVisible = false;
    st.hardModeNote = note;
}

// Does nothing when no box is up. It leaves consentBoxOpen alone, which is why onConsentButtonTap2
// clears the flag itself.
void removeConsentBox(TitleState& st) {
    if (auto box = st.consentBox.lock()) box->removeSelf();
    st.consentBox.reset();
}

// Storing the answer is what keeps openConsentBoxIfUnanswered from asking again; closing the box
// alone records nothing.
void answerConsent(TitleState& st, bool accepted) {
    storeAdConsent(accepted);
    onConsentButtonTap2(st);
}

// Only hides the layer. The old card stays in it until showCreditsCard replaces it.
void hideCredits(TitleState& st) {
    st.creditsOpen = false;
    if (auto layer = st.creditsLayer.lock()) layer->isVisible = false;
}

}  // namespace

// The overlay, options and front layers must already be in place, since they are used without a
// check. The credits layer is created here, directly under the view.
void buildOptions(TitleState& st) {
    buildHardModeNote(st);
    if (auto view = st.view.lock()) {
        auto credits = platform::newGroup(*view);
        credits->debugName = "creditsLayer";
        credits->isVisible = false;
        st.creditsLayer = credits;
    }
    buildPanel(st);

    auto front = st.frontLayer.lock();
    auto button =
        platform::newImageRect(*front, "Background/options.png", kOptionsButtonW, kOptionsButtonH);
    button->debugName = "optionsButton";
    button->x = st.right - kOptionsButtonFromRight;
    button->y = st.bottom - kOptionsButtonFromBottom;
    onTap(*button, st, toggleOptionsPanel);
}

void openConsentBoxIfUnanswered(TitleState& st) {
    // With adverts turned off there is nothing to consent to; what is stored stays as it is.
    if (platform::hasAdService() && !platform::adService().showsAdverts()) return;
    // A stored refusal is an answer too; only a missing value brings the box up.
    if (readAdConsent().has_value()) return;
    if (auto layer = st.overlayLayer.lock()) {
        showConsentBox(st, *layer);
        st.consentBoxOpen = true;
    }
}

// Can be called with the panel already closed, and several callers rely on that.
void closeOptionsPanel(TitleState& st) {
    if (auto panel = st.optionsPanel.lock()) panel->isVisible = false;
    st.optionsOpen = false;
}

void toggleOptionsPanel(TitleState& st) {
    if (st.optionsOpen) {
        closeOptionsPanel(st);
        return;
    }
    // Clears away what may be open elsewhere on the title: the note, the reset dialog, the consent
    // box and the credits. The consent box is closed through onConsentButtonTap2 so that its flag
    // follows, and a tap on "Ad consent" then finds it closed and opens it.
    if (auto note = st.hardModeNote.lock()) note->isVisible = false;
    st.optionsOpen = true;
    if (auto panel = st.optionsPanel.lock()) panel->isVisible = true;
    if (auto dialog = st.resetDialog.lock()) dialog->removeSelf();
    if (st.consentBoxOpen) onConsentButtonTap2(st);
    if (st.creditsOpen) hideCredits(st);
}

void showConsentBox(TitleState& st, platform::Group& layer) {
    // Any earlier box goes first, so two never overlap. Setting consentBoxOpen is left to the
    // caller.
    removeConsentBox(st);
    auto box = platform::newGroup(layer);
    box->debugName = "consentBox";
    st.consentBox = box;
    const double x = st.right - 80, y = st.bottom - 55;
    constexpr double kFrameW = 140, kFrameH = 50, kPad = 3, kGap = 2;

    auto frame = platform::newRect(*box, x, y, kFrameW, kFrameH);
    frame->debugName = "consentFrame";
    frame->fill = {0.3f, 0.3f, 0.3f, 1};
    frame->stroke = {0, 0, 0, 1};
    frame->strokeWidth = 1;
    auto ask = newTitleText(*box, "To keep this game free, we use ads.", 6, 135, x, y - 15);
    ask->fill = {1, 1, 1, 0.9f};
    auto question = newTitleText(*box, "allow personalized ads to support us?", 6, 135, x, y - 5);
    question->fill = {1, 1, 0.7f, 1};

    auto accept = newTitleText(*box, "Accept", 8, 0, st.right - 110, st.bottom - 40);
    accept->debugName = "consentAccept";
    onTap(*accept, st, [](TitleState& s) { answerConsent(s, true); });
    auto decline = newTitleText(*box, "Decline", 8, 0, st.right - 50, st.bottom - 40);
    decline->debugName = "consentDecline";
    onTap(*decline, st, [](TitleState& s) { answerConsent(s, false); });

    // The answers stay where a finger expects them; the two lines stack above them by their
    // measured heights, and the frame grows upwards when they need more room than it has.
    const double rowTop = std::min(topOf(*accept), topOf(*decline));
    // The inner call sets the question 2 above the answers and yields its top edge, from which the
    // first line is placed another 2 higher.
    const double askTop = placeBottomAt(*ask, placeBottomAt(*question, rowTop - kGap) - kGap);
    const double frameBottom = y + kFrameH / 2;
    // The bottom edge stays at st.bottom - 30. Normally the top is 50 above it; if the first line
    // reached up to st.bottom - 90, the top would move to st.bottom - 93, giving a height of 63
    // centred on st.bottom - 61.5.
    const double frameTop = std::min(frameBottom - kFrameH, askTop - kPad);
    frame->height = frameBottom - frameTop;
    frame->y = (frameTop + frameBottom) / 2;
}

void onConsentButtonTap2(TitleState& st) {
    removeConsentBox(st);
    st.consentBoxOpen = false;
}

// Both showing and dismissing the box go through here, and dismissing it stores no answer.
void toggleConsentBox(TitleState& st) {
    if (st.optionsOpen) closeOptionsPanel(st);
    if (st.consentBoxOpen) {
        onConsentButtonTap2(st);
        return;
    }
    if (auto layer = st.overlayLayer.lock()) {
        st.consentBoxOpen = true;
        showConsentBox(st, *layer);
    }
}

void showCreditsCard(TitleState& st) {
    closeOptionsPanel(st);
    auto layer = st.creditsLayer.lock();
    if (!layer) return;
    layer->isVisible = true;
    st.creditsOpen = true;

    // Hiding the credits leaves the previous card in the layer, so it is removed here or cards
    // would pile up with each opening.
    if (auto old = st.creditsCard.lock()) old->removeSelf();
    auto card = platform::newGroup(*layer);
    card->debugName = "creditsCard";
    st.creditsCard = card;

    auto back = platform::newImageRect(*card, "Background/360by200.png", kCreditsW, kCreditsH);
    back->debugName = "creditsBack";
    back->alpha = 0.9;
    back->placeholderLook.opaque = true;
    back->x = st.centerX;
    back->y = st.centerY;
    // The card takes every touch and tap on it: nothing beneath reacts while it is up.
    back->addTouchListener([](const platform::TouchEvent&) { return true; });
    back->addTapListener([](const platform::TapEvent&) { return true; });

    auto close = platform::newImageRect(*card, "Background/closeDark.png", 20, 20);
    close->debugName = "creditsClose";
    close->x = st.centerX + 150;
    close->y = st.centerY - 50;
    onTap(*close, st, hideCredits);

    std::vector<std::shared_ptr<platform::Text>> blocks;
    for (const CreditsBlock& block : kCreditsBlocks) {
        auto t = newTitleText(*card, block.text, block.size, block.width, st.centerX, st.centerY);
        t->fill = {1, 1, 1, 1};
        blocks.push_back(t);
    }
    // Four blocks have three gaps, 18 in all. The room below is 200 - 16 = 184, so up to 166 of
    // text height fits at full size. The list must not be empty, as the unsigned size() - 1 would
    // wrap.
    auto stackHeight = [&] {
        double total = kCreditsGap * (blocks.size() - 1);
        for (const auto& t : blocks) total += t->height;
        return total;
    };
    const double room = kCreditsH - 2 * kCreditsPad;
    // Each pass scales from the block's original size, so the steps do not compound: at 0.9 the
    // sizes 10 and 9 become 9 and 8.1. It stops as soon as the stack fits, or when the next step
    // would fall below the smallest scale.
    for (double scale = 0.95; stackHeight() > room && scale >= kCreditsSmallest; scale -= 0.05) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            blocks[i]->setFontSize(kCreditsBlocks[i].size * scale);
        }
    }
    // Measured again after any shrinking, so the stack is centred by its final height. Each
    // placement yields the block's lower edge, where the next one starts after a gap.
    double top = st.centerY - stackHeight() / 2;
    for (const auto& t : blocks) top = placeTopAt(*t, top) + kCreditsGap;
}

}  // namespace game
