// The scenario file's text through its loader: every scenario it keeps has lines, each with a
// speaker and a text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/portraits/scenario_names.hpp"
#include "game/portraits/scenario_table.hpp"
#include "max_len.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(game::ScenarioTable::kMaxFileBytes);
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::ScenarioTable table = game::ScenarioTable::fromText(text, "fuzzed scenarios");
    std::size_t found = 0;
    for (std::string_view name : game::requiredScenarioNames) {
        const auto* lines = table.find(std::string(name));
        if (!lines) continue;
        ++found;
        if (lines->empty()) fuzz::fail();
    }
    if (found > table.size()) fuzz::fail();
    return 0;
}
