#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A file's next content, written and synced beside it under a temporary name but not yet in its
// place: commit() renames it over the target. Dropped without a commit, the temporary goes and
// the target stays as it was. Preparing first lets a caller make room (rotate older copies) only
// once the new content is safely on disk, so a full disk costs nothing already kept.
//
// The temporary is named ".<target>.tmp-<process>-<random>" and held under an exclusive lock
// (flock) until it is renamed or removed, so that removeStaleTemporaryFile can tell a write under
// way from one a killed process left, whatever process ids a later run is given.
class PreparedFile {
  public:
    // Every failure (create, write, sync) is logged with its own line and gives nullopt. The new
    // file keeps the permissions of the regular file at `modeOf` (by default `target`, the file
    // it replaces), so that a save the player made private stays private; where there is none it
    // gets the user's default (the umask's).
    static std::optional<PreparedFile> prepare(const std::filesystem::path& target,
                                               std::string_view content,
                                               const std::filesystem::path& modeOf = {});
    PreparedFile(PreparedFile&& other) noexcept;
    PreparedFile& operator=(PreparedFile&& other) noexcept;
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;
    ~PreparedFile();

    // Puts the content in place and syncs the folder; false (logged) when that failed, in which
    // case the temporary is removed and the target stays as it was (a failed folder sync aside).
    bool commit();

  private:
    PreparedFile(std::filesystem::path target, std::filesystem::path temp, int fd)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}
    void discard();
    std::filesystem::path target_, temp_;
    int fd_ = -1;
};

// Replaces `target` with `content` so that a crash or a kill at any moment leaves either the old
// file or the new one, never part of one: prepare, then commit. The new file keeps the old one's
// permissions. Every failure is logged with its own line and gives false; the old file then stays
// as it was.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view content);

// Whether `fileName` has the form of one of PreparedFile's temporaries (earlier builds' names,
// ".<target>.tmp-<process>-<count>", included).
bool isTemporaryFileName(std::string_view fileName);

// Removes `path`, a temporary by its name, when no live write holds it: a regular file whose lock
// can be taken. True when it was removed.
bool removeStaleTemporaryFile(const std::filesystem::path& path);

}  // namespace platform
