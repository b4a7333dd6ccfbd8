#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/loot.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/shell/save_load.hpp"

namespace platform {
class DisplayObject;
}

namespace bot {

// What the bot reads of the game between frames, as a player reads the screen: where the hero
// stands, who fights him, what lies and stands on the map, which buttons and windows are up. It
// changes nothing.

// The visible object of that debug name under `root`, or nullptr.
platform::DisplayObject* findNamed(platform::DisplayObject& root, std::string_view name);
// Its centre in content units (where a tap on it lands).
platform::Point contentCentre(platform::DisplayObject& obj);

// The living fighters of the screen (enemies and bosses with a health bar, not friendly).
std::vector<std::shared_ptr<game::EnemyUnit>> foes(game::World& w);
// The living boss of that type name on the screen, or none.
std::shared_ptr<game::EnemyUnit> boss(game::World& w, std::string_view key);
// The living townsperson of that type name, or none.
std::shared_ptr<game::EnemyUnit> townsperson(game::World& w, std::string_view type);

// The props of the screen still standing (not dead, not removed).
std::vector<std::shared_ptr<game::MapProp>> props(game::World& w);
// Whether `name` is one of `names` ("a|b|c").
bool namedIn(std::string_view name, std::string_view names);
// The nearest standing prop placed by one of `constructors` ("a|b") to (x, y), or none.
std::shared_ptr<game::MapProp> nearestProp(game::World& w, std::string_view constructors, double x,
                                           double y);
// The middle of a prop's image, where its body hangs from and a blow at it lands.
game::MapPoint propCentre(const game::MapProp& prop);
// The solid bodies of the standing props, as the walking grid takes obstacles; with `except`
// one prop left out (what the hero walks up to).
std::vector<game::WallOutline> obstacles(game::World& w, const game::MapProp* except = nullptr);
// A short fingerprint of where the standing solid props are, to see when the obstacles change.
std::size_t obstaclesKey(game::World& w);

// An item of that key lying on the ground, not yet taken, or none.
std::shared_ptr<game::LootPickup> lootLying(game::World& w, std::string_view key);
// Any item lying on the ground within `within` of (x, y), nearest first.
std::shared_ptr<game::LootPickup> nearestLoot(game::World& w, double x, double y, double within);

// Slot 1's save on disk, read back as the game's own load reads it, touching no file.
struct SavedGame {
    game::LoadedSave save;
    bool present = false;
};
SavedGame readSave(const std::filesystem::path& dataDir, int slot = 1);

// Which scenario a line of dialogue on screen belongs to: the name of the first scenario whose
// lines start with it (the line may still be typing), or empty.
class ScenarioNames {
  public:
    ScenarioNames();
    std::string lookUp(std::string_view shown) const;

  private:
    std::vector<std::pair<std::string, std::string>> firstLines_;
};

}  // namespace bot
