// The HUD's buttons and their layouts, the joystick's images, the objective marker and the
// inventory view.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls_fixture.hpp"
#include "game/core/item_names.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/hud/objective_marker.hpp"
#include "game/services/inventory_view.hpp"
#include "game/world/world_bindings.hpp"

namespace {

using controls_test::ControlsTest;
using game::ButtonRef;
using W = game::HudState;

// The button is named by a pointer to a HudState member, not by an object, so a table can be
// written before any button is looked up.
struct Place {
    ButtonRef button;
    double x, y;
};

// Expectations instead of assertions let one run report every misplaced button, and the trace
// names it by its image. The buttons must exist: the weak reference is locked and used without a
// check.
void expectPlaces(ControlsTest& t, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        auto& b = *(t.w().hud.*p.button).lock();
        SCOPED_TRACE(b.options().defaultFile);
        EXPECT_DOUBLE_EQ(b.x, p.x);
        EXPECT_DOUBLE_EQ(b.y, p.y);
    }
}

TEST_F(ControlsTest, TheNineButtonsStackInTheirOrderWithTheirImagesAndSizes) {
    struct Row {
        ButtonRef button;
        double size;
        const char* normal;
        const char* pressed;
    };
    // The order of the rows is the expected stacking order, lowest first. The image names follow
    // no single pattern (the bomb's pair is 2 and 3, talk's first has no number), so they are
    // spelled out.
    const Row rows[] = {
        {&W::attackButton, 49, "Background/attackButton1.png", "Background/attackButton2.png"},
        {&W::dodgeButton, 33, "Background/dodgeButton1.png", "Background/dodgeButton2.png"},
        {&W::shootButton, 35, "Background/shootButton1.png", "Background/shootButton2.png"},
        {&W::freezeButton, 35, "Background/freezeButton1.png", "Background/freezeButton2.png"},
        {&W::scorpionButton, 35, "Background/hookButton1.png", "Background/hookButton2.png"},
        {&W::potionButton, 33, "Background/healButton1.png", "Background/healButton2.png"},
        {&W::scanButton, 35, "Background/scanButton1.png", "Background/scanButton2.png"},
        {&W::bombButton, 32, "Background/bombButton2.png", "Background/bombButton3.png"},
        {&W::talkButton, 44, "Background/talkButton.png", "Background/talkButton2.png"},
    };
    auto ui = w().layers.uiGroup.lock();
    // Minus one lies below any child index, so the first button may stand at 0. After that each
    // index must only be larger, which lets other children stand between the buttons.
    int previous = -1;
    for (const Row& r : rows) {
        auto& b = button(r.button);
        SCOPED_TRACE(r.normal);
        EXPECT_EQ(b.parent(), ui.get());
        EXPECT_GT(ui->indexOf(&b), previous);
        previous = ui->indexOf(&b);
        EXPECT_EQ(b.options().defaultFile, r.normal);
        EXPECT_EQ(b.options().overFile, r.pressed);
        EXPECT_DOUBLE_EQ(b.width, r.size);
        EXPECT_DOUBLE_EQ(b.height, r.size);
        EXPECT_DOUBLE_EQ(b.alpha, 0.6);
    }
    // Only the potion button is labelled: the potions the hero carries.
    EXPECT_EQ(button(&W::potionButton).getLabel(), std::to_string(hero().potionCapacity));
    EXPECT_EQ(button(&W::attackButton).getLabel(), "");

    // On this fixture's 384 by 216 screen the joystick rests at (80, 158): 80 from the left edge
    // and 50 below the centre line at 108.
    auto base = w().hud.joystickBase.lock();
    auto knob = w().hud.joystickKnob.lock();
    EXPECT_EQ(base->parent(), ui.get());
    EXPECT_DOUBLE_EQ(base->width, 66);
    EXPECT_DOUBLE_EQ(knob->width, 48);
    EXPECT_FLOAT_EQ(base->fill.r, 0.5f);
    EXPECT_DOUBLE_EQ(base->alpha, 0.6);
    EXPECT_DOUBLE_EQ(base->x, w().screenLeft + 80);
    EXPECT_DOUBLE_EQ(base->y, w().centerY + 50);
}

