// The command line through the option parser, one argument per NUL-separated piece of the input:
// it either refuses with a line saying why, or gives options that can all be carried out (a
// headless run knows its length, every screenshot lies on a frame of the run, and so on).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "max_len.hpp"
#include "platform/app/options.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No file limits the command line; the kernel passes no argument longer than 128 KiB.
    fuzz::answerLimitQuery(std::size_t{128} << 10);
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (text.empty()) args.clear();
    std::string error;
    auto options = platform::parseOptions(args, error);
    if (!options) {
        if (error.empty()) fuzz::fail();  // a refusal says why
        return 0;
    }
    const platform::AppOptions& o = *options;
    if (o.frames < 0) fuzz::fail();
    if (o.headless && o.frames == 0) fuzz::fail();
    if (o.printStateHash && !o.headless) fuzz::fail();
    if (o.ads != "local" && o.ads != "none") fuzz::fail();
    for (const platform::ScreenshotRequest& shot : o.screenshots) {
        if (shot.frame < 1 || shot.file.empty()) fuzz::fail();
        if (o.frames > 0 && shot.frame > o.frames) fuzz::fail();
    }
    return 0;
}
