// The title's options: the difficulty, the advert-consent box, the links, the credits card and
// which action closes what.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/shell/save_load.hpp"
#include "game/shell/title_links.hpp"
#include "platform/display/image.hpp"
#include "platform/services/no_ads.hpp"
#include "title_fixture.hpp"

namespace {

using title_test::TitleTest;

class OptionsPanel : public TitleTest {
  protected:
    void openPanel() {
        tapOn("optionsButton");
        ASSERT_TRUE(shown("optionsPanel"));
    }
};

TEST_F(OptionsPanel, DifficultyIsStoredAndAnnouncedByItsFlash) {
    struct Case {
        const char* item;
        const char* stored;
        bool red;  // a dark red tint; otherwise a white flash
        bool note;
    };
    for (const Case& c :
         {Case{"optionHard", "true", true, true}, Case{"optionNormal", "false", false, false}}) {
        SCOPED_TRACE(c.item);
        openTitle();
        openPanel();
        const int before = played("lightningBomb");
        tapOn(c.item);
        EXPECT_EQ(preference("hardModeOn"), c.stored);
        EXPECT_EQ(game::loadHardModeSetting(), c.red);
        EXPECT_FALSE(shown("optionsPanel"));
        EXPECT_EQ(shown("hardModeNote"), c.note);
        EXPECT_EQ(played("lightningBomb"), before + 1);

        auto bg = obj("titleBackground");
        auto lit = [&] {
            return c.red ? bg->fill.g == 0 && bg->fill.r == 0.5f : bg->brightness == 1;
        };
        EXPECT_TRUE(lit());
        h.advanceMs(230);
        EXPECT_FALSE(lit());
        h.advanceMs(100);
        EXPECT_TRUE(lit()) << "it flashes twice";
        h.advanceMs(250);
        EXPECT_FALSE(lit());
        EXPECT_FLOAT_EQ(bg->fill.r, 1);
        EXPECT_DOUBLE_EQ(bg->brightness, 0);
    }
    // Opening the panel again hides the note that Hard showed.
    tapOn("optionHard");
    openPanel();
    tapOn("optionHard");
    EXPECT_TRUE(shown("hardModeNote"));
    openPanel();
    EXPECT_FALSE(shown("hardModeNote"));
}

TEST_F(OptionsPanel, TheConsentBoxOpensByItselfUntilAnsweredAndStoresTheAnswer) {
    openTitle();
    ASSERT_TRUE(shown("consentBox")) << "never answered";
    tapOn("consentAccept");
    EXPECT_EQ(preference("adConsent"), "true");
    EXPECT_EQ(obj("consentBox"), nullptr);

    openTitle();
    EXPECT_EQ(obj("consentBox"), nullptr) << "answered once, it stays away";

    // "Ad consent" always finds it closed and opens it; the new answer replaces the old.
    openPanel();
    tapOn("optionAdConsent");
    EXPECT_FALSE(shown("optionsPanel"));
    ASSERT_TRUE(shown("consentBox"));
    tapOn("consentDecline");
    EXPECT_EQ(preference("adConsent"), "false");
    EXPECT_EQ(obj("consentBox"), nullptr);
}

TEST_F(OptionsPanel, ClosingTheConsentBoxByThePanelStoresNothingAndItComesBack) {
    openTitle();
    ASSERT_TRUE(shown("consentBox"));
    openPanel();
    EXPECT_EQ(obj("consentBox"), nullptr);
    EXPECT_EQ(preference("adConsent"), std::nullopt);

    openTitle();
    EXPECT_TRUE(shown("consentBox"));
}

TEST_F(OptionsPanel, LinksCloseThePanelAndOpenTheirAddresses) {
    openTitle();
    openPanel();
    tapOn("optionRate");
    EXPECT_FALSE(shown("optionsPanel"));
    openPanel();
    tapOn("optionWebsite");
    EXPECT_FALSE(shown("optionsPanel"));
    const game::TitleLinks links = game::titleLinks();
    EXPECT_EQ(h.urls().opened(), (std::vector<std::string>{links.storeUrl, links.webSiteUrl}));
    for (const std::string& url : h.urls().opened()) EXPECT_TRUE(platform::isWebAddress(url));
}

TEST_F(OptionsPanel, TheCreditsCardIsSingleAndTakesEveryTapOnIt) {
    openTitle();
    for (int i = 0; i < 2; ++i) {
        openPanel();
        tapOn("optionCredits");
        EXPECT_TRUE(shown("creditsCard"));
        if (i == 0) tapOn("creditsClose");
    }
    EXPECT_EQ(title_test::allNamed(h.stage().root(), "creditsCard").size(), 1u);

    // The first slot's button lies under the card: its tap must not start the game.
    tapOn("slotButton1");
    h.advanceMs(400);
    EXPECT_EQ(world.visits, 0);

    tapOn("creditsClose");
    EXPECT_FALSE(shown("creditsCard"));
    tapOn("slotButton1");
    h.advanceMs(400);
    EXPECT_EQ(world.visits, 1);
}

// Everything under `root` in the order it is drawn, first drawn first.
void drawOrder(platform::DisplayObject& root, std::vector<platform::DisplayObject*>& out) {
    out.push_back(&root);
    if (auto* g = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : g->children()) drawOrder(*child, out);
    }
}

