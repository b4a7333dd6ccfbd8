#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save_record.hpp"

namespace game {

// "savefile_mode" + slot + ".json" in the documents directory.
std::string saveFileName(int slot);
// The most a save file may hold; a larger one is no save of ours and is not read.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{4} << 20;
// Writes the whole record atomically; false (with a console line) when any step of the write
// failed, in which case the previous file stays as it was. A file the load had to set aside (moved
// when it could not be read, copied when it did not decode or had to be repaired) that could not
// be set aside then (a full disk, a folder that refuses the rename) is never saved over: each save
// tries to set it aside again first and gives false while that fails. The caller that saves the
// visit records the outcome in `ctx.app.lastSaveOk` (the loading scene reports it) and keeps the
// record in memory.
bool saveGameData(int slot, const GameData& record);
// How a slot's record was found when it was read.
enum class SaveVerdict {
    fresh,     // no file: a new game's defaults
    loaded,    // read as it stands
    repaired,  // read, with the keys named in `repairedKeys` filled or replaced by defaults
    damaged,   // unreadable, or undecodable (not JSON, a NUL byte, nested deeper or larger
               // than a save can be, no record): set aside; the defaults instead
};
struct LoadedSave {
    GameData record;
    SaveVerdict verdict = SaveVerdict::fresh;
    // "section.key" (or "section") for every value the repair filled or replaced.
    std::vector<std::string> repairedKeys;
    bool repaired(std::string_view key) const;
};
// A check of a decoded record that only its reader can make (the visit knows the screens and
// their bounds): it may mend `loaded.record` and then names in `loaded.repairedKeys` what it
// mended. What it names counts as a repair like any other.
using RecordCheck = std::function<void(LoadedSave& loaded)>;
// The slot's record, read once, with its verdict. Only a missing file is a new game. A file that
// is there but cannot be read (no permission, a folder in its place, larger than a save can be) is
// moved aside as saveFileName(slot) + ".bad"; one that does not decode is copied there. The last
// five such files are kept, the one before the newest as ".bad.1" and so on. A loaded record is
// completed (completeLoadedRecord) and then given to `check`; when either repaired anything, the
// file as it was is first kept as saveFileName(slot) + ".before-repair" (once: the same content is
// not kept twice), so no save can wipe the only copy. Where a file cannot be set aside, the log
// says so and the slot is not saved over it (see saveGameData).
LoadedSave loadGameData(int slot, const RecordCheck& check = {});
// For a repair only the visit can make later (a position off its screen, judged once the screen
// is built): keeps the slot's file as it is now as ".before-repair", as the load keeps a repaired
// one, before the next save replaces it. Nothing when the slot has no file, or when the file is
// already waiting to be set aside as damaged.
void keepSaveBeforeRepair(int slot);
// The verdict and record for the text of a save file, as loadGameData decides them before its
// check, touching no file (`what` names the text in log lines): loaded, repaired or damaged. A
// number too large for a double (1e400) is read as the largest one and clamped like any other.
LoadedSave decodeSave(const std::string& text, const std::string& what);
// The text saveGameData writes for a record; nullopt (logged) for one nested deeper than a save
// may be. What decodeSave makes of it is the same record, loaded as it stands.
std::optional<std::string> encodeSave(const GameData& record);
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
