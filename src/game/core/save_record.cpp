#include "game/core/save_record.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace game {
namespace {

using nlohmann::json;

const json& emptyObject() {
    static const json empty = json::object();
    return empty;
}

// Integer and fractional numbers are one kind: a saved 150.5 is as valid as a default 150.
bool sameKind(const json& value, const json& fallback) {
    if (fallback.is_number()) return value.is_number();
    return value.type() == fallback.type();
}

int clampToInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return value <= lo   ? std::numeric_limits<int>::min()
           : value >= hi ? std::numeric_limits<int>::max()
                         : static_cast<int>(value);
}

// What one completion changed: the keys it filled or replaced, and the numbers it clamped (named,
// and shown with their old and new values for the log).
struct Mended {
    std::vector<std::string> filled, clamped, clampedShown;
};

// How a number at one place of the record must be for the game's formulas.
struct NumberRule {
    std::int64_t lo, hi;
    bool whole = false;  // a fractional number is rounded down
};

// Numbers whose range play itself sets, to the nearest value of which a file beyond it is
// brought (every other number lies within plus or minus kMaxSavedAmount). Levels run from 1.
// Money and potions are never below nothing. A hero is saved only while he lives, so with a whole
// point of health at least: one saved at 0 or below would play on without having lost. A max
// health of 0 or below has no health to show against, and armour below 0 would add to every blow
// and leave the robot fewer shots than its charge.
struct FloorRow {
    std::string_view path;
    std::int64_t lowest;
    std::int64_t highest = kMaxSavedAmount;
};
constexpr FloorRow kFloors[] = {
    {.path = "hero.level", .lowest = 1, .highest = kMaxSavedLevel},
    {.path = "robot.level", .lowest = 1, .highest = kMaxSavedLevel},
    {.path = "hero.coin", .lowest = 0},
    {.path = "extra.potionCapacity", .lowest = 0},
    {.path = "extra.potionMaxCapacity", .lowest = 0},
    {.path = "hero.health", .lowest = 1},
    {.path = "robot.maxHealth", .lowest = 1},
    {.path = "hero.armor.defense", .lowest = 0},
    {.path = "robot.armor.defense", .lowest = 0},
};

// The rule for the number at `path`; nullopt for one the game judges elsewhere (the screen
// number, checked against the screens the visit knows). Counts of things held are never below
// nothing; an item count is a whole number, as every reader takes it.
std::optional<NumberRule> ruleOf(const std::string& path) {
    auto in = [&](std::string_view section) {
        return path.size() > section.size() && path.compare(0, section.size(), section) == 0 &&
               path[section.size()] == '.';
    };
    if (path == "mapStage.no") return std::nullopt;
    for (const FloorRow& row : kFloors) {
        if (row.path == path) return NumberRule{row.lowest, row.highest};
    }
    if (in("inventory")) return NumberRule{0, kMaxSavedAmount, true};
    if (in("keyItems")) return NumberRule{0, kMaxSavedAmount};
    return NumberRule{-kMaxSavedAmount, kMaxSavedAmount};
}

// Brings a number into its range, noting what it was.
void clampNumber(json& value, const std::string& path, Mended& mended) {
    auto rule = ruleOf(path);
    if (!rule) return;
    // Every integer converts to a double close enough to compare with bounds this small.
    const double v = value.get<double>();
    const double lo = static_cast<double>(rule->lo), hi = static_cast<double>(rule->hi);
    json to;
    if (v < lo) {
        to = rule->lo;
    } else if (v > hi) {
        to = rule->hi;
    } else if (rule->whole && value.is_number_float() && std::floor(v) != v) {
        to = static_cast<std::int64_t>(std::floor(v));
    } else {
        return;
    }
    mended.clampedShown.push_back(path + " (" + value.dump() + " to " + to.dump() + ")");
    mended.clamped.push_back(path);
    value = std::move(to);
}

