#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save_record.hpp"

namespace game {

// "savefile_mode" + slot + ".json" in the documents directory.
std::string saveFileName(int slot);
// Writes the whole record atomically; false (with a console line) when any step of the write
// failed, in which case the previous file stays as it was. The caller that saves the visit
// records the outcome in `ctx.app.lastSaveOk` (the loading scene reports it).
bool saveGameData(int slot, const GameData& record);
// How a slot's record was found when it was read.
enum class SaveVerdict {
    fresh,     // no file: a new game's defaults
    loaded,    // read as it stands
    repaired,  // read, with the keys named in `repairedKeys` filled or replaced by defaults
    damaged,   // undecodable (not JSON, a NUL byte, nested deeper or larger than a save can
               // be, no record): kept aside as saveFileName(slot) + ".bad"; the defaults instead
};
struct LoadedSave {
    GameData record;
    SaveVerdict verdict = SaveVerdict::fresh;
    // "section.key" (or "section") for every value the repair filled or replaced.
    std::vector<std::string> repairedKeys;
    bool repaired(std::string_view key) const;
};
// The slot's record, read once, with its verdict. A loaded record is completed
// (completeLoadedRecord); a file that does not decode is first kept aside as
// saveFileName(slot) + ".bad", so the next save cannot wipe the only copy.
LoadedSave loadGameData(int slot);
// The title's reset: removes the slot's file; a missing file is no error.
void removeSaveFile(int slot);

// The two stored preferences, "adConsent" and "hardModeOn", each "true" or "false".
bool getConsentStatus();
// nullopt while the player has never answered the consent box.
std::optional<bool> readAdConsent();
void storeAdConsent(bool accepted);
bool loadHardModeSetting();
void storeHardModeSetting(bool on);

}  // namespace game
