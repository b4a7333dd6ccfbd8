// The ability catalogue, the two ability windows with their showcases, and the rate-us popup.
#include "game/services/new_ability_window.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/records/hud_button.hpp"
#include "game/services/ability_catalog.hpp"
#include "game/services/rate_popup.hpp"
#include "game/services/showcases.hpp"
#include "game/shell/title_links.hpp"
#include "game/visit/pause.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/display/factory.hpp"
#include "platform/input/button.hpp"

namespace {

class AbilityWindowTest : public world_test::WorldTest {
  protected:
    void SetUp() override {
        writeSave(1, record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}}));
        enterWorld();
        // The HUD's menu button, where the visit has none of its own yet.
        if (!w().hud.inventoryButton.lock()) {
            w().hud.inventoryButton =
                platform::newButton(*w().layers.uiGroup.lock(), {.width = 30, .height = 30});
        }
    }

    static platform::DisplayObject* find(platform::Group& g, const std::string& name) {
        for (const auto& c : g.children()) {
            if (c->isRemoved()) continue;
            if (c->debugName == name) return c.get();
            if (auto* sub = dynamic_cast<platform::Group*>(c.get())) {
                if (auto* found = find(*sub, name)) return found;
            }
        }
        return nullptr;
    }
    platform::DisplayObject* inView(const std::string& name) {
        return find(*w().layers.sceneGroup.lock(), name);
    }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<platform::Text*>(inView(name));
        return t ? t->text() : std::string("(none)");
    }
    platform::Sprite* showcase(const std::string& name) {
        return dynamic_cast<platform::Sprite*>(inView(name));
    }
    void tapOn(const std::string& name) {
        platform::DisplayObject* obj = inView(name);
        ASSERT_NE(obj, nullptr) << name;
        platform::Bounds b = obj->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    platform::Button& menuButton() { return *w().hud.inventoryButton.lock(); }
    bool miniMapShown() { return w().hud.miniMap.lock()->isVisible; }
};

// The catalogue is the save's `ability` record: the same keys, owned from the start as a new
// game owns them, level-2 abilities after a key of the catalogue.
TEST_F(AbilityWindowTest, TheCatalogueHoldsTheKeysOfTheSavesAbilityRecord) {
    const auto defaults = game::makeDefaultGameData().ability();
    std::set<std::string> keys;
    for (const game::AbilityRow& row : game::AbilityCatalog()) {
        SCOPED_TRACE(std::string(row.key));
        keys.insert(std::string(row.key));
        ASSERT_TRUE(defaults.contains(std::string(row.key)));
        EXPECT_EQ(defaults[std::string(row.key)].get<bool>(), row.atStart);
        EXPECT_EQ(row.atStart, row.source == game::AbilitySource::start);
        if (!row.base.empty()) {
            EXPECT_NE(game::findAbility(row.base), nullptr);
        }
    }
    EXPECT_EQ(keys.size(), defaults.size());
}

// Every announcement opens with its own title, hint and showcase, which plays its rows' frames
// in a loop of the row's time.
TEST_F(AbilityWindowTest, EveryAnnouncementShowsItsTitleHintAndLoopingShowcase) {
    for (auto [table, open] : {std::pair{game::bossDropAnnouncements(), &game::newAbilityWindow},
                               std::pair{game::craftAnnouncements(), &game::showNewAbility}}) {
        for (const game::Announcement& a : table) {
            SCOPED_TRACE(std::string(a.name));
            w().gameData.set("extra", "extra1", 1);  // no popup in the way
            open(w(), std::string(a.name));
            h.advanceMs(520);
            EXPECT_EQ(text("abilityTitle"), a.title);
            EXPECT_EQ(text("abilityHint"), a.hint);
            const game::ShowcaseRow& row = game::showcaseRow(a.showcase);
            platform::Sprite* demo = showcase(std::string(row.name));
            ASSERT_NE(demo, nullptr);
            EXPECT_EQ(demo->sequence(), row.sequence);
            EXPECT_EQ(demo->numFrames(), row.frames);
            EXPECT_DOUBLE_EQ(demo->sequenceTime(std::string(row.sequence)), row.loopMs);
            EXPECT_TRUE(demo->isPlaying());
            EXPECT_DOUBLE_EQ(demo->x, w().centerX);
            tapOn("abilityClose");
            EXPECT_EQ(inView("abilityWindow"), nullptr);
            EXPECT_EQ(showcase(std::string(row.name)), nullptr);
            if (app().gameIsPaused) game::resumeGame(w());
        }
    }
}

TEST_F(AbilityWindowTest, TheShowcaseTableListsEachShowcaseOnceInItsOwnPlace) {
    std::set<std::string_view> names;
    for (int i = 0; i <= static_cast<int>(game::Showcase::bombBig); ++i) {
        const game::ShowcaseRow& row = game::showcaseRow(static_cast<game::Showcase>(i));
        EXPECT_EQ(static_cast<int>(row.id), i);
        EXPECT_GE(row.sheetFrames, row.frames);
        names.insert(row.name);
    }
    EXPECT_EQ(names.size(), 14u);
}