// The fault: the rain (and, through the see-through stand-ins of the missing art, the scenery
// below) was drawn over the consent box, the hard-mode note, the options panel and the credits
// card. Each is now drawn after every drop and every piece of the scene, however long it has
// been open, and the panel's and the card's backs hide the scene even without their art.
TEST_F(OptionsPanel, PanelsAndCardsAreDrawnOverTheWholeScene) {
    auto expectOverTheScene = [&](const char* name) {
        SCOPED_TRACE(name);
        h.advanceMs(1500);  // the rain falls on
        std::vector<platform::DisplayObject*> order;
        drawOrder(h.stage().root(), order);
        auto at = [&](const platform::DisplayObject* o) {
            return std::find(order.begin(), order.end(), o) - order.begin();
        };
        auto panel = obj(name);
        ASSERT_TRUE(panel && panel->isEffectivelyVisible());
        std::vector<platform::DisplayObject*> scene;
        for (const char* layer : {"titleBackdrop", "titleFront"}) drawOrder(*obj(layer), scene);
        for (const auto& drop : title_test::allNamed(h.stage().root(), "rainDrop")) {
            scene.push_back(drop.get());
        }
        ASSERT_GT(title_test::allNamed(h.stage().root(), "rainDrop").size(), 3u);
        for (const platform::DisplayObject* o : scene) {
            EXPECT_LT(at(o), at(panel.get())) << o->debugName;
        }
    };
    openTitle();
    expectOverTheScene("consentBox");
    tapOn("consentDecline");
    openPanel();
    expectOverTheScene("optionsPanel");
    EXPECT_TRUE(as<platform::Image>("optionsBack")->placeholderLook.opaque);
    tapOn("optionHard");
    expectOverTheScene("hardModeNote");
    openPanel();
    tapOn("optionCredits");
    expectOverTheScene("creditsCard");
    EXPECT_TRUE(as<platform::Image>("creditsBack")->placeholderLook.opaque);
}

// With adverts turned off (--ads none) there is nothing to consent to: the box does not open by
// itself at the first launch, and nothing is stored for it. The panel's item still opens it for a
// player who asks.
TEST_F(OptionsPanel, WithAdvertsTurnedOffTheConsentBoxDoesNotAsk) {
    h.app().setAds(std::make_unique<platform::NoAds>());
    openTitle();
    EXPECT_EQ(obj("consentBox"), nullptr);
    openTitle();
    EXPECT_EQ(obj("consentBox"), nullptr);
    EXPECT_EQ(preference("adConsent"), std::nullopt);
    openPanel();
    tapOn("optionAdConsent");
    EXPECT_TRUE(shown("consentBox"));
}

TEST_F(OptionsPanel, EachActionClosesWhatItShould) {
    openTitle();
    ASSERT_TRUE(shown("consentBox"));
    openPanel();
    EXPECT_EQ(obj("consentBox"), nullptr);
    tapOn("optionHard");
    ASSERT_TRUE(shown("hardModeNote"));

    // A reset button hides the note; the options button then removes the dialog.
    tapOn("resetButton1");
    EXPECT_FALSE(shown("hardModeNote"));
    ASSERT_NE(obj("resetDialog"), nullptr);
    openPanel();
    EXPECT_EQ(obj("resetDialog"), nullptr);

    // A reset button closes the open panel.
    tapOn("resetButton2");
    EXPECT_FALSE(shown("optionsPanel"));
    EXPECT_NE(obj("resetDialog"), nullptr);

    // The options button opens the panel, closing the box without storing anything; a second
    // press closes only the panel.
    openPanel();
    tapOn("optionAdConsent");
    ASSERT_TRUE(shown("consentBox"));
    tapOn("optionsButton");
    tapOn("optionsButton");
    EXPECT_FALSE(shown("optionsPanel"));
    EXPECT_EQ(obj("consentBox"), nullptr) << "opening the panel closed the box";
    EXPECT_EQ(preference("adConsent"), std::nullopt) << "and stored nothing";
}

}  // namespace
