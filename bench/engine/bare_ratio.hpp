#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// An engine benchmark timed against its bare-library twin inside the same loop. Each iteration
// does the engine's work, which is what the benchmark itself reports, and the twin's work with
// the benchmark's timer paused; both are clocked here, in turns (engine first on even
// iterations, bare first on odd ones), so both halves share the machine's load, caches and
// clock speed. `ratio_to_bare` is the median engine time over the median bare time: medians,
// because one slow fsync or a busy neighbour should not decide the figure.
class BareRatio {
  public:
    explicit BareRatio(benchmark::State& state) : state_(state) {}
    BareRatio(const BareRatio&) = delete;
    BareRatio& operator=(const BareRatio&) = delete;

    ~BareRatio() {
        if (engine_.empty() || bare_.empty()) return;
        const double bare = median(bare_);
        state_.counters["ratio_to_bare"] = bare > 0 ? median(engine_) / bare : 0;
        state_.counters["bare_ms"] = bare * 1e3;
    }

    template <class EngineWork, class BareWork>
    void iteration(EngineWork&& engineWork, BareWork&& bareWork) {
        const bool bareFirst = (engine_.size() % 2) == 1;
        if (bareFirst) timeBare(bareWork);
        engine_.push_back(seconds(engineWork));
        if (!bareFirst) timeBare(bareWork);
    }

  private:
    using Clock = std::chrono::steady_clock;

    template <class Work>
    static double seconds(Work&& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    template <class Work>
    void timeBare(Work&& work) {
        state_.PauseTiming();
        bare_.push_back(seconds(work));
        state_.ResumeTiming();
    }

    static double median(std::vector<double> v) {
        auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), mid, v.end());
        return *mid;
    }

    benchmark::State& state_;
    std::vector<double> engine_, bare_;
};
