/*
 * Keeps named files inside one folder: names must be plain, reads are capped and come back as a
 * status with a reason, and writes replace the whole file. A write passes the name check, the
 * folder's creation and any set-aside still owed to the old file before it touches the target.
 * That debt lives in pendingAside_: keepAsideBeforeReplacing records it when the old file could
 * not be kept at once, and write refuses the name until the file has been kept or is gone, or the
 * debt is dropped. Constructing the object clears what interrupted writes left in the folder.
 */
#include "platform/storage/storage.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/current.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/atomic_file.hpp"

namespace platform {
namespace {
// constinit has this ready before any dynamic initialisation runs, so the order in which other
// static objects are built does not matter.
constinit Current<Storage> g_storage{"no documents directory is installed"};

// Unset, empty and relative values all give nullopt, so defaultDirectory goes on to its next
// choice: with XDG_DATA_HOME=data it tries HOME.
std::optional<std::filesystem::path> absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    std::filesystem::path p(v);
    // A relative value is invalid by the base-directory convention and is ignored.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}
}  // namespace

Storage& storage() {
    return g_storage.get();
}

bool hasStorage() {
    return g_storage.has();
}

Storage* setStorage(Storage* s) {
    return g_storage.set(s);
}

// A path that does not exist returns an untouched FileRead instead of unreadable, so callers can
// tell a file never written from one that fails. A partial read is never handed out: every failure
// returns empty content.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    using Status = FileRead::Status;
    auto failed = [](Status status, std::string reason) {
        return FileRead{.status = status, .content = {}, .reason = std::move(reason)};
    };
    // Looked at before it is opened: opening some devices already does something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return failed(Status::unreadable, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return failed(Status::unreadable, "not a regular file");
    // Non-blocking, so that a named pipe put in the file's place meanwhile cannot hold the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return failed(Status::unreadable, std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asked again of the open descriptor, because the path may have come to name another file
    // since stat. The type and size checked from here on belong to the file that is really read.
    if (::fstat(fd, &st) != 0) return failed(Status::unreadable, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return failed(Status::unreadable, "not a regular file");
    // Exactly maxBytes still passes: with a limit of 65536, a file of 65537 bytes is the first one
    // refused. The check stands before reserve, so a huge file cannot cause a huge allocation.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        return failed(Status::tooLarge, std::to_string(st.st_size) + " bytes");
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return failed(Status::unreadable, std::strerror(errno));
        }
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            return failed(Status::tooLarge, "more than " + std::to_string(maxBytes) + " bytes");
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return {.status = Status::read, .content = std::move(content), .reason = {}};
}

Storage::Storage(std::filesystem::path directory) : dir_(std::move(directory)) {
    removeStaleTemporaries();
}

Storage::~Storage() {
    g_storage.uninstall(this);
}

// With XDG_DATA_HOME=/data this gives /data/gloamreach; otherwise HOME=/home/u gives
// /home/u/.local/share/gloamreach. The user database is asked only when HOME is unusable, and the
// last resort is relative to the working directory.
std::filesystem::path Storage::defaultDirectory() {
    if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return *xdg / "gloamreach";
    std::optional<std::filesystem::path> home = absoluteEnv("HOME");
    if (!home) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
            home = std::filesystem::path(pw->pw_dir);
        }
    }
    if (!home) {
        log("Storage: no home folder; keeping the game's files in ./gloamreach");
        return "gloamreach";
    }
    return *home / ".local" / "share" / "gloamreach";
}

// Keeps dir_ / name directly inside dir_. Two dots are refused anywhere, so "a..b" fails as well,
// while ".hidden" and "a.b" pass.
bool Storage::isPlainName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // The explicit length 3 keeps the NUL in the searched set; a plain C string would end before
    // it. A NUL let through would cut the name short at the system calls, which take c_str().
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> Storage::pathOf(const std::string& name) const {
    if (!isPlainName(name)) {
        log("Storage: refused file name \"", name, "\" (plain names only)");
        return std::nullopt;
    }
    return dir_ / name;
}

