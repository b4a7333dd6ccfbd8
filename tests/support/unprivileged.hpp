#pragma once
#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

// Makes file permissions bind for as long as it lives, also in a test run as root (who reads and
// writes anything): the calling thread's file-system user and group become nobody's. Outside
// root, permissions bind anyway and nothing changes.
class PermissionsBind {
  public:
    static constexpr unsigned kNobody = 65534;
    PermissionsBind() : wasRoot_(::geteuid() == 0) {
        if (!wasRoot_) return;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
    }
    ~PermissionsBind() {
        if (!wasRoot_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

  private:
    bool wasRoot_;
};

}  // namespace testing_support
