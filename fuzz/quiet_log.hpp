#pragma once
#include "platform/core/log.hpp"

namespace fuzz {

// The loaders log every fault they meet; millions of runs of that would drown the fuzzer's own
// report.
inline void silenceLog() {
    platform::setLogSink([](std::string_view) {});
}

// A finding: libFuzzer keeps the input that got here.
[[noreturn]] inline void fail() {
    __builtin_trap();
}

}  // namespace fuzz
