#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The documents directory: the game's files, each a plain name inside one folder. The folder is
// created on first write. Names with '/', '\\' or ".." (or empty names) are refused and logged,
// so no name can reach outside the folder.
class Storage {
  public:
    explicit Storage(std::filesystem::path directory);
    ~Storage();  // uninstalls itself when it is the installed one
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // $XDG_DATA_HOME/gloamreach, or ~/.local/share/gloamreach when that is not set.
    static std::filesystem::path defaultDirectory();
    static bool isPlainName(std::string_view name);

    const std::filesystem::path& directory() const { return dir_; }
    // The full path of a name; nullopt (logged) for a refused name.
    std::optional<std::filesystem::path> pathOf(const std::string& name) const;

    // Replaces the file atomically (see writeFileAtomically); false when anything failed.
    bool write(const std::string& name, std::string_view content);
    // The whole content; nullopt when missing or unreadable (only unreadable is logged).
    std::optional<std::string> read(const std::string& name) const;
    // True when the file is gone afterwards: a missing file is no error.
    bool remove(const std::string& name);
    bool exists(const std::string& name) const;
    // Keeps a copy of `name` as `asideName` (a damaged save kept as "<name>.bad"); the original
    // stays. False when there is nothing to copy or the copy could not be written.
    bool copyAside(const std::string& name, const std::string& asideName);

    // Test introspection: the writes that put their file in place since this storage was made
    // (write, copyAside and the preferences all count), in all or for one name. Refused names
    // and failed writes count nothing.
    std::size_t writeCount() const { return writes_; }
    std::size_t writeCount(const std::string& name) const;

  private:
    bool ensureDirectory();
    std::filesystem::path dir_;
    std::size_t writes_ = 0;
    std::map<std::string, std::size_t, std::less<>> writesByName_;
};

// The documents directory of this run (installed by the app or a test). Throws when none is.
Storage& storage();
bool hasStorage();
Storage* setStorage(Storage* s);

}  // namespace platform