// The world scene binds what the HUD and the visit hand over: a button left without its handler,
// or a hook left unbound, would do nothing when used, and nothing else would tell.
TEST_F(ControlsTest, EveryButtonAndEveryHookOfTheVisitIsBound) {
    // The loop runs over the table of actions itself, so a button added there without a binding
    // fails here, named by its image.
    for (const game::HudAction& a : game::hudActions()) {
        EXPECT_NE(game::handlerOf(game::hudBindings(), a.ref), nullptr) << a.normal;
    }
    // The hooks have no table to walk and are named one by one; a new hook is checked only once it
    // has its own line here.
    const game::WorldHooks& hooks = w().hooks;
    EXPECT_NE(hooks.gameFrame, nullptr);
    EXPECT_NE(hooks.afterSceneWithNobody, nullptr);
    EXPECT_NE(hooks.showCampfireButtons, nullptr);
    EXPECT_NE(hooks.hideCampfireButtons, nullptr);
}

TEST_F(ControlsTest, ANewGameShowsFiveActionButtonsAndKeepsFreezeHookAndBombBelowTheScreen) {
    // The attack button is the anchor, at (306, 160), and the other four shown are placed from it:
    // dodge, for example, at (271, 193). The waiting ones stand at y 416, where freeze and hook
    // share one spot.
    const double ax = kRight - 78, ay = kBottom - 56;
    expectPlaces(*this, {
                            {&W::attackButton, ax, ay},
                            {&W::dodgeButton, ax - 35, ay + 33},
                            {&W::potionButton, ax + 40, ay - 30},
                            {&W::scanButton, ax + 20, ay - 67},
                            {&W::shootButton, ax - 17, ay - 48},
                            {&W::freezeButton, kRight - 137, kBottom + 200},
                            {&W::scorpionButton, kRight - 137, kBottom + 200},
                            {&W::bombButton, kRight - 102, kBottom + 200},
                            {&W::talkButton, kRight - 80, kBottom - 60},
                        });
    // The waiting buttons count as visible too: only their place, 200 below the bottom edge, keeps
    // them out of sight. Talk is the opposite case, placed on the screen but switched off.
    for (ButtonRef b : {&W::attackButton, &W::dodgeButton, &W::shootButton, &W::freezeButton,
                        &W::scorpionButton, &W::potionButton, &W::scanButton, &W::bombButton}) {
        EXPECT_TRUE(button(b).isVisible);
    }
    EXPECT_FALSE(button(&W::talkButton).isVisible);
}

TEST_F(ControlsTest, OnceTheHookIsLearntTheLayoutCallsItBesideTheAttackButtonAndTalkStaysDown) {
    w().gameData.set("ability", "hook", true);
    game::heroResetButtonsMap(w());
    // Cleared between the two calls, so that the one beep counted below belongs to the call that
    // brings the buttons in and not to the reset.
    h.audio().clearCalls();
    game::heroCallButtonsMap(w());
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::heroButtons);
    EXPECT_EQ(played("beep"), 1);
    EXPECT_DOUBLE_EQ(button(&W::attackButton).xScale, 0.7);  // popping in
    // The scale of 0.7 had to be read before any time passed. After 120 ms the pop-in is over and
    // the scale is back at 1.
    h.advanceMs(120);
    const double ax = kRight - 78, ay = kBottom - 56;
    // The hook lands at (306 - 72, 160 + 16) = (234, 176). Freeze has not been learnt and keeps
    // its waiting place.
    expectPlaces(*this, {{&W::scorpionButton, ax - 72, ay + 16},
                         {&W::freezeButton, kRight - 137, kBottom + 200}});
    EXPECT_TRUE(button(&W::scorpionButton).isVisible);
    EXPECT_DOUBLE_EQ(button(&W::scorpionButton).xScale, 1);
    EXPECT_FALSE(button(&W::talkButton).isVisible);
}

