#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The eleven sub-records of a slot's save record, as they are named in the save file.
inline constexpr std::array<std::string_view, 11> kGameDataSections = {
    "hero",     "robot",     "ability",  "mapStage", "whatStage", "boss",
    "blockers", "inventory", "keyItems", "treasure", "extra",
};

// `gameData`: the whole persistent state of one save slot. The record stays a JSON object because
// the game treats it dynamically: bosses and blockers are looked up by name at run time,
// inventory keys come and go, and keys this build does not know must survive a load and a save.
class GameData {
  public:
    // An empty record; use makeDefaultGameData() for a new game.
    GameData();
    // Wraps `record` as it stands; fromJson() is the checked way in for anything read from disk.
    explicit GameData(nlohmann::json record);

    nlohmann::json doc;

    nlohmann::json& hero() { return section("hero"); }
    nlohmann::json& robot() { return section("robot"); }
    nlohmann::json& ability() { return section("ability"); }
    nlohmann::json& mapStage() { return section("mapStage"); }
    nlohmann::json& whatStage() { return section("whatStage"); }
    nlohmann::json& boss() { return section("boss"); }
    nlohmann::json& blockers() { return section("blockers"); }
    nlohmann::json& inventory() { return section("inventory"); }
    nlohmann::json& keyItems() { return section("keyItems"); }
    nlohmann::json& treasure() { return section("treasure"); }
    nlohmann::json& extra() { return section("extra"); }

    const nlohmann::json& hero() const { return section("hero"); }
    const nlohmann::json& robot() const { return section("robot"); }
    const nlohmann::json& ability() const { return section("ability"); }
    const nlohmann::json& mapStage() const { return section("mapStage"); }
    const nlohmann::json& whatStage() const { return section("whatStage"); }
    const nlohmann::json& boss() const { return section("boss"); }
    const nlohmann::json& blockers() const { return section("blockers"); }
    const nlohmann::json& inventory() const { return section("inventory"); }
    const nlohmann::json& keyItems() const { return section("keyItems"); }
    const nlohmann::json& treasure() const { return section("treasure"); }
    const nlohmann::json& extra() const { return section("extra"); }

    // The named sub-record, made an empty object first if it is missing or not an object.
    nlohmann::json& section(std::string_view name);
    // The named sub-record, or an empty object when it is missing or not an object.
    const nlohmann::json& section(std::string_view name) const;

    // Typed reads that never throw: a missing sub-record or key, or a value of another JSON type,
    // gives the fallback. integer() rounds a fractional number down and clamps it to int.
    double num(std::string_view sub, std::string_view key, double fallback = 0) const;
    int integer(std::string_view sub, std::string_view key, int fallback = 0) const;
    bool flag(std::string_view sub, std::string_view key, bool fallback = false) const;

    // Writes one value, creating the sub-record if it is missing.
    void set(std::string_view sub, std::string_view key, nlohmann::json value);

    // How many of an inventory item the hero holds; an item sold out or never gained is absent
    // from the inventory and counts 0.
    int itemCount(std::string_view key) const { return integer("inventory", key, 0); }

    // Whether a boss still lives: `boss` holds false once it is beaten, and a boss the record
    // does not name counts as alive.
    bool bossAlive(std::string_view boss) const { return flag("boss", boss, true); }

    nlohmann::json& toJson() { return doc; }
    const nlohmann::json& toJson() const { return doc; }
};

// A JSON number as a whole number, the way GameData::integer() reads one: rounded down and
// clamped to int; the fallback for anything that is not a finite number.
int wholeNumber(const nlohmann::json& value, int fallback = 0);

// A screen's or a campfire's number as the record's keys spell it ("one" ... "twentyseven");
// empty for a number outside 1 to 27.
std::string_view numberWord(int number);

// A new game's record: every sub-record with its starting values.
GameData makeDefaultGameData();

// The starting values as one JSON object, built once; what completion fills gaps from.
const nlohmann::json& defaultGameDataJson();

// What a loaded record's numbers may be, so that every formula on them stays defined: a level of
// the hero or the robot lies from 1 to kMaxSavedLevel, and any other number the game computes with
// (statistics, counts, coins, positions, story steps, item counts) within plus or minus
// kMaxSavedAmount, where twenty of them still add up inside an int. Coins, potions, key items and
// inventory counts are never below 0, and an inventory count is a whole number (rounded down).
// Values no play reaches are raised to the nearest one it does: the hero's health and the robot's
// max health to 1, an armour's defence to 0.
inline constexpr int kMaxSavedLevel = 9999;
inline constexpr int kMaxSavedAmount = 100'000'000;

enum class LoadVerdict {
    Intact,       // every expected key was there with the right type; nothing changed
    Completed,    // some keys or sub-records were missing or mistyped and now hold their defaults
    Undecodable,  // not a record at all (the top level is not an object): start from defaults
};

// Mends a record read from a save file so that every reader finds the keys it expects, without
// touching anything the player earned: a key that is missing or holds another JSON type than its
// default gets the default, recursively through the equipment records and their ingredient lists;
// a missing or non-object sub-record becomes its defaults; unknown keys stay as they are. Integer
// and fractional numbers are both numbers and are kept as written. The inventory is never filled
// from defaults, since an item sold out is absent on purpose (a missing or non-object inventory
// becomes an empty one), and an item count that is no number becomes 0, as every reader takes it.
// Every number where the defaults have one, and every item count, is clamped into its range
// (kMaxSavedLevel, kMaxSavedAmount and the floors above; the screen number is left to the visit).
// Logs one line naming every key it filled and one naming every number it clamped, with its old
// and new value.
LoadVerdict completeLoadedRecord(nlohmann::json& doc);
// The same, also naming in `filledKeys` every value it filled, replaced or clamped
// ("section.key", or "section" for a whole sub-record): the filled ones first, each group in the
// order of its log line.
LoadVerdict completeLoadedRecord(nlohmann::json& doc, std::vector<std::string>& filledKeys);

// The record for a decoded save file: completed as above, or the defaults when it is no record.
GameData fromJson(nlohmann::json doc);

// The names of a log line's list, comma-separated.
std::string joined(const std::vector<std::string>& items);

}  // namespace game
