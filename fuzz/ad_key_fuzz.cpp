// The advertising settings file's text through its reader: a key it finds is non-empty text, and
// no log line it writes holds anything of the file's text (which may be the key): every line is
// one of the reader's own.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "max_len.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/ad_key.hpp"
#include "quiet_log.hpp"

namespace {
std::vector<std::string> g_lines;

bool ownLine(const std::string& line) {
    static const std::regex own(
        "Could not decode ads\\.json: it (is not valid JSON( \\(at byte [0-9]+\\))?|is larger "
        "than [0-9]+ bytes \\([0-9]+\\)|holds a NUL byte at offset [0-9]+|nests deeper than "
        "[0-9]+ levels)|Advertising: ads\\.json (is not a JSON object; ignored|has no text "
        "\"appKey\")");
    return std::regex_match(line, own);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(platform::kMaxAdSettingsBytes);
    platform::setLogSink([](std::string_view line) { g_lines.emplace_back(line); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    g_lines.clear();
    std::optional<std::string> key = platform::adAppKeyFromText(text);
    if (key && key->empty()) fuzz::fail();
    if (key && size > platform::kMaxAdSettingsBytes) fuzz::fail();
    for (const std::string& line : g_lines) {
        if (!ownLine(line)) fuzz::fail();
    }
    return 0;
}
