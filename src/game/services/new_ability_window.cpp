#include "game/services/new_ability_window.hpp"

#include <array>
#include <memory>

#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/services/rate_popup.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using enum Showcase;

constexpr std::array<Announcement, 8> kBossDrops = {{
    {"deflect", "New Ability 'Deflect'", "First Attack can deflect Projectile", deflect},
    {"run", "New Ability 'Run'", "Hold the Dodge Button to Sprint", run},
    {"beam", "New Ability 'Beam'", "Hold the Laser Button to Shoot Beam", beam, true},
    {"+Heal Potion", "New Ability '+Heal Potion'", "Add additional Healing Potion", heal},
    {"comboLv2", "New Ability 'Charge Strike'", "Hold the Attack Button to Charge Strike",
     chargeAttack, true},
    {"deflectLv2", "New Ability 'Deflect All'", "All Attacks can deflect Projectile", deflectAll,
     true},
    {"healLv2", "New Ability 'Effective Healing'", "Hold the Heal Button to Heal Extra More", heal},
    {"scan", "New Ability 'Scan Target'", "Tap the Scan Button to search or switch the target.",
     scan},
}};

constexpr std::array<Announcement, 8> kCrafts = {{
    {"teleport", "New Ability 'Teleport'", "Instantly teleport to your Home Campfire.", teleport,
     true},
    {"hook", "New Ability 'Hook'", "Pull an enemy or certain map objects toward you.", hook, true},
    {"freeze", "New Ability 'Freeze'", "Freeze enemies in place and solidify lava.", freeze},
    {"bomb", "New Ability 'Bomb'", "Deal explosive damage and destroy small rocks.", bomb, true},
    {"teleportLv2", "New Ability 'Teleport to All'", "Teleport to any Campfire", teleport},
    {"hookLv2", "New Ability 'Hook Bomb'", "Hold the Hook button to attach a bomb to the target.",
     hookBomb},
    {"freezeLv2", "New Ability 'Freeze Effectiveness'",
     "Hold the Freeze button to freeze enemies for a longer.", freezeLv2},
    {"bombLv2", "New Ability 'Larger Bomb'",
     "Hold the Bomb button to make larger bomb, destroy big rocks.", bombBig},
}};

constexpr double kCraftDelayMs = 500;
constexpr double kPanelWidth = 340, kPanelHeight = 180;
constexpr double kTextOffset = 40;  // title above, hint below the centre
constexpr double kCloseInFromRight = 20;

// How the two windows differ in look.
struct WindowStyle {
    double closeFromTop;
    double hintSize;
};
constexpr WindowStyle kBossDropStyle{.closeFromTop = 60, .hintSize = 10};
constexpr WindowStyle kCraftStyle{.closeFromTop = 90, .hintSize = 8};

// The announcement to open for `name`: none while the scene is being left, nor for a name the
// window's table lacks (logged).
const Announcement* announcementToOpen(const World& w, std::span<const Announcement> table,
                                       std::string_view name) {
    if (w.ctx.app.leavingStage) return nullptr;
    for (const Announcement& a : table) {
        if (a.name == name) return &a;
    }
    platform::log("No ability window for \"", name, "\"");
    return nullptr;
}

void setVisible(const platform::ObjRef& ref, bool visible) {
    if (auto obj = ref.lock()) obj->isVisible = visible;
}

void setMiniMapVisible(World& w, bool visible) {
    setVisible(w.hud.miniMap, visible);
    setVisible(w.hud.destinationMini, visible);
    setVisible(w.hud.miniMapPlayer, visible);
}

// What both windows do as they announce: the menu button off, the mini-map hidden.
void hideHudForWindow(World& w) {
    if (auto menu = w.hud.inventoryButton.lock()) menu->setEnabled(false);
    setMiniMapVisible(w, false);
    w.story.showcaseOrStory = true;
}

void stopCharacters(World& w) {
    if (auto hero = w.hero()) hero->isMoving = false;
    if (auto robot = w.robot(); robot && platform::PhysicsWorld::hasCurrent()) {
        platform::physics().setLinearVelocity(*robot, 0, 0);
    }
}

