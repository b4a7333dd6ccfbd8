#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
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

std::optional<pid_t> temporaryFileWriter(std::string_view fileName) {
    constexpr std::string_view kMark = ".tmp-";
    auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 18 &&
               s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (fileName.size() < 2 || fileName[0] != '.') return std::nullopt;
    std::size_t mark = fileName.rfind(kMark);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    std::string_view rest = fileName.substr(mark + kMark.size());
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string_view pid = rest.substr(0, dash), count = rest.substr(dash + 1);
    if (!digits(pid) || !digits(count)) return std::nullopt;
    long long value = std::stoll(std::string(pid));
    if (value <= 0 || value > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(value);
}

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
