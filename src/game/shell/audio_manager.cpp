/*
 * Loads the listed sound effects and music streams, keeps their handles by name in two separate
 * maps, and plays them on request. The preload methods fill the maps, the play methods look a name
 * up and fill in whatever options the caller left out, and unload or reset empties both maps. A
 * name has to be preloaded before it can play. Platform audio is touched only after hasAudio() has
 * said yes.
 */
#include "game/shell/audio_manager.hpp"

#include <map>

#include "game/shell/sound_names.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/random.hpp"

namespace game {

namespace {
constexpr int kMusicChannel = platform::Audio::kMusicChannel;
constexpr int kMusicLoops = -1;
constexpr double kMusicFadeInMs = 1000;
}  // namespace

struct AudioManager::Impl {
    std::map<std::string, platform::SoundHandle, std::less<>> sounds;
    std::map<std::string, platform::SoundHandle, std::less<>> music;

    // Serves both tables. The pointer leads into the map's own node, so it survives later
    // insertions but not a clear().
    static const platform::SoundHandle* find(const auto& table, const std::string& name) {
        auto it = table.find(name);
        return it == table.end() ? nullptr : &it->second;
    }
};

AudioManager::AudioManager() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to destroy
// it.
AudioManager::~AudioManager() = default;

void AudioManager::preloadSounds() {
    if (!platform::hasAudio()) return;
    for (const SoundFile& entry : soundEffects()) {
        std::string name(entry.name);
        // A name that appears twice in the list keeps its first handle.
        if (impl_->sounds.count(name)) continue;  // loaded once per launch
        impl_->sounds[name] = platform::audio().loadSound(soundFilePath(entry));
    }
}

void AudioManager::preloadMusic() {
    if (!platform::hasAudio()) return;
    for (const SoundFile& entry : musicStreams()) {
        std::string name(entry.name);
        if (impl_->music.count(name)) continue;
        impl_->music[name] = platform::audio().loadStream(soundFilePath(entry));
    }
    // Keep automatic channel choice off the music channel.
    platform::audio().reserveChannels(1);
}

void AudioManager::playSound(const std::string& name, const SoundOptions& options) {
    const platform::SoundHandle* sound = Impl::find(impl_->sounds, name);
    if (!sound || !platform::hasAudio()) return;
    platform::Audio& audio = platform::audio();
    // The caller's volume wins; otherwise a draw of, say, 85 becomes 0.85. When no channel is free
    // the sound is dropped.
    if (inRandomVolumeGroup(name)) {
        // These frequent sounds vary a little each time; they take any free channel and play
        // once, whatever else the caller asked for.
        double volume = options.volume ? *options.volume : platform::random(70, 100) / 100.0;
        int channel = audio.findFreeChannel();
        if (channel == 0) return;
        audio.setVolume(channel, volume);
        audio.play(*sound, {.channel = channel});
        return;
    }
    audio.play(*sound, {.channel = options.channel.value_or(0),
                        .loops = options.loops.value_or(0),
                        .fadeInMs = options.fadeIn.value_or(0)});
}

void AudioManager::playMusic(const std::string& name, const SoundOptions& options) {
    const platform::SoundHandle* stream = Impl::find(impl_->music, name);
    if (!stream || !platform::hasAudio()) return;
    platform::Audio& audio = platform::audio();
    int channel = options.channel.value_or(kMusicChannel);
    // The volume belongs to the channel, so it is set before the stream starts there. Without one,
    // this call leaves the channel's level alone.
    if (options.volume) audio.setVolume(channel, *options.volume);
    audio.play(*stream, {.channel = channel,
                         .loops = options.loops.value_or(kMusicLoops),
                         .fadeInMs = options.fadeIn.value_or(kMusicFadeInMs)});
}

void AudioManager::stopMusic() {
    if (platform::hasAudio()) platform::audio().stop(kMusicChannel);
}

// Handles are disposed before the maps are cleared, as the maps are where this class keeps them. A
// second call finds both maps empty and disposes nothing.
void AudioManager::unload() {
    if (platform::hasAudio()) {
        for (auto& [name, handle] : impl_->sounds) platform::audio().dispose(handle);
        for (auto& [name, handle] : impl_->music) platform::audio().dispose(handle);
    }
    impl_->sounds.clear();
    impl_->music.clear();
}

void AudioManager::reset() {
    impl_->sounds.clear();
    impl_->music.clear();
}

bool AudioManager::hasSound(const std::string& name) const {
    return Impl::find(impl_->sounds, name) != nullptr;
}

bool AudioManager::hasMusic(const std::string& name) const {
    return Impl::find(impl_->music, name) != nullptr;
}

}  // namespace game
