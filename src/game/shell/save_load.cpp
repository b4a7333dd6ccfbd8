#include "game/shell/save_load.hpp"

#include <algorithm>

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
constexpr platform::JsonLimits kSaveLimits{.maxBytes = std::size_t{4} << 20, .maxDepth = 16};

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

bool writeSave(int slot, const GameData& record) {
    if (!platform::hasStorage()) return false;
    std::optional<std::string> text = encodeSave(record);
    return text && platform::storage().write(saveFileName(slot), *text);
}

// Copies set aside are kept by the last few, the newest under the plain suffix.
constexpr int kKeptCopies = 5;
constexpr const char* kDamagedSuffix = ".bad";
constexpr const char* kBeforeRepairSuffix = ".before-repair";

bool unreadable(const platform::FileRead& r) {
    return r.status == platform::FileRead::Status::unreadable ||
           r.status == platform::FileRead::Status::tooLarge;
}

// A file in the slot's place that cannot be read is still the player's progress: it is moved aside
// (a rename needs no read permission) so that the next save cannot replace it.
void moveUnreadableAside(const std::string& name, const platform::FileRead& r) {
    const std::string why = r.status == platform::FileRead::Status::tooLarge
                                ? "larger than a save can be: " + r.reason
                                : r.reason;
    if (auto aside = platform::storage().keepAside(name, kDamagedSuffix, kKeptCopies,
                                                   platform::Storage::Aside::move)) {
        platform::log("Save file ", name, " could not be read (", why, "); moved it aside as ",
                      *aside, " and starting from a new game");
    } else {
        platform::log("Save file ", name, " could not be read (", why,
                      ") nor moved aside; starting from a new game, and the slot will not be "
                      "saved over it");
    }
}

// The damaged file is the player's progress in a form we cannot read; a person may still mend
// it, so it is kept beside the saves before anything can replace it.
void keepDamagedCopy(const std::string& name) {
    if (auto aside = platform::storage().keepAside(name, kDamagedSuffix, kKeptCopies,
                                                   platform::Storage::Aside::copy)) {
        platform::log("Save file ", name, " could not be decoded; kept it as ", *aside,
                      " and starting from a new game");
    } else {
        platform::log("Save file ", name, " could not be decoded and could not be kept as ", name,
                      kDamagedSuffix, "; starting from a new game");
    }
}

// What the repair replaced is gone from the record; the file as it was is kept once, before the
// first save can replace it.
void keepOriginalOfRepair(const std::string& name) {
    if (auto aside = platform::storage().keepAside(name, kBeforeRepairSuffix, kKeptCopies,
                                                   platform::Storage::Aside::copy)) {
        platform::log("Save file ", name, " was repaired; kept it as it was as ", *aside);
    }
}

// Saving over a file that is there but cannot be read would wipe progress we never saw.
bool mayReplace(int slot, const std::string& name) {
    if (!platform::hasStorage()) return true;
    if (!unreadable(platform::storage().readFile(name, kSaveLimits.maxBytes))) return true;
    platform::log("Save slot ", slot, ": ", name,
                  " is there but cannot be read nor moved aside; not saving over it");
    return false;
}

}  // namespace

std::string saveFileName(int slot) {
    return "savefile_mode" + std::to_string(slot) + ".json";
}

bool saveGameData(int slot, const GameData& record) {
    bool ok = mayReplace(slot, saveFileName(slot)) && writeSave(slot, record);
    if (!ok) platform::log("Error: could not open file for writing.");
    return ok;
}

std::optional<std::string> encodeSave(const GameData& record) {
    return platform::encodeJson(record.toJson(), -1, kSaveLimits.maxDepth);
}

LoadedSave decodeSave(const std::string& text, const std::string& what) {
    std::optional<nlohmann::json> doc = platform::parseJson(text, what, kSaveLimits);
    LoadedSave out;
    if (!doc || completeLoadedRecord(*doc, out.repairedKeys) == LoadVerdict::Undecodable) {
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::damaged};
    }
    out.verdict = out.repairedKeys.empty() ? SaveVerdict::loaded : SaveVerdict::repaired;
    out.record = GameData(std::move(*doc));
    return out;
}

LoadedSave loadGameData(int slot) {
    const std::string name = saveFileName(slot);
    platform::FileRead file;
    if (platform::hasStorage()) file = platform::storage().readFile(name, kSaveLimits.maxBytes);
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
    if (out.verdict == SaveVerdict::damaged) keepDamagedCopy(name);
    if (out.verdict == SaveVerdict::repaired) keepOriginalOfRepair(name);
    return out;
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
