#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

// Free-text log lines, no levels. Everything goes through one sink so tests can capture it.
using LogSink = std::function<void(std::string_view line)>;

// Replaces the sink (the default writes to stderr); returns the previous one.
LogSink setLogSink(LogSink sink);
void logLine(std::string_view line);

// log("Boss missing: ", name, " at ", x) — arguments are streamed one after another.
template <class... Args>
void log(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    logLine(out.str());
}

// Logs the line only the first time this key is seen during the run (missing assets, names).
bool logOnce(const std::string& key, std::string_view line);
void resetLogOnce();

}  // namespace platform
