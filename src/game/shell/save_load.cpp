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
    std::optional<std::string> text =
        platform::encodeJson(record.toJson(), -1, kSaveLimits.maxDepth);
    return text && platform::storage().write(saveFileName(slot), *text);
}

// The damaged file is the player's progress in a form we cannot read; a person may still mend
// it, so it is kept beside the saves before anything can replace it.
void keepDamagedCopy(const std::string& name) {
    std::string aside = name + ".bad";
    if (platform::storage().copyAside(name, aside)) {
        platform::log("Save file ", name, " could not be decoded; kept it as ", aside,
                      " and starting from a new game");
    } else {
        platform::log("Save file ", name, " could not be decoded and could not be kept as ", aside,
                      "; starting from a new game");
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

LoadedSave loadGameData(int slot) {
    std::string name = saveFileName(slot);
    std::optional<std::string> text;
    if (platform::hasStorage()) text = platform::storage().read(name);
    if (!text) {
        platform::log("Error: could not open file for reading.");
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::fresh};
    }
    std::optional<nlohmann::json> doc = platform::parseJson(*text, name, kSaveLimits);
    LoadedSave out;
    if (!doc || completeLoadedRecord(*doc, out.repairedKeys) == LoadVerdict::Undecodable) {
        keepDamagedCopy(name);
        return {.record = makeDefaultGameData(), .verdict = SaveVerdict::damaged};
    }
    out.verdict = out.repairedKeys.empty() ? SaveVerdict::loaded : SaveVerdict::repaired;
    out.record = GameData(std::move(*doc));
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