// The window in the top HUD layer: panel, close image, title, hint and showcase in one group,
// which the close removes whole before the stack closes the window. A rating is asked for on top
// of it.
std::shared_ptr<platform::Group> buildWindow(World& w, const Announcement& a,
                                             const WindowStyle& style, WindowId id) {
    platform::Group* layer = w.layer(&Layers::ui2Group);
    if (!layer) return nullptr;
    auto window = platform::newGroup(*layer);
    window->debugName = "abilityWindow";
    const double cx = w.centerX, cy = w.centerY;

    auto panel =
        platform::newImageRect(*window, "Background/360by200.png", kPanelWidth, kPanelHeight);
    panel->x = cx;
    panel->y = cy;

    auto closer = platform::newImageRect(*window, "Background/close.png", 50, 28);
    closer->debugName = "abilityClose";
    closer->x = 2 * cx - kCloseInFromRight;
    closer->y = style.closeFromTop;
    closer->addTapListener(whileVisiting(
        w, [ref = std::weak_ptr<platform::Group>(window), id](World& w, const platform::TapEvent&) {
            auto win = ref.lock();
            if (!win || win->isRemoved()) return true;
            win->removeSelf();
            closeWindow(w, id);
            return true;
        }));

    auto title = platform::newText(*window, {.text = std::string(a.title),
                                             .x = cx,
                                             .y = cy - kTextOffset,
                                             .fontSize = 12,
                                             .align = platform::TextAlign::Center});
    title->debugName = "abilityTitle";
    title->setFillColor(1, 0.3f, 0.3f);
    auto hint = platform::newText(*window, {.text = std::string(a.hint),
                                            .x = cx,
                                            .y = cy + kTextOffset,
                                            .fontSize = style.hintSize,
                                            .align = platform::TextAlign::Center});
    hint->debugName = "abilityHint";

    if (auto showcase = createShowcase(w, a.showcase)) window->insert(showcase);
    if (a.rateUs) {
        if (platform::Group* view = w.layer(&Layers::sceneGroup)) createRatePopup(w, *view);
    }
    return window;
}

// Opens the built window on the stack, or takes it away again when the stack refuses it. The
// window is no group the stack shows or hides: it appears as it is built, without a pop, and
// its close removes it.
void stack(World& w, WindowId id, const std::shared_ptr<platform::Group>& window) {
    if (window && !openWindow(w, id)) window->removeSelf();
}

void openCraftWindow(World& w, const Announcement& a) {
    if (w.ctx.app.leavingStage) return;
    stopCharacters(w);
    w.story.showingNewAbility = true;
    stack(w, WindowId::craftAnnouncement,
          buildWindow(w, a, kCraftStyle, WindowId::craftAnnouncement));
    if (a.name == "teleport") {
        // The home campfire counts as lit, so the world map offers it for teleporting.
        w.gameData.set("whatStage", "two", true);
        saveWorld(w);
    }
}

}  // namespace

std::span<const Announcement> bossDropAnnouncements() {
    return kBossDrops;
}

std::span<const Announcement> craftAnnouncements() {
    return kCrafts;
}

void newAbilityWindow(World& w, const std::string& lootName) {
    const Announcement* a = announcementToOpen(w, kBossDrops, lootName);
    if (!a) return;
    hideHudForWindow(w);
    if (auto hero = w.hero()) hero->isMoving = false;
    auto window = buildWindow(w, *a, kBossDropStyle, WindowId::abilityAnnouncement);
    stack(w, WindowId::abilityAnnouncement, window);
    stopCharacters(w);
}

void abilityAnnouncementClosed(World& w) {
    w.story.showcaseOrStory = false;
}

// The crafting window under it keeps the world paused and, when it closes, gives the menu
// button's use and the world back.
void craftAnnouncementClosed(World& w) {
    w.story.showingNewAbility = false;
}

void showNewAbility(World& w, const std::string& key) {
    const Announcement* a = announcementToOpen(w, kCrafts, key);
    if (!a) return;
    hideHudForWindow(w);
    platform::Group* layer = w.layer(&Layers::ui2Group);
    if (!layer) return;
    platform::timers().performWithDelay(
        *layer, kCraftDelayMs, whileVisiting(w, [a](World& w) { openCraftWindow(w, *a); }));
}

}  // namespace game
