// Every window of the world, one row each: what its opening takes away and its close gives back.
#include <array>

#include "game/services/inventory_menu.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/crafter_window.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/window_stack.hpp"

namespace game {
namespace {

// The campfire's windows give its buttons back as they close.
constexpr WindowRestores kCampfireButtons{.campfireButtons = true};

constexpr std::array kWindows = {
    WindowDef{.id = WindowId::potions,
              .name = "potion window",
              .restores = kCampfireButtons,
              .onClose = stopHeartbeat},
    WindowDef{.id = WindowId::worldMap, .name = "world map", .restores = kCampfireButtons},
    WindowDef{.id = WindowId::merchant, .name = "merchant window"},
    WindowDef{.id = WindowId::blacksmith, .name = "blacksmith window"},
    // Its close lets the mini-map open the menu again, after a craft's announcement held it.
    WindowDef{.id = WindowId::crafter, .name = "crafter window", .onClose = crafterClosed},
    // The "Menu" button and the mini-map stay on view under its corners: they close it.
    WindowDef{.id = WindowId::menu,
              .name = "in-game menu",
              .hidesHud = false,
              .onClose = inGameMenuClosed},
    // A boss drop's window hides what it needs itself and gives the action buttons back.
    WindowDef{.id = WindowId::abilityAnnouncement,
              .name = "new-ability window",
              .hidesHud = false,
              .restores = {.miniMap = true, .menuButtonUse = true, .actionButtons = true},
              .onClose = abilityAnnouncementClosed},
    // A crafted ability's window opens over the crafter, which holds the world; the "Menu"
    // button stays off until the hero walks away from the crafter.
    WindowDef{.id = WindowId::craftAnnouncement,
              .name = "crafted-ability window",
              .pausesWorld = false,
              .hidesHud = false,
              .restores = {.miniMap = true, .menuButton = true},
              .onClose = craftAnnouncementClosed},
};

}  // namespace

std::span<const WindowDef> windowTable() {
    return kWindows;
}

}  // namespace game
