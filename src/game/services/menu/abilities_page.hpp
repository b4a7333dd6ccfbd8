#pragma once
#include <span>
#include <string_view>

#include "platform/display/group.hpp"

namespace game {

class GameData;
struct World;

// An ability as the Abilities page shows it: its key in `ability` of the record, what the bar
// says of it, and the image in its cell.
struct AbilityEntry {
    std::string_view id;
    std::string_view description;
    std::string_view image;
};
// The hero's twelve and the robot's seven, in grid order.
std::span<const AbilityEntry> heroAbilityList();
std::span<const AbilityEntry> robotAbilityList();

// Owned only when the record holds exactly true for it; anything else, none included, is locked.
bool abilityOwned(const GameData& record, std::string_view id);

// The page: the two portraits, the description bar with its prompt, the hidden selection frame
// and one cell per ability, the hero's grid then the robot's, locked ones darkened. Owned
// abilities the player has not met yet on the page carry a "New Ability" label until he has
// seen the page with them once; the run's first build takes those already owned as met.
void buildAbilitiesPage(World& w, platform::Group& page);

// A tap on cell `index` (the hero's list, then the robot's), owned or locked alike: the frame
// moves onto it, the bar tells what it does, and an owned one turns amber, every other cell
// back to its own look.
void tapAbility(World& w, int index);

}  // namespace game
