#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace testing_support {

// A nearly full disk, as far as the code under test can tell, for as long as it lives: the kernel
// refuses to grow any file past `bytes` (RLIMIT_FSIZE), so a large write fails part-way while a
// small one still fits. SIGXFSZ is ignored meanwhile, so the write fails with an error instead of
// ending the process. Needs no privilege and works under the sanitizers.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace testing_support
