#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/windows/upgrade_tables.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "platform/display/group.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;

// The blacksmith's window, kept in `blacksmithGroup` from his first talk of the visit to its end:
// its page and character stay as the player left them between openings, and a new build of the
// world starts again on the hero's weapon.
struct BlacksmithWindow : platform::Group {
    GearPage blacksmithPage = GearPage::weapon;
    GearOwner selectedCharacter = GearOwner::hero;
    // The character the page on view was drawn for.
    GearOwner pageCharacter = GearOwner::hero;
    Tabs tabs;
    Pages pages;                                    // weapon, armour
    std::array<Cell, 2> characters;                 // hero, robot
    std::weak_ptr<platform::Button> upgradeButton;  // the page's
};

// One piece of gear as the window reads it from the save record: its name, its level brought
// into 1 to 6, and what the step from that level asks (nothing at level 6). A record a hand
// edit has left without a name or a usable list for the level falls back to a new game's.
struct GearView {
    std::string name;
    int level = kFirstGearLevel;
    std::vector<std::pair<std::string, int>> materials;  // key, quantity needed (never below 0)
};
GearView gearView(const World& w, GearPage page, GearOwner who);

// Why an upgrade was refused, or that it was made.
enum class UpgradeOutcome { upgraded, atMaxLevel, notEnoughIngredients, notEnoughCoin };

// The step of one piece of gear from its level to the next: the materials the page asks and the
// next level's cost come off the inventory and the hero's purse, the gear record takes the next
// level and its value, and the record is saved. A refusal changes nothing. The fighting values
// follow at the next build of the world.
UpgradeOutcome upgradeGear(World& w, GearPage page, GearOwner who);

// The end of a talk with the blacksmith, and his window's close image: opens the window when it
// is shut ("blacksmith ui"), over the world the talk paused, and closes it when it is open,
// giving the world and the HUD back with "beep". Nothing opens while the scene is being left.
void speakToBlacksmith(World& w);

// Draws the whole window anew (frame, tabs, character column) and then the page in use for the
// selected character.
void displayBlacksmithUI(World& w);
// Draws the weapon or the armour page for a character in place of the page on view.
void displayWeaponUpgrade(World& w, GearOwner who);
void displayArmorUpgrade(World& w, GearOwner who);

// Releases of the Upgrade button on the two pages: the upgrade of the page's gear for the
// character it shows, "anvil" and the page drawn again on success; "bleep" on a refusal, with the
// label turned red when materials are short.
void onWeaponUpgradeTouch(World& w);
void onArmorUpgradeTouch(World& w);

// The window of the visit, or none.
std::shared_ptr<BlacksmithWindow> blacksmithWindowOf(const World& w);

}  // namespace game
