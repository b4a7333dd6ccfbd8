#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/log.hpp"

namespace platform {
namespace {
std::atomic<std::uint64_t> g_tempCounter{0};

std::string errorText(int err) {
    return std::strerror(err);
}

// 64 bits no other run can predict: the kernel's random source, or, where that fails, the clock,
// a count and the process mixed together.
std::uint64_t randomWord() {
    std::uint64_t word = 0;
    if (::getrandom(&word, sizeof word, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof word)) {
        return word;
    }
    std::uint64_t z =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 40) ^
        (g_tempCounter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A fresh name per attempt: the process id only helps a person reading the folder; the random
// part keeps two runs given the same id (as in a container, where the game is always process 2)
// from ever sharing a name.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(randomWord()));
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(".tmp-").append(std::to_string(::getpid()));
    name.append("-").append(random);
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

// The permission bits of a regular file at `path`; nullopt when there is none.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

// Creates a temporary of its own beside `target` and takes its lock; -1 (errno set) when none
// could be made. A name that exists already, or one a sweep of stale files is taking away at this
// moment, is given up for another. With `mode` it is made readable by its owner alone, to be
// given that mode before any content is written; without, it gets the user's default (umask).
int createLockedTemporary(const std::filesystem::path& target, std::filesystem::path& temp,
                          std::optional<mode_t> mode) {
    constexpr int kAttempts = 16;
    int err = EEXIST;
    const mode_t created = mode ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = temporaryBeside(target);
        int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        if (fd < 0) {
            err = errno;
            if (err == EEXIST || err == EINTR) continue;
            break;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A sweep holds it and will remove it; a file system without locks cannot tell a
            // live write from a stale one, and the sweep keeps what it cannot lock.
            if (errno == EWOULDBLOCK) {
                ::close(fd);
                err = EEXIST;
                continue;
            }
        } else if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);  // swept away between the create and the lock
            err = EEXIST;
            continue;
        }
        return fd;
    }
    errno = err;
    return -1;
}
}  // namespace

std::optional<PreparedFile> PreparedFile::prepare(const std::filesystem::path& target,
                                                  std::string_view content,
                                                  const std::filesystem::path& modeOf) {
    const std::string shown = target.filename().string();
    const std::optional<mode_t> mode = permissionsOf(modeOf.empty() ? target : modeOf);
    std::filesystem::path temp;
    int fd = createLockedTemporary(target, temp, mode);
    if (fd < 0) {
        log("Storage: could not create a temporary file for ", shown, ": ", errorText(errno));
        return std::nullopt;
    }
    PreparedFile file(target, temp, fd);
    // Where the mode cannot be set (a file system without permissions), the content is still
    // better saved than not.
    if (mode && ::fchmod(fd, *mode) != 0) {
        log("Storage: could not give ", shown,
            " the permissions of the file it replaces: ", errorText(errno));
    }
    auto fail = [&](const char* what) {
        int err = errno;
        file.discard();
        log("Storage: could not ", what, " ", shown, ": ", errorText(err));
        return std::nullopt;
    };
    if (!writeAll(fd, content)) return fail("write");
    if (::fsync(fd) != 0) return fail("sync");
    return file;
}

PreparedFile::PreparedFile(PreparedFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), fd_(other.fd_) {
    other.fd_ = -1;
}

PreparedFile& PreparedFile::operator=(PreparedFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

PreparedFile::~PreparedFile() {
    discard();
}

void PreparedFile::discard() {
    if (fd_ < 0) return;
    // Removed while still locked, so no sweep can take it for a stale file in between.
    ::unlink(temp_.c_str());
    ::close(fd_);
    fd_ = -1;
}

bool PreparedFile::commit() {
    const std::string shown = target_.filename().string();
    if (fd_ < 0) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        int err = errno;
        discard();
        log("Storage: could not replace ", shown, ": ", errorText(err));
        return false;
    }
    // The lock goes with the name: nothing is left for a sweep to find.
    int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        log("Storage: could not close ", shown, ": ", errorText(errno));
        return false;
    }
    // The rename is only durable once the folder's entry is on disk.
    if (!syncFolder(target_.parent_path())) {
        log("Storage: could not sync the folder of ", shown, ": ", errorText(errno));
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    std::optional<PreparedFile> file = PreparedFile::prepare(target, content);
    return file && file->commit();
}

bool isTemporaryFileName(std::string_view fileName) {
    constexpr std::string_view kMark = ".tmp-";
    auto allOf = [](std::string_view s, std::string_view chars, std::size_t longest) {
        return !s.empty() && s.size() <= longest &&
               s.find_first_not_of(chars) == std::string_view::npos;
    };
    if (fileName.size() < 2 || fileName[0] != '.') return false;
    std::size_t mark = fileName.rfind(kMark);
    if (mark == std::string_view::npos || mark < 2) return false;
    std::string_view rest = fileName.substr(mark + kMark.size());
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    std::string_view pid = rest.substr(0, dash), tail = rest.substr(dash + 1);
    return allOf(pid, "0123456789", 18) && pid.find_first_not_of('0') != std::string_view::npos &&
           allOf(tail, "0123456789abcdef", 20);
}

bool removeStaleTemporaryFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool removed = false;
    // A lock that cannot be taken is a write under way; one that cannot be asked for at all is
    // kept too, as a live write's might be.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

}  // namespace platform