// Which row marks the objective: the first boss still alive, some only on their own screen.
TEST(ObjectiveMarker, TheFirstLivingBossAndTheScreenChooseTheOffset) {
    struct Case {
        std::vector<const char*> beaten;  // every boss before the first of these stays alive
        int screen;
        // An empty value means that no offset is given for this screen, which differs from the
        // offset above the mini-map once every boss is beaten.
        std::optional<std::pair<double, double>> offset;
    };
    // These thirteen are the bosses to beat before "huge" becomes the first one alive.
    std::vector<const char*> upToHuge = {
        "ballBoss",  "medium",    "wizard",     "guardian", "warlock", "mediumGreen", "caged",
        "bloodKing", "tarnished", "darkHunter", "emperor",  "panda",   "scavenger"};
    // The last three rows use the same record and differ only in the screen: 12 and 19 each give
    // their own offset and 5 gives none.
    const Case cases[] = {
        {{}, 1, std::pair{22.0, -6.0}},
        {{"ballBoss"}, 1, std::pair{22.0, -2.0}},
        {upToHuge, 12, std::pair{-17.0, 9.0}},  // huge and ancient both alive
        {upToHuge, 19, std::pair{-14.0, -8.0}},
        {upToHuge, 5, std::nullopt},  // huge is marked on its screens only
    };
    for (const Case& c : cases) {
        // A fresh record for each row, since beaten bosses would otherwise add up. A boss's flag
        // says that it lives, so false marks it beaten.
        game::GameData record = game::makeDefaultGameData();
        for (const char* boss : c.beaten) record.set("boss", boss, false);
        auto offset = game::objectiveMarkerOffset(record, c.screen);
        // Both sides must agree on having a value before either is read; the next line then skips
        // the rows where both are empty.
        ASSERT_EQ(offset.has_value(), c.offset.has_value());
        if (!offset) continue;
        EXPECT_DOUBLE_EQ(offset->dx, c.offset->first);
        EXPECT_DOUBLE_EQ(offset->dy, c.offset->second);
    }

    // Every boss beaten: above the mini-map, out of sight.
    game::GameData record = game::makeDefaultGameData();
    // Going through the marker table itself beats every boss that has a row, including rows added
    // later.
    for (const game::MarkerRow& row : game::markerRows()) record.set("boss", row.boss, false);
    auto none = game::objectiveMarkerOffset(record, 1);
    // Despite its name this must hold an offset: 3 to the right and 50 up from the mini-map's
    // position.
    ASSERT_TRUE(none);
    EXPECT_DOUBLE_EQ(none->dx, 3);
    EXPECT_DOUBLE_EQ(none->dy, -50);
}

