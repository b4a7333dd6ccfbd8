// A save file's text through the load: decoding (numbers beyond a double included), the repair and
// its clamps. Whatever it makes of
// the text, a record it keeps saves and loads back as the same record, needing no second repair.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/shell/save_load.hpp"
#include "max_len.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(game::kMaxSaveFileBytes);
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::LoadedSave first = game::decodeSave(text, "fuzzed save");
    if (first.verdict == game::SaveVerdict::damaged) {
        if (first.record.toJson() != game::makeDefaultGameData().toJson()) fuzz::fail();
        return 0;
    }
    if (first.verdict == game::SaveVerdict::repaired && first.repairedKeys.empty()) fuzz::fail();
    std::optional<std::string> saved = game::encodeSave(first.record);
    if (!saved) fuzz::fail();  // a record the load kept is one a save can write
    game::LoadedSave again = game::decodeSave(*saved, "saved again");
    if (again.verdict != game::SaveVerdict::loaded) fuzz::fail();
    if (again.record.toJson() != first.record.toJson()) fuzz::fail();
    return 0;
}
