#pragma once
// Instruction counts of marked spans only, for a machine whose other work makes times unsteady
// and which has no hardware counters. Run a benchmark under
//   valgrind --tool=callgrind --collect-atstart=no BENCH --benchmark_filter=NAME
// and callgrind collects only inside the spans a benchmark marks with `CountedSpan`; anywhere
// else (or where valgrind's headers are missing) the marks do nothing. The counts are read by
// function afterwards (callgrind_annotate --inclusive=yes), so one run counts both sides of a
// twin, each under its own function.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GLOAM_CALLGRIND 1
#endif

namespace bench_support {

inline bool underCallgrind() {
#ifdef GLOAM_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// Collects while alive, when `on`.
class CountedSpan {
  public:
    explicit CountedSpan(bool on) : on_(on) { toggle(); }
    ~CountedSpan() { toggle(); }
    CountedSpan(const CountedSpan&) = delete;
    CountedSpan& operator=(const CountedSpan&) = delete;

  private:
    void toggle() const {
#ifdef GLOAM_CALLGRIND
        if (on_) CALLGRIND_TOGGLE_COLLECT;
#endif
    }
    bool on_;
};

}  // namespace bench_support