bool Storage::ensureDirectory() {
    std::error_code ec;
    if (std::filesystem::is_directory(dir_, ec)) return true;
    std::filesystem::create_directories(dir_, ec);
    if (ec || !std::filesystem::is_directory(dir_)) {
        log("Storage: could not create the folder ", dir_.string(), ": ",
            ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    return true;
}

bool Storage::write(const std::string& name, std::string_view content) {
    auto path = pathOf(name);
    // The order matters: the old file has to be set aside before the atomic write, whose rename
    // drops the old content.
    if (!path || !ensureDirectory() || !keptAsideIfNeeded(name)) return false;
    if (!writeFileAtomically(*path, content)) return false;
    countWrite(name);
    return true;
}

void Storage::countWrite(const std::string& name) {
    ++writes_;
    ++writesByName_[name];
}

// Does not follow links, so a dangling link counts as present here, while exists() wants a regular
// file at the link's end. The name is not checked here; callers do that first.
bool Storage::present(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(dir_ / name, ec));
}

// True lets the write go on: nothing is owed, the file has gone, or it has just been kept. On
// false the entry stays, so the next write tries again.
bool Storage::keptAsideIfNeeded(const std::string& name) {
    auto it = pendingAside_.find(name);
    if (it == pendingAside_.end()) return true;
    const PendingAside pending = it->second;
    if (!present(name)) {
        pendingAside_.erase(it);
        return true;
    }
    if (auto aside = keepAside(name, pending.suffix, pending.keep, pending.how)) {
        log("Storage: kept ", name, " aside as ", *aside, " before replacing it");
        pendingAside_.erase(name);
        return true;
    }
    log("Storage: ", name, " could not be kept aside as ", name, pending.suffix,
        " yet; not saving over it");
    return false;
}

std::optional<std::string> Storage::keepAsideBeforeReplacing(const std::string& name,
                                                             const std::string& suffix, int keep,
                                                             Aside how) {
    // An earlier debt is dropped first, so the latest suffix, count and manner apply. A new one is
    // recorded below only if there is a file to protect.
    pendingAside_.erase(name);
    std::optional<std::string> aside = keepAside(name, suffix, keep, how);
    if (!aside && pathOf(name) && present(name)) {
        pendingAside_[name] = PendingAside{.suffix = suffix, .keep = keep, .how = how};
    }
    return aside;
}

bool Storage::mustKeepAsideFirst(const std::string& name) const {
    return pendingAside_.find(name) != pendingAside_.end();
}

void Storage::forgetKeepAside(const std::string& name) {
    pendingAside_.erase(name);
}

std::size_t Storage::writeCount(const std::string& name) const {
    auto it = writesByName_.find(name);
    return it == writesByName_.end() ? 0 : it->second;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    FileRead r = readFile(name);
    if (r.status == FileRead::Status::read) return std::move(r.content);
    if (r.status != FileRead::Status::missing)
        log("Storage: could not read ", name, ": ", r.reason);
    return std::nullopt;
}

FileRead Storage::readFile(const std::string& name, std::size_t maxBytes) const {
    if (!isPlainName(name)) {
        return {.status = FileRead::Status::unreadable,
                .content = {},
                .reason = "not a plain file name"};
    }
    return readWholeFile(dir_ / name, maxBytes);
}

bool Storage::remove(const std::string& name) {
    auto path = pathOf(name);
    if (!path) return false;
    pendingAside_.erase(name);
    // A file already gone counts as removed. ENOTDIR means that part of the path is no folder, so
    // the file cannot be there either.
    if (::unlink(path->c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
    log("Storage: could not remove ", name, ": ", std::strerror(errno));
    return false;
}

bool Storage::exists(const std::string& name) const {
    if (!isPlainName(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(dir_ / name, ec);
}

bool Storage::copyAside(const std::string& name, const std::string& asideName) {
    if (!pathOf(asideName)) return false;
    auto content = read(name);
    if (!content) return false;
    return write(asideName, *content);
}

// Gives the name the file was kept under, always the unnumbered one. With suffix ".bad" and keep
// 5, ".bad" is the newest and ".bad.1" to ".bad.4" are ever older. A copy leaves the original in
// place; a move takes it away.
std::optional<std::string> Storage::keepAside(const std::string& name, const std::string& suffix,
                                              int keep, Aside how) {
    const std::string base = name + suffix;
    if (!pathOf(name) || !pathOf(base) || keep < 1) return std::nullopt;
    std::optional<PreparedFile> copy;
    if (how == Aside::copy) {
        FileRead r = readFile(name);
        if (r.status != FileRead::Status::read) return std::nullopt;
        FileRead newest = readFile(base);
        // The same content is not kept twice: a damaged file met again at each launch would
        // otherwise push the older, different copies out.
        if (newest.status == FileRead::Status::read && newest.content == r.content) return base;
        if (!ensureDirectory()) return std::nullopt;
        // A copy is as private as the file it copies.
        copy = PreparedFile::prepare(dir_ / base, r.content, dir_ / name);
        if (!copy) return std::nullopt;
    } else if (!present(name)) {
        return std::nullopt;
    }
    // The oldest goes, each other one moves up a number, and the newest place is free.
    std::error_code ec;
    auto numbered = [&](int i) { return i == 0 ? base : base + "." + std::to_string(i); };
    std::filesystem::remove_all(dir_ / numbered(keep - 1), ec);
    // Runs from the highest number down, since rename replaces its target: with keep 5, ".bad.4"
    // has just been removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and ".bad" becomes
    // ".bad.1". With keep 1 the loop does nothing, as the line above has already removed ".bad"
    // itself.
    for (int i = keep - 2; i >= 0; --i) {
        if (!present(numbered(i))) continue;
        if (::rename((dir_ / numbered(i)).c_str(), (dir_ / numbered(i + 1)).c_str()) != 0) {
            log("Storage: could not move ", numbered(i), " to ", numbered(i + 1), ": ",
                std::strerror(errno));
        }
    }
    if (how == Aside::copy) {
        if (!copy->commit()) return std::nullopt;
        // commit() bypasses write(), so the copy is counted here; a move writes no content and is
        // not counted.
        countWrite(base);
    } else if (::rename((dir_ / name).c_str(), (dir_ / base).c_str()) != 0) {
        log("Storage: could not move ", name, " aside to ", base, ": ", std::strerror(errno));
        return std::nullopt;
    }
    return base;
}

int Storage::removeStaleTemporaries() {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir_, ec);
    if (ec) return 0;  // no folder yet, or none to look into: nothing was left
    int removed = 0;
    for (const auto& entry : it) {
        // The name only selects candidates; the lock tested in removeStaleTemporaryFile decides,
        // so a write under way in another process keeps its temporary.
        if (!isTemporaryFileName(entry.path().filename().string())) continue;
        if (removeStaleTemporaryFile(entry.path())) ++removed;
    }
    if (removed > 0) {
        log("Storage: removed ", removed, " temporary files that interrupted writes left in ",
            dir_.string());
    }
    return removed;
}

}  // namespace platform
