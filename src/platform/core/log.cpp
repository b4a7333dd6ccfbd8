/*
 * Passes log lines to one replaceable sink and remembers which keys have already been logged.
 */
#include "platform/core/log.hpp"

#include <iostream>
#include <mutex>
#include <unordered_set>

namespace platform {
namespace {
LogSink& sink() {
    static LogSink s = [](std::string_view line) { std::cerr << line << '\n'; };
    return s;
}
std::unordered_set<std::string>& onceKeys() {
    static std::unordered_set<std::string> keys;
    return keys;
}
}  // namespace

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    // An empty function restores stderr output, so the sink can always be called.
    sink() = s ? std::move(s) : [](std::string_view line) { std::cerr << line << '\n'; };
    return old;
}

void logLine(std::string_view line) {
    sink()(line);
}

bool logOnce(const std::string& key, std::string_view line) {
    // Only the key is compared: a different line under a known key is dropped.
    if (!onceKeys().insert(key).second) return false;
    logLine(line);
    return true;
}

void resetLogOnce() {
    onceKeys().clear();
}

}  // namespace platform
