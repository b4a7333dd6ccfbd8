#pragma once
#include <memory>
#include <string>

#include "game/core/world_object.hpp"
#include "game/services/inventory_intake.hpp"
#include "platform/display/image.hpp"

namespace game {

struct World;

// `LootPickup`: an item lying in the world layer, 14 by 14, in the depth sort and listed in
// `mapObjectList`. Its body (one sensor its own size, dynamic, never turning) comes 50 ms after
// it is made and stays off until its hop has landed; the hero's loot sensor then draws it in.
struct LootPickup : platform::Image, WorldObject {
    using Image::Image;
    static constexpr Category kCategory = Category::loot;

    bool isFixedRotation = true;
    bool isLooted = false;  // from the first touch of the hero's loot sensor on
    bool taken = false;     // it has reached the hero, or been taken along as the scene was left
    LootEntry lootItem;
};

// Drops one item of `key` with the icon `icon` at (x, y): 50 ms later it is made and hops out
// away from the hero (31 to 40 units up, 8 aside, landing 5 below the drop point), and it can be
// picked up from its landing on, 480 to 560 ms after the call (longer by any hit-stop).
// `experience` is what an "exp" orb pays.
void dropLoot(World& w, const std::string& key, const std::string& icon, double x, double y,
              int experience = 0);

// Makes the item at (x, y) without a hop and returns it (nothing when the world layer is gone).
// 50 ms later, unless the hero is dead or the scene is being left, it gets its body, switched
// off, and an item that expires (catalogue: materials, the heal potion, experience) starts its
// wait: after 10 s on the ground, a transition that hit-stops hold, it blinks for 700 ms and
// goes. The hero's touch makes it fly to him over 250 ms and take effect by its key, with the
// sound "loot"; an item once touched no longer expires.
std::shared_ptr<LootPickup> createLootFromEnemy(World& w, const std::string& key,
                                                const std::string& icon, double x, double y,
                                                int experience = 0);

// What the scene being left leaves lying that nothing else in the game supplies (a boss's gift, a
// story gem): each takes its effect as if picked up, without its scene or panel, and is saved.
// Everything else left lying goes with the scene.
void takeAlongDropsLeftBehind(World& w);

// The pop of an item the hero takes: a 20 ms hit-stop, the item moved above the world, grown to
// 1.2 and raised 3 units over 100 ms, then removed (unless it went meanwhile).
void popLootPickup(World& w, platform::DisplayObject& item);

// The pop of an experience orb: grown to 1.7 and raised 3 units over 100 ms, then the amount
// rises over the hero in yellow ("25Xp"), the level-up check runs, the experience is saved and
// the orb goes (unless it went meanwhile).
void popXpPickup(World& w, platform::DisplayObject& orb, int experience);

}  // namespace game