// Fills what `value` lacks from `fallback` (which has the same kind), walking objects by key and
// arrays by position, and clamps the numbers it finds where `fallback` has numbers. Keys and
// entries `fallback` does not have are left alone.
void completeFrom(json& value, const json& fallback, const std::string& path, Mended& mended) {
    auto fill = [&](json& slot, const json& with, std::string where) {
        slot = with;
        mended.filled.push_back(std::move(where));
    };
    if (fallback.is_object()) {
        for (const auto& [key, def] : fallback.items()) {
            std::string where = path + "." + key;
            auto it = value.find(key);
            if (it == value.end()) {
                fill(value[key], def, std::move(where));
            } else if (!sameKind(*it, def)) {
                fill(*it, def, std::move(where));
            } else {
                completeFrom(*it, def, where, mended);
            }
        }
    } else if (fallback.is_array()) {
        for (std::size_t i = 0; i < fallback.size(); ++i) {
            std::string where = path + "[" + std::to_string(i) + "]";
            if (i >= value.size()) {
                value.push_back(fallback[i]);
                mended.filled.push_back(std::move(where));
            } else if (!sameKind(value[i], fallback[i])) {
                fill(value[i], fallback[i], std::move(where));
            } else {
                completeFrom(value[i], fallback[i], where, mended);
            }
        }
    } else if (fallback.is_number()) {
        clampNumber(value, path, mended);
    }
}

}  // namespace

std::string joined(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

GameData::GameData() : doc(json::object()) {}

GameData::GameData(json record) : doc(std::move(record)) {}

json& GameData::section(std::string_view name) {
    if (!doc.is_object()) doc = json::object();
    json& sub = doc[std::string(name)];
    if (!sub.is_object()) sub = json::object();
    return sub;
}

const json& GameData::section(std::string_view name) const {
    if (!doc.is_object()) return emptyObject();
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_object()) return emptyObject();
    return *it;
}

double GameData::num(std::string_view sub, std::string_view key, double fallback) const {
    const json& s = section(sub);
    auto it = s.find(key);
    if (it == s.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

int wholeNumber(const json& value, int fallback) {
    if (!value.is_number()) return fallback;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }
    double v = value.get<double>();
    if (!std::isfinite(v)) return fallback;
    return clampToInt(std::floor(v));
}

int GameData::integer(std::string_view sub, std::string_view key, int fallback) const {
    const json& s = section(sub);
    auto it = s.find(key);
    return it == s.end() ? fallback : wholeNumber(*it, fallback);
}

bool GameData::flag(std::string_view sub, std::string_view key, bool fallback) const {
    const json& s = section(sub);
    auto it = s.find(key);
    if (it == s.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}

void GameData::set(std::string_view sub, std::string_view key, json value) {
    section(sub)[std::string(key)] = std::move(value);
}

LoadVerdict completeLoadedRecord(json& doc) {
    std::vector<std::string> filled;
    return completeLoadedRecord(doc, filled);
}

LoadVerdict completeLoadedRecord(json& doc, std::vector<std::string>& filledKeys) {
    filledKeys.clear();
    if (!doc.is_object()) return LoadVerdict::Undecodable;
    Mended mended;
    for (const auto& [name, def] : defaultGameDataJson().items()) {
        auto it = doc.find(name);
        bool usable = it != doc.end() && it->is_object();
        if (name == "inventory") {
            // Absent items are sold out or never gained; refilling them would hand out goods.
            if (!usable) {
                doc[name] = json::object();
                mended.filled.push_back(name);
                continue;
            }
            // Every item is counted, also those a later build added. A count that is no number
            // (text, null, a list, an object, a flag) is what every reader takes it for: none.
            for (auto& [item, count] : it->items()) {
                if (count.is_number()) {
                    clampNumber(count, name + "." + item, mended);
                } else {
                    count = 0;
                    mended.filled.push_back(name + "." + item);
                }
            }
        } else if (!usable) {
            doc[name] = def;
            mended.filled.push_back(name);
        } else {
            completeFrom(*it, def, name, mended);
        }
    }
    if (!mended.filled.empty()) {
        platform::log(
            "Save record was missing keys or held values of the wrong kind, using defaults "
            "for: ",
            joined(mended.filled));
    }
    if (!mended.clamped.empty()) {
        platform::log("Save record had numbers out of range, clamped: ",
                      joined(mended.clampedShown));
    }
    filledKeys = std::move(mended.filled);
    filledKeys.insert(filledKeys.end(), mended.clamped.begin(), mended.clamped.end());
    return filledKeys.empty() ? LoadVerdict::Intact : LoadVerdict::Completed;
}

GameData fromJson(json doc) {
    if (completeLoadedRecord(doc) == LoadVerdict::Undecodable) return makeDefaultGameData();
    return GameData(std::move(doc));
}

}  // namespace game
