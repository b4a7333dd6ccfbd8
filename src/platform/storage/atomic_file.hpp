#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// Replaces `target` with `content` so that a crash or a kill at any moment leaves either the old
// file or the new one, never part of one: the content goes to a temporary file beside the
// target, is written and synced, then renamed over the target, and the folder is synced.
// Every failure (create, write, sync, close, rename) is logged with its own line and gives
// false; the temporary file is then removed and the old file stays as it was.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace platform
