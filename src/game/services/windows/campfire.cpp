/*
 * Sets up and runs the campfire's controls: rest, craft a potion, teleport, and a close button for
 * the windows they open. The buttons are built hidden along with the potion and map windows, then
 * shown and hidden through the weak references in `w.campfire`. Resting heals, saves and leaves
 * for the loading scene, with `campfireRested` carrying the fact over to the next build, which
 * then brings up the campfire buttons instead of the hero's usual ones.
 */
#include "game/services/windows/campfire.hpp"

#include <memory>
#include <string>

#include "game/core/button_layout.hpp"
#include "game/hero/footsteps.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/services/windows/world_map.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kButtonWidth = 50, kButtonHeight = 30;
constexpr double kButtonsFromRight = 80, kCloseFromRight = 40;
constexpr double kRestFromBottom = 135, kCraftFromBottom = 100, kTeleportFromBottom = 65;
// Added to the bottom edge, so the button lies wholly below the screen: with the edge at 320 its
// centre is at 520, against 255 with the ability.
constexpr double kOutOfReachBelow = 200;  // the Teleport button without the ability
constexpr double kRestFadeMs = 300;

using Action = void (*)(World&);

// A campfire button acts on its release alone, and not while the scene is being left.
std::shared_ptr<HudButton> makeButton(World& w, platform::Group& ui, const char* image, double x,
                                      double y, bool rest, Action onEnded, const char* name) {
    auto handler = [onEnded](World& w, const platform::ButtonEvent& e) {
        // Other phases, a cancelled touch included, do nothing.
        if (e.phase == platform::ButtonPhase::Ended) onEnded(w);
    };
    auto button = platform::newButton<HudButton>(ui, {.defaultFile = image,
                                                      .overFile = image,
                                                      .width = kButtonWidth,
                                                      .height = kButtonHeight,
                                                      .x = x,
                                                      .y = y,
                                                      .onEvent = whileVisiting(w, handler)});
    button->rest = rest;
    button->isVisible = false;
    button->debugName = name;
    return button;
}

void openPotionWindowPress(World& w) {
    openPotionCrafter(w);
}
void openWorldMapPress(World& w) {
    openWorldMap(w);
}

void buildButtons(World& w) {
    platform::Group* ui = w.layer(&Layers::uiGroup);
    // Without the layer no buttons are made; the functions below lock each reference first and
    // pass over the missing ones.
    if (!ui) return;
    CampfireState& c = w.campfire;
    const double x = w.screenRight - kButtonsFromRight;
    const double teleportY = w.gameData.flag("ability", "teleport")
                                 ? w.screenBottom - kTeleportFromBottom
                                 : w.screenBottom + kOutOfReachBelow;
    c.restButton = makeButton(w, *ui, "Background/rest.png", x, w.screenBottom - kRestFromBottom,
                              true, restAtCampfire, "restButton");
    // Built even without the ability, merely out of reach, because `campfireButtonsShown` takes
    // this button's visibility as the sign for the whole set.
    c.teleportButton = makeButton(w, *ui, "Background/teleportButton.png", x, teleportY, true,
                                  openWorldMapPress, "teleportButton");
    c.teleportCloseButton =
        makeButton(w, *ui, "Background/close.png", w.screenRight - kCloseFromRight, w.centerY,
                   false, closeCampfireWindow, "teleportCloseButton");
    c.craftPotionButton =
        makeButton(w, *ui, "Background/craft.png", x, w.screenBottom - kCraftFromBottom, true,
                   openPotionWindowPress, "craftPotionButton");
}

void setShown(const std::weak_ptr<HudButton>& ref, bool shown) {
    if (auto b = ref.lock()) b->isVisible = shown;
}

}  // namespace

void buildCampfireWindows(World& w) {
    if (auto potions = createPotionCrafterUI(w)) {
        if (auto group = w.layers.potionGroup.lock()) group->isVisible = false;
    }
    buildWorldMap(w);
    buildButtons(w);
    heroResetButtonsMap(w);
    AppState& app = w.ctx.app;
    if (app.campfireRested) {
        // Cleared as soon as it is read, so one rest affects one build.
        app.campfireRested = false;
        callRestOrTeleport(w);
        w.hud.whichButton = ButtonLayout::talk;
    } else {
        initialHeroCallButtonsMap(w);
    }
}

// The arrival form of showing the buttons, with a bounce and a sound; `showCampfireButtons` brings
// back the same three quietly. The close button is left out of both.
void callRestOrTeleport(World& w) {
    const CampfireState& c = w.campfire;
    for (const auto* ref : {&c.teleportButton, &c.restButton, &c.craftPotionButton}) {
        if (auto b = ref->lock()) {
            b->isVisible = true;
            worldBounceButtons(w, *b);
        }
    }
    w.ctx.sounds.playSound("beep");
}

void hideRestOrTeleport(World& w) {
    const CampfireState& c = w.campfire;
    for (const auto* ref :
         {&c.teleportButton, &c.restButton, &c.teleportCloseButton, &c.craftPotionButton}) {
        // Covers the close button too, which the showing functions do not touch.
        setShown(*ref, false);
    }
}

bool campfireButtonsShown(const World& w) {
    auto teleport = w.campfire.teleportButton.lock();
    return teleport && !teleport->isRemoved() && teleport->isVisible;
}

void showCampfireButtons(World& w) {
    const CampfireState& c = w.campfire;
    for (const auto* ref : {&c.teleportButton, &c.restButton, &c.craftPotionButton}) {
        setShown(*ref, true);
    }
}

void restAtCampfire(World& w) {
    AppState& app = w.ctx.app;
    // One scene change at a time: a second press, or one while a teleport or an exit is under
    // way, would save over the change that runs and be refused by it.
    if (app.leavingStage || w.campfire.departing || platform::scenes().isChanging()) {
        platform::log("Rest ignored: the scene is being left");
        return;
    }
    // From here the order matters: healing and the opening location are set before
    // `saveHeroProgress`, so that the save can include them.
    heroResetButtonsMap(w);
    app.resting = true;
    app.campfireRested = true;
    auto hero = w.hero();
    if (hero) hero->health = hero->maxHealth;
    w.ctx.sounds.playSound("sleep");
    // Without a hero there is no location to record, but the save and the scene change still go
    // ahead.
    if (hero) {
        w.gameData.set("extra", "openingLocationX", hero->x);
        w.gameData.set("extra", "openingLocationY", hero->y);
    }
    saveHeroProgress(w);
    // Set before the scene change is asked for, so a second press during the 300 ms fade is turned
    // away by the check above.
    app.leavingStage = true;
    w.story.startReadingPosition = false;
    platform::scenes().gotoScene(
        "loading", {.effect = "fade", .time = kRestFadeMs, .params = {{"mode", w.saveSlot}}});
}

void closeCampfireWindow(World& w) {
    setShown(w.campfire.teleportCloseButton, false);
    bool closed = closeWindow(w, WindowId::potions);
    // The call stands left of `||` on purpose: with `closed` first, a closed potion window would
    // short-circuit the expression and the map would stay open.
    closed = closeWindow(w, WindowId::worldMap) || closed;
    if (closed) stopStepSound(w);
}

}  // namespace game
