#include "game/shell/options_panel.hpp"

#include <array>
#include <string>
#include <string_view>

#include "game/shell/save_load.hpp"
#include "game/shell/title_backdrop.hpp"
#include "game/shell/title_links.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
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
    std::string_view name;
    std::string_view text;   // a text item, or
    std::string_view image;  // an image item of this size
    double w = 0, h = 0;
    double fromRight, fromBottom;
    void (*action)(TitleState&) = nullptr;  // run after the panel has closed; none: not tappable
};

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

// The credits card's blocks, centred on the card's vertical axis, at heights from its centre.
struct CreditsBlock {
    double size, width, fromCentre;
    std::string_view text;
};
constexpr std::array kCreditsBlocks = {
    CreditsBlock{10, 200, -65, "Special Thanks to\nPixel Muse\nLoop Scribe\nLantern Helper"},
    CreditsBlock{10, 200, -15,
                 "Aelith Varn\nThornkeep Asset Store\nHollowbell Sound Library\nDuskwind Music "
                 "Library\nGloamreach Engine\nOstrevane"},
    CreditsBlock{10, 200, 35, "And most specially to you \nThank you for playing"},
    CreditsBlock{9, 250, 75, "Directed and Programmed by \nMerrowin"},
};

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
    obj.addTapListener([ws = st.weak(), fn](const platform::TapEvent&) {
        if (auto s = ws.lock(); s && !s->titleClosing) fn(*s);
        return true;
    });
}

void buildPanel(TitleState& st) {
    auto layer = st.optionsLayer.lock();
    auto panel = platform::newGroup(*layer);
    panel->debugName = "optionsPanel";
    panel->isVisible = false;
    st.optionsPanel = panel;

    auto back = platform::newImageRect(*panel, "Background/100by160.png", 120, 160);
    back->alpha = 0.9;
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
            closeOptionsPanel(s);
            action(s);
        });
    }
}

void buildHardModeNote(TitleState& st) {
    auto layer = st.overlayLayer.lock();
    auto note = newTitleText(*layer, kHardModeNote, 7, 280, st.right - 95, st.centerY - 5);
    note->debugName = "hardModeNote";
    note->fill = {1, 1, 1, 1};
    note->isVisible = false;
    st.hardModeNote = note;
}

void removeConsentBox(TitleState& st) {
    if (auto box = st.consentBox.lock()) box->removeSelf();
    st.consentBox.reset();
}

void answerConsent(TitleState& st, bool accepted) {
    storeAdConsent(accepted);
    onConsentButtonTap2(st);
}

void hideCredits(TitleState& st) {
    st.creditsOpen = false;
    if (auto layer = st.creditsLayer.lock()) layer->isVisible = false;
}

}  // namespace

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
    auto button = platform::newImageRect(*front, "Background/options.png", 60, 20);
    button->debugName = "optionsButton";
    button->x = st.right - 50;
    button->y = st.bottom - 13;
    onTap(*button, st, toggleOptionsPanel);
}

void openConsentBoxIfUnanswered(TitleState& st) {
    if (readAdConsent().has_value()) return;
    if (auto layer = st.overlayLayer.lock()) {
        showConsentBox(st, *layer);
        st.consentBoxOpen = true;
    }
}

void closeOptionsPanel(TitleState& st) {
    if (auto panel = st.optionsPanel.lock()) panel->isVisible = false;
    st.optionsOpen = false;
}

void toggleOptionsPanel(TitleState& st) {
    if (st.optionsOpen) {
        closeOptionsPanel(st);
        return;
    }
    if (auto note = st.hardModeNote.lock()) note->isVisible = false;
    st.optionsOpen = true;
    if (auto panel = st.optionsPanel.lock()) panel->isVisible = true;
    if (auto dialog = st.resetDialog.lock()) dialog->removeSelf();
    if (st.consentBoxOpen) onConsentButtonTap2(st);
    if (st.creditsOpen) hideCredits(st);
}

void showConsentBox(TitleState& st, platform::Group& layer) {
    removeConsentBox(st);
    auto box = platform::newGroup(layer);
    box->debugName = "consentBox";
    st.consentBox = box;
    const double x = st.right - 80, y = st.bottom - 55;

    auto frame = platform::newRect(*box, x, y, 140, 50);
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
}

void onConsentButtonTap2(TitleState& st) {
    removeConsentBox(st);
    st.consentBoxOpen = false;
}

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

    if (auto old = st.creditsCard.lock()) old->removeSelf();
    auto card = platform::newGroup(*layer);
    card->debugName = "creditsCard";
    st.creditsCard = card;

    auto back = platform::newImageRect(*card, "Background/360by200.png", 300, 200);
    back->alpha = 0.9;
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

    for (const CreditsBlock& block : kCreditsBlocks) {
        auto t = newTitleText(*card, block.text, block.size, block.width, st.centerX,
                              st.centerY + block.fromCentre);
        t->fill = {1, 1, 1, 1};
    }
}

}  // namespace game
