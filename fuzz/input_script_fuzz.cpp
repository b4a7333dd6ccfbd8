// The headless runner's input script through its parser: a script it takes has every event on a
// frame in range, sorted by frame, and each frame's lookup gives exactly that frame's events.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "max_len.hpp"
#include "platform/app/input_script.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::answerLimitQuery(platform::kMaxScriptBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto events = platform::parseInputScript(text, error);
    if (!events) {
        if (error.rfind("line ", 0) != 0) fuzz::fail();  // a refusal names its line
        return 0;
    }
    std::size_t seen = 0;
    int previous = 0;
    for (const platform::ScriptedEvent& e : *events) {
        if (e.frame < 1 || e.frame > platform::kMaxScriptFrame + 1 || e.frame < previous) {
            fuzz::fail();
        }
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) fuzz::fail();
        if (e.frame != previous) {
            auto at = platform::eventsAt(*events, e.frame);
            if (at.empty() || at.data() != &e) fuzz::fail();
            for (const auto& same : at) {
                if (same.frame != e.frame) fuzz::fail();
            }
            seen += at.size();
        }
        previous = e.frame;
    }
    if (seen != events->size()) fuzz::fail();
    if (!platform::eventsAt(*events, 0).empty()) fuzz::fail();
    return 0;
}
