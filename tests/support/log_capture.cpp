/*
 * Swaps the platform's log sink for one that stores lines and puts the earlier sink back at the
 * end, so nested captures must end in reverse order.
 */
#include "support/log_capture.hpp"

namespace testing_support {

LogCapture::LogCapture() {
    platform::resetLogOnce();
    previous_ = platform::setLogSink([this](std::string_view l) { lines_.emplace_back(l); });
}

LogCapture::~LogCapture() {
    platform::setLogSink(previous_);
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    for (auto& l : lines_) {
        // A line counts once, however often it holds the fragment.
        if (l.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace testing_support
