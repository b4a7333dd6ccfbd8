#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/ad_service.hpp"

namespace platform {

// A scriptable advertising service for tests: it records every call ("start", "load <type>",
// "show <type>"), reports loaded what the test marks loaded (a show uses it up) and delivers
// whatever event the test emits, at once.
class FakeAds : public AdService {
  public:
    void start(const AdStartOptions& options) override;
    void load(const std::string& type) override { calls_.push_back("load " + type); }
    bool isLoaded(const std::string& type) const override { return loaded_.count(type) != 0; }
    void show(const std::string& type) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::optional<AdStartOptions>& startOptions() const { return options_; }
    void setLoaded(const std::string& type, bool loaded = true);
    // Delivers to the listener given at start (nothing before start).
    void emit(const AdEvent& event) const;

  private:
    std::vector<std::string> calls_;
    std::set<std::string> loaded_;
    std::optional<AdStartOptions> options_;
};

}  // namespace platform
