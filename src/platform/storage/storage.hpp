#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What reading one file of the documents directory gave.
struct FileRead {
    enum class Status {
        read,        // `content` is the whole file
        missing,     // no such file: the only failure that means "nothing was ever stored"
        unreadable,  // there, but not a readable regular file (`reason` says why)
        tooLarge,    // larger than asked for; left unread
    };
    Status status = Status::missing;
    std::string content;
    std::string reason;
};

// Reads a whole file by its path, as Storage::readFile does: only a regular file of at most
// `maxBytes` is read (its size is checked before a byte is read), and a named pipe or a device in
// its place is never opened for reading, so nothing can hold the game or fill its memory.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The documents directory: the game's files, each a plain name inside one folder. The folder is
// created on first write. Names with '/', '\\' or ".." (or empty names) are refused and logged,
// so no name can reach outside the folder. Opening the store removes the temporary files that
// killed writes left in the folder (see removeStaleTemporaries).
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

    // Replaces the file atomically (see writeFileAtomically); false when anything failed. While
    // the file must first be kept aside (keepAsideBeforeReplacing) and that still fails, nothing
    // is written and this too gives false.
    bool write(const std::string& name, std::string_view content);
    // The whole content; nullopt when missing or unreadable (only unreadable is logged).
    std::optional<std::string> read(const std::string& name) const;
    // The whole content, or why there is none; nothing is logged. A file larger than `maxBytes`
    // is not read at all, and a named pipe in the file's place is never waited on.
    FileRead readFile(const std::string& name, std::size_t maxBytes = SIZE_MAX) const;
    // True when the file is gone afterwards: a missing file is no error. A removal asked for is
    // meant: the file no longer has to be kept aside before it is replaced.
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

    enum class Aside {
        copy,  // the file is read and copied; the original stays
        move,  // the file itself is renamed, which needs no reading: for a file that cannot be read
    };
    // Keeps `name` aside as `name + suffix`, the last `keep` of them: the one kept there before
    // goes to `name + suffix + ".1"`, that one to ".2" and so on, and the oldest is dropped. A copy
    // the same as the newest one kept is not made again. Gives the name it is kept under, or
    // nullopt (logged) when there was nothing to keep or it could not be kept.
    // A copy is written in full before the older ones move up, so a copy that cannot be written
    // (a full disk) leaves every one kept before where it was.
    std::optional<std::string> keepAside(const std::string& name, const std::string& suffix,
                                         int keep, Aside how);
    // keepAside, now; when that fails and the file is still there, every later write of `name`
    // tries it again first and is refused while it fails, so what could not be kept aside is
    // never replaced. Gives what keepAside gave. A file that is gone by then needs no keeping.
    std::optional<std::string> keepAsideBeforeReplacing(const std::string& name,
                                                        const std::string& suffix, int keep,
                                                        Aside how);
    // Whether `name` still waits to be kept aside before it may be replaced.
    bool mustKeepAsideFirst(const std::string& name) const;
    // Forgets that `name` must be kept aside first (a load that read it sound again).
    void forgetKeepAside(const std::string& name);

    // Removes the temporary files that interrupted writes left (a kill in mid-write leaves one
    // behind); one whose writer still holds its lock is a write under way and stays. Returns how
    // many went (logged when any did).
    int removeStaleTemporaries();

  private:
    struct PendingAside {
        std::string suffix;
        int keep = 1;
        Aside how = Aside::copy;
    };
    bool ensureDirectory();
    bool present(const std::string& name) const;
    // False (logged) when `name` still has to be kept aside and that failed again.
    bool keptAsideIfNeeded(const std::string& name);
    void countWrite(const std::string& name);
    std::filesystem::path dir_;
    std::size_t writes_ = 0;
    std::map<std::string, std::size_t, std::less<>> writesByName_;
    std::map<std::string, PendingAside, std::less<>> pendingAside_;
};

// The documents directory of this run (installed by the app or a test). Throws when none is.
Storage& storage();
bool hasStorage();
Storage* setStorage(Storage* s);

}  // namespace platform
