#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Replaces `target` with `content` so that a crash or a kill at any moment leaves either the old
// file or the new one, never part of one: the content goes to a temporary file beside the
// target, is written and synced, then renamed over the target, and the folder is synced.
// Every failure (create, write, sync, close, rename) is logged with its own line and gives
// false; the temporary file is then removed and the old file stays as it was.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view content);

// The process that made `fileName` when it is the name of one of writeFileAtomically's temporary
// files (".<target>.tmp-<process>-<count>"); nullopt for any other name.
std::optional<pid_t> temporaryFileWriter(std::string_view fileName);

}  // namespace platform
