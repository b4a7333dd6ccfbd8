#include "game/shell/save_load.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/storage.hpp"

namespace game {
namespace {

constexpr const char* kAdConsentKey = "adConsent";
constexpr const char* kHardModeKey = "hardModeOn";

// A record nests five deep (hero, sword, ingredients, one level's list); the rest leaves room for
// keys a later build adds. Anything deeper or larger is no save of ours.
constexpr platform::JsonLimits kSaveLimits{.maxBytes = kMaxSaveFileBytes, .maxDepth = 16};

// The preferences hold the text of a boolean; only "true" counts as true.
std::optional<std::string> storedText(const char* key) {
    if (!platform::hasPreferences()) return std::nullopt;
    return platform::preferences().get(key);
}

void storeFlag(const char* key, bool on) {
    if (!platform::hasPreferences()) {
        platform::log("Error: no preferences to store \"", key, "\" in.");
        return;
    }
    platform::preferences().set(key, on ? "true" : "false");
}

// Copies set aside are kept by the last few, the newest under the plain suffix.
constexpr int kKeptCopies = 5;
constexpr const char* kDamagedSuffix = ".bad";
constexpr const char* kBeforeRepairSuffix = ".before-repair";

bool unreadable(const platform::FileRead& r) {
    return r.status == platform::FileRead::Status::unreadable ||
           r.status == platform::FileRead::Status::tooLarge;
}

// Sets the slot's file aside before anything can replace it; where that cannot be done now, the
// store refuses every save over it until it can.
std::optional<std::string> setAside(const std::string& name, const char* suffix,
                                    platform::Storage::Aside how) {
    return platform::storage().keepAsideBeforeReplacing(name, suffix, kKeptCopies, how);
}

constexpr const char* kNotSavedOver = "the slot will not be saved over it until it can be";

// A file in the slot's place that cannot be read is still the player's progress: it is moved aside
// (a rename needs no read permission) so that the next save cannot replace it.
void moveUnreadableAside(const std::string& name, const platform::FileRead& r) {
    const std::string why = r.status == platform::FileRead::Status::tooLarge
                                ? "larger than a save can be: " + r.reason
                                : r.reason;
    if (auto aside = setAside(name, kDamagedSuffix, platform::Storage::Aside::move)) {
        platform::log("Save file ", name, " could not be read (", why, "); moved it aside as ",
                      *aside, " and starting from a new game");
    } else {
        platform::log("Save file ", name, " could not be read (", why,
                      ") nor moved aside; starting from a new game, and ", kNotSavedOver);
    }
}

// The damaged file is the player's progress in a form we cannot read; a person may still mend
// it, so it is kept beside the saves before anything can replace it.
void keepDamagedCopy(const std::string& name) {
    if (auto aside = setAside(name, kDamagedSuffix, platform::Storage::Aside::copy)) {
        platform::log("Save file ", name, " could not be decoded; kept it as ", *aside,
                      " and starting from a new game");
    } else {
        platform::log("Save file ", name, " could not be decoded nor kept as ", name,
                      kDamagedSuffix, "; starting from a new game, and ", kNotSavedOver);
    }
}

// What the repair replaced is gone from the record; the file as it was is kept once, before the
// first save can replace it.
void keepOriginalOfRepair(const std::string& name) {
    if (auto aside = setAside(name, kBeforeRepairSuffix, platform::Storage::Aside::copy)) {
        platform::log("Save file ", name, " was repaired; kept it as it was as ", *aside);
    } else {
        platform::log("Save file ", name, " was repaired but could not be kept as it was as ", name,
                      kBeforeRepairSuffix, "; ", kNotSavedOver);
    }
}

bool writeSave(int slot, const GameData& record) {
    if (!platform::hasStorage()) return false;
    std::optional<std::string> text = encodeSave(record);
    return text && platform::storage().write(saveFileName(slot), *text);
}

// Where a decoded record holds a number as large as a double can be: what the decoder made of a
// number written beyond it. As deep as the decoder lets a save nest, no deeper.
void largestNumbersIn(const nlohmann::json& value, const std::string& path,
                      std::vector<std::string>& found) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (value.is_number_float()) {
        if (std::fabs(value.get<double>()) == kLargest) found.push_back(path);
    } else if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            largestNumbersIn(child, path.empty() ? key : path + "." + key, found);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            largestNumbersIn(value[i], path + "[" + std::to_string(i) + "]", found);
        }
    }
}

}  // namespace

