#pragma once
#include <optional>
#include <string>

#include "game/world/save_record.hpp"

namespace game {

// "savefile_mode" + slot + ".json" in the documents directory.
std::string saveFileName(int slot);
// Writes the whole record atomically; false (with a console line) when any step of the write
// failed, in which case the previous file stays as it was.
bool saveGameData(int slot, const GameData& record);
// The slot's record, or nothing (no file, unreadable, undecodable). A loaded record is completed
// (completeLoadedRecord); a file that does not decode is first kept aside as
// saveFileName(slot) + ".bad", so the next save cannot wipe the only copy.
std::optional<GameData> loadGameData(int slot);
// The world scene's way to its record: the slot's file, or a new game's defaults.
GameData obtainGameData(int slot);
// The title's reset: removes the slot's file; a missing file is no error.
void removeSaveFile(int slot);
// The outcome of the last saveGameData call (the loading scene reports it).
bool lastSaveSucceeded();

// The two stored preferences, "adConsent" and "hardModeOn", each "true" or "false".
bool getConsentStatus();
// nullopt while the player has never answered the consent box.
std::optional<bool> readAdConsent();
void storeAdConsent(bool accepted);
bool loadHardModeSetting();
void storeHardModeSetting(bool on);

}  // namespace game
