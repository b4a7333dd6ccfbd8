#pragma once
#include <string>
#include <vector>

#include "platform/core/log.hpp"

namespace testing_support {

// Captures every log line while alive (and still echoes nothing to stderr).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
    platform::LogSink previous_;
};

}  // namespace testing_support
