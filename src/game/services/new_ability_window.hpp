#pragma once
#include <span>
#include <string>
#include <string_view>

#include "game/services/showcases.hpp"

namespace game {

struct World;

// What an ability window says of one gain: its title, the hint on how to use it, its showcase,
// and whether it also asks for a rating.
struct Announcement {
    std::string_view name;  // the loot name or ability key the window is opened with
    std::string_view title;
    std::string_view hint;
    Showcase showcase;
    bool rateUs = false;
};

// The boss drops (and the one-time scan announcement) by loot name, and the crafted abilities
// by key.
std::span<const Announcement> bossDropAnnouncements();
std::span<const Announcement> craftAnnouncements();

// Announces a boss drop picked up ("beam", "+Heal Potion", ...) or, once, the scan: the world
// pauses and the HUD hides until the window's close image is tapped, which resumes the world
// and brings the HUD and the action buttons back. Nothing while the scene is being left or for
// a name the table lacks.
void newAbilityWindow(World& w, const std::string& lootName);

// Announces a crafted ability ("teleport", "hook", ...) over the crafting window, which holds
// the world paused: the HUD hides at once and the window opens 500 ms later. Crafting
// "teleport" lights the home campfire. Its close gives back the HUD but not the menu button's
// use, nor the world: closing the crafting window does that.
void showNewAbility(World& w, const std::string& key);

// The windows' own last steps as the stack closes them (window_table).
void abilityAnnouncementClosed(World& w);
void craftAnnouncementClosed(World& w);

}  // namespace game