TEST_F(ControlsTest, TheMarkerSitsOnItsRowAndPulsesBetweenFourFifthsAndSixFifthsOnce) {
    h.advanceMs(100);  // the pop-ins of the visit's opening (the menu's pages, built hidden) end
    // With the first boss beaten the second row applies, so the marker should sit at (22, -2) from
    // the mini-map.
    w().gameData.set("boss", "ballBoss", false);
    auto marker = w().hud.destinationMini.lock();
    auto mini = w().hud.miniMap.lock();
    EXPECT_EQ(marker->parent(), w().layers.ui2Group.lock().get());
    // Before the first call the marker still waits 50 above the top of the screen.
    EXPECT_DOUBLE_EQ(marker->y, w().screenTop - 50);
    game::destinationMinibeat(w());
    game::destinationMinibeat(w());  // a second call replaces the pulse
    EXPECT_DOUBLE_EQ(marker->x, mini->x + 22);
    EXPECT_DOUBLE_EQ(marker->y, mini->y - 2);
    EXPECT_DOUBLE_EQ(marker->alpha, 0.9);

    // The starting values lie outside the range of the pulse, so the first frame replaces both.
    double low = 10, high = 0;
    // Counted with the pulse already running. The number must hold on every frame: the pulse may
    // neither end nor leave an extra transition behind when it turns. A pop-in still under way
    // would lower it on ending, hence the wait at the start.
    std::size_t running = platform::transitions().running();
    for (int i = 0; i < 120; ++i) {
        h.step();
        low = std::min(low, marker->xScale);
        high = std::max(high, marker->xScale);
        EXPECT_EQ(platform::transitions().running(), running);
    }
    EXPECT_NEAR(high, 1.2, 1e-9);
    EXPECT_NEAR(low, 0.8, 1e-9);

    game::stopdestinationMinibeat(w());
    EXPECT_DOUBLE_EQ(marker->xScale, 1);
    // Forty more frames at exactly 1 show that the pulse is really gone and not merely set back
    // for one frame.
    h.step(40);
    EXPECT_DOUBLE_EQ(marker->xScale, 1);
}

// Inventory keys come from the save file: only a plain name becomes an image path; any other key
// draws the unknown item's icon (a placeholder without the art) and is named in one log line.
TEST_F(ControlsTest, OnlyAPlainItemNameBecomesAnImagePath) {
    struct Case {
        const char* key;
        const char* image;  // nullptr: the unknown item's icon
    };
    // The accepted names show a plus, a space, an underscore, a hyphen and a digit. Each refused
    // one holds a dot, a slash, a backslash, a colon or a tab.
    const Case cases[] = {
        {"chili", "Background/mapItems/chili.png"},
        {"+Heal Potion", "Background/mapItems/+Heal Potion.png"},
        {"blue_fire-2", "Background/mapItems/blue_fire-2.png"},
        {"../../../etc/passwd", nullptr},
        {"maps/secret", nullptr},
        {"..", nullptr},
        {"C:\\boot", nullptr},
        {"icon.png", nullptr},
        {"tab\tname", nullptr},
    };
    game::GameData r = record();
    // Replaced by an empty object, so that the inventory holds only the keys of the table.
    r.doc["inventory"] = nlohmann::json::object();
    // The quantity has to be above zero, since an item with none is not listed.
    for (const Case& c : cases) r.doc["inventory"][c.key] = 1;
    leaveWorld();
    writeSave(2, r);
    // Cleared just before the new visit, so that the lines counted below come from entering it.
    h.log().clear();
    enterWorld(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A refused key is still listed under its own name; only its image changes. The assertion
        // also keeps at() below from throwing on a missing key.
        ASSERT_EQ(w().hud.inventoryItems.count(c.key), 1u);
        const std::string& image = w().hud.inventoryItems.at(c.key).image;
        EXPECT_EQ(image, c.image ? c.image : game::kUnknownItemImage);
        // The quotes make the whole key match: ".." in quotes is not found inside the line that
        // names the longer key beginning with the same dots.
        EXPECT_EQ(h.log().count(std::string("\"") + c.key + "\""), c.image ? 0 : 1);
    }
}

TEST_F(ControlsTest, TheInventoryViewListsOnlyTheItemsHeld) {
    game::GameData r = record();
    // The flower is in the save with a quantity of 0, so a view that listed every key would have
    // two entries instead of one.
    r.doc["inventory"] = {{"chili", 2}, {"flower", 0}};
    leaveWorld();
    writeSave(2, r);
    enterWorld(2);
    ASSERT_EQ(w().hud.inventoryItems.size(), 1u);
    const auto& chili = w().hud.inventoryItems.at("chili");
    EXPECT_EQ(chili.quantity, 2);
    EXPECT_EQ(chili.image, "Background/mapItems/chili.png");
}

}  // namespace