std::string saveFileName(int slot) {
    return "savefile_mode" + std::to_string(slot) + ".json";
}

bool saveGameData(int slot, const GameData& record) {
    bool ok = writeSave(slot, record);
    if (!ok) platform::log("Error: could not open file for writing.");
    return ok;
}

std::optional<std::string> encodeSave(const GameData& record) {
    return platform::encodeJson(record.toJson(), -1, kSaveLimits.maxDepth);
}

LoadedSave decodeSave(const std::string& text, const std::string& what) {
    std::size_t widened = 0;
    std::optional<nlohmann::json> doc =
        platform::parseJson(text, what, kSaveLimits, platform::JsonFaults::quoted, &widened);
    std::vector<std::string> beyond;
    if (doc && widened > 0) largestNumbersIn(*doc, "", beyond);
    LoadedSave out;
    if (!doc || completeLoadedRecord(*doc, out.repairedKeys) == LoadVerdict::Undecodable) {
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::damaged};
    }
    // A number no double holds was read as the largest one: the record no longer says what the
    // file did, whether or not the repair then clamped it further.
    if (!beyond.empty()) {
        platform::log("Save record had numbers too large to hold, read as the largest number: ",
                      joined(beyond));
    }
    out.record = GameData(std::move(*doc));
    for (std::string& path : beyond) {
        if (!out.repaired(path)) out.repairedKeys.push_back(std::move(path));
    }
    out.verdict = out.repairedKeys.empty() ? SaveVerdict::loaded : SaveVerdict::repaired;
    return out;
}

LoadedSave loadGameData(int slot, const RecordCheck& check) {
    const std::string name = saveFileName(slot);
    platform::FileRead file;
    if (platform::hasStorage()) {
        // What an earlier load of this run could not set aside is judged afresh.
        platform::storage().forgetKeepAside(name);
        file = platform::storage().readFile(name, kSaveLimits.maxBytes);
    }
    if (file.status == platform::FileRead::Status::missing) {
        // The slot was never played, or was reset: the normal start of a new game, no error.
        platform::log("Save slot ", slot, ": no save file yet, a new game starts");
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::fresh};
    }
    if (unreadable(file)) {
        moveUnreadableAside(name, file);
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::damaged};
    }
    LoadedSave out = decodeSave(file.content, name);
    if (out.verdict == SaveVerdict::damaged) {
        keepDamagedCopy(name);
        return out;
    }
    if (check) {
        check(out);
        if (!out.repairedKeys.empty()) out.verdict = SaveVerdict::repaired;
    }
    if (out.verdict == SaveVerdict::repaired) keepOriginalOfRepair(name);
    return out;
}

void keepSaveBeforeRepair(int slot) {
    const std::string name = saveFileName(slot);
    if (!platform::hasStorage() || !platform::storage().exists(name)) return;
    if (platform::storage().mustKeepAsideFirst(name)) return;
    keepOriginalOfRepair(name);
}

bool LoadedSave::repaired(std::string_view key) const {
    return std::find(repairedKeys.begin(), repairedKeys.end(), key) != repairedKeys.end();
}

void removeSaveFile(int slot) {
    if (platform::hasStorage()) platform::storage().remove(saveFileName(slot));
}

bool getConsentStatus() {
    return storedText(kAdConsentKey) == "true";
}

std::optional<bool> readAdConsent() {
    std::optional<std::string> text = storedText(kAdConsentKey);
    if (!text) return std::nullopt;
    return *text == "true";
}

void storeAdConsent(bool accepted) {
    storeFlag(kAdConsentKey, accepted);
}

bool loadHardModeSetting() {
    return storedText(kHardModeKey) == "true";
}

void storeHardModeSetting(bool on) {
    storeFlag(kHardModeKey, on);
}

}  // namespace game