// The beam's window pauses the world with the HUD hidden and asks for a rating; the popup's dark
// screen takes every tap until it is closed, and then the window's close gives everything back.
TEST_F(AbilityWindowTest, TheBeamWindowPausesAsksForARatingAndItsCloseGivesTheHudBack) {
    game::newAbilityWindow(w(), "beam");
    EXPECT_EQ(text("abilityTitle"), "New Ability 'Beam'");
    EXPECT_EQ(text("abilityHint"), "Hold the Laser Button to Shoot Beam");
    EXPECT_NE(showcase("beamShowcase"), nullptr);
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_TRUE(w().story.showcaseOrStory);
    EXPECT_FALSE(menuButton().isEnabled());
    EXPECT_FALSE(miniMapShown());
    ASSERT_NE(inView("ratePopup"), nullptr);

    tapOn("abilityClose");  // under the popup's dark screen
    EXPECT_NE(inView("abilityWindow"), nullptr);
    EXPECT_TRUE(app().gameIsPaused);
    tapOn("rateClose");
    EXPECT_EQ(inView("ratePopup"), nullptr);
    EXPECT_EQ(w().gameData.integer("extra", "extra1"), 0);
    EXPECT_TRUE(h.urls().opened().empty());

    tapOn("abilityClose");
    EXPECT_EQ(inView("abilityWindow"), nullptr);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(w().story.showcaseOrStory);
    EXPECT_TRUE(menuButton().isEnabled());
    EXPECT_TRUE(menuButton().isVisible);
    EXPECT_TRUE(miniMapShown());
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::heroButtons);
}

// Closed, the popup comes again with the next announcement that offers it; rated once, never
// again in this slot.
TEST_F(AbilityWindowTest, RateNowOpensTheStorePageOnceAndThePopupNeverReturnsInThatSlot) {
    platform::Group& view = *w().layers.sceneGroup.lock();
    auto first = game::createRatePopup(w(), view);
    ASSERT_TRUE(first);
    EXPECT_EQ(view.children().back(), first);  // on top of everything
    tapOn("rateClose");
    EXPECT_TRUE(first->isRemoved());

    auto second = game::createRatePopup(w(), view);
    ASSERT_TRUE(second);
    tapOn("rateNow");
    EXPECT_TRUE(second->isRemoved());
    ASSERT_EQ(h.urls().opened().size(), 1u);
    EXPECT_EQ(h.urls().opened()[0], game::titleLinks().storeUrl);
    EXPECT_EQ(w().gameData.integer("extra", "extra1"), 1);
    EXPECT_EQ((*savedRecord())["extra"]["extra1"], 1);

    EXPECT_EQ(game::createRatePopup(w(), view), nullptr);
    game::newAbilityWindow(w(), "comboLv2");
    EXPECT_EQ(inView("ratePopup"), nullptr);
    EXPECT_NE(inView("abilityWindow"), nullptr);
}

// A craft hides the HUD at once and opens the window half a second later, over the crafting
// window that holds the world paused; "teleport" lights the home campfire and asks for a rating.
TEST_F(AbilityWindowTest, ACraftedTeleportOpensAfter500MsLightsTheHomeCampfireAndLeavesTheMenuOff) {
    game::showNewAbility(w(), "teleport");
    EXPECT_FALSE(menuButton().isEnabled());
    EXPECT_FALSE(miniMapShown());
    EXPECT_TRUE(w().story.showcaseOrStory);
    EXPECT_FALSE(app().gameIsPaused);  // the crafting window's pause, not this one's
    h.advanceMs(480);
    EXPECT_EQ(inView("abilityWindow"), nullptr);
    EXPECT_FALSE(w().story.showingNewAbility);
    h.advanceMs(40);
    EXPECT_EQ(text("abilityTitle"), "New Ability 'Teleport'");
    EXPECT_EQ(text("abilityHint"), "Instantly teleport to your Home Campfire.");
    ASSERT_NE(showcase("teleportShowcase"), nullptr);
    EXPECT_EQ(showcase("teleportShowcase")->sequence(), "tele");
    EXPECT_TRUE(w().story.showingNewAbility);
    EXPECT_TRUE(w().gameData.flag("whatStage", "two"));
    EXPECT_EQ((*savedRecord())["whatStage"]["two"], true);
    ASSERT_NE(inView("ratePopup"), nullptr);

    tapOn("rateClose");
    tapOn("abilityClose");
    EXPECT_EQ(inView("abilityWindow"), nullptr);
    EXPECT_FALSE(w().story.showingNewAbility);
    EXPECT_TRUE(menuButton().isVisible);
    EXPECT_FALSE(menuButton().isEnabled());  // until the hero walks away from the crafter
    EXPECT_TRUE(miniMapShown());
    EXPECT_TRUE(w().story.showcaseOrStory);  // until the crafting window closes
}

TEST_F(AbilityWindowTest, NothingOpensWhileTheSceneIsBeingLeftOrForANameNoTableHolds) {
    app().leavingStage = true;
    game::newAbilityWindow(w(), "run");
    game::showNewAbility(w(), "hook");
    h.advanceMs(600);
    EXPECT_EQ(inView("abilityWindow"), nullptr);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(w().story.showcaseOrStory);
    app().leavingStage = false;

    game::newAbilityWindow(w(), "hook");  // a crafted key, not a boss drop
    game::showNewAbility(w(), "beam");
    h.advanceMs(600);
    EXPECT_EQ(inView("abilityWindow"), nullptr);
    EXPECT_FALSE(app().gameIsPaused);
}

}  // namespace
