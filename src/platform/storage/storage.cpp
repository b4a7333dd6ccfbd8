#include "platform/storage/storage.hpp"

#include <pwd.h>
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
constinit Current<Storage> g_storage{"no documents directory is installed"};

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

Storage::Storage(std::filesystem::path directory) : dir_(std::move(directory)) {}

Storage::~Storage() {
    g_storage.uninstall(this);
}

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

bool Storage::isPlainName(std::string_view name) {
    if (name.empty() || name == ".") return false;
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
    if (!path || !ensureDirectory()) return false;
    if (!writeFileAtomically(*path, content)) return false;
    ++writes_;
    ++writesByName_[name];
    return true;
}

std::size_t Storage::writeCount(const std::string& name) const {
    auto it = writesByName_.find(name);
    return it == writesByName_.end() ? 0 : it->second;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    auto path = pathOf(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    auto status = std::filesystem::status(*path, ec);
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) {
        log("Storage: ", name, " is not a regular file");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        log("Storage: could not open ", name, " for reading: ", std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        log("Storage: could not read ", name);
        return std::nullopt;
    }
    return std::move(out).str();
}

bool Storage::remove(const std::string& name) {
    auto path = pathOf(name);
    if (!path) return false;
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

}  // namespace platform
