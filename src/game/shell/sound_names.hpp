#pragma once
#include <span>
#include <string>
#include <string_view>

namespace game {

// A sound effect or music stream by the name the game plays it under. Most effects live at
// "Audio/<name>.mp3"; the few that do not name their file.
struct SoundFile {
    std::string_view name;
    std::string_view file = {};
};

// The 101 effects and the 8 music streams, in load order.
std::span<const SoundFile> soundEffects();
std::span<const SoundFile> musicStreams();
// The effects that take a free channel at a random volume of their own (unless given one).
std::span<const std::string_view> randomVolumeGroup();
bool inRandomVolumeGroup(std::string_view name);

// The asset path of an entry: its own file, or "Audio/<name>.mp3".
std::string soundFilePath(const SoundFile& entry);

}  // namespace game
