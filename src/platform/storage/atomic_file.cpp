#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.hpp"

namespace platform {
namespace {
std::atomic<unsigned> g_tempCounter{0};

std::string errorText(int err) {
    return std::strerror(err);
}

// A fresh name per write, so two writers never share a temporary file.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(".tmp-").append(std::to_string(::getpid()));
    name.append("-").append(std::to_string(g_tempCounter.fetch_add(1)));
    return target.parent_path() / name;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}
}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    const std::string shown = target.filename().string();
    const std::filesystem::path temp = temporaryBeside(target);
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EINTR) break;
    }
    if (fd < 0) {
        log("Storage: could not create a temporary file for ", shown, ": ", errorText(errno));
        return false;
    }
    auto fail = [&](const char* what) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        log("Storage: could not ", what, " ", shown, ": ", errorText(err));
        return false;
    };
    if (!writeAll(fd, content)) return fail("write");
    if (::fsync(fd) != 0) return fail("sync");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("close");
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("replace");
    // The rename is only durable once the folder's entry is on disk.
    if (!syncFolder(target.parent_path())) {
        log("Storage: could not sync the folder of ", shown, ": ", errorText(errno));
        return false;
    }
    return true;
}

}  // namespace platform
