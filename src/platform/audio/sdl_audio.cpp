/*
 * Plays sounds through SDL_mixer, with effects loaded as chunks and music as streams, both kept
 * under the id the caller gives. openSound fills the two maps, startChannel looks the id up and
 * plays it, and release frees the entry. The constructor decides whether the mixer is open, and
 * the other calls depend on that flag: while it is false nothing is loaded, so the maps stay empty
 * and starting a channel does nothing.
 */
#include "platform/audio/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
constexpr int kMixerFrequency = 44100;
constexpr int kMixerChunkSize = 1024;

// Channel 2 becomes mixer channel 0, and 5 becomes 3. The music channel must be handled before
// coming here, as 1 would give -1, which SDL_mixer takes to mean all channels.
int mixerChannel(int channel) {
    return channel - 2;
}

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to the nearest step: 0.7 gives 89.6 and so 90.
int mixerVolume(double v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Opens the audio subsystem and the mixer on the current driver; false leaves both closed.
bool openDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kMixerFrequency, MIX_DEFAULT_FORMAT, 2, kMixerChunkSize) != 0) {
        why = Mix_GetError();
        // Balances the init above, so that a second attempt starts the subsystem afresh and can
        // pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

// Owns the mixer objects through raw pointers: dropping a map entry frees nothing, so release has
// to free the object first.
struct SdlAudio::Impl {
    bool open = false;
    int decoders = 0;
    std::unordered_map<int, Mix_Chunk*> chunks;
    std::unordered_map<int, Mix_Music*> streams;
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {
    std::string why;
    impl_->open = openDevice(why);
    if (!impl_->open) {
        logOnce("audio-fallback", "Audio device could not open (" + why +
                                      "); going on silently with the dummy driver");
        // The driver named in the environment outranks a normal hint, so override it.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // This attempt overwrites the first error text, so the message below gives the reason the
        // dummy driver failed.
        impl_->open = openDevice(why);
        if (!impl_->open)
            logOnce("audio-none", "No audio at all (" + why + "); every sound is silent");
    }
    if (!impl_->open) return;
    // MP3 and OGG where this build of the mixer has them; WAV always works.
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // The result holds the decoders that are available, so a partial success is normal: with only
    // the OGG bit set, just the MP3 line is logged.
    impl_->decoders = Mix_Init(wanted);
    if ((impl_->decoders & MIX_INIT_MP3) == 0) logOnce("audio-no-mp3", "Audio: no MP3 decoder");
    if ((impl_->decoders & MIX_INIT_OGG) == 0) logOnce("audio-no-ogg", "Audio: no OGG decoder");
    Mix_AllocateChannels(kEffectChannels);
    // Has to follow the allocation, because Mix_Volume has no effect on a mixer channel that does
    // not exist yet.
    for (int ch = 1; ch <= kChannelCount; ++ch) applyVolume(ch, volumes()[ch]);
}

SdlAudio::~SdlAudio() {
    // Called here because the base destructor could no longer reach this class's overrides, and
    // before Mix_CloseAudio because chunks and music must be freed while the mixer is open.
    disposeAll();
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    if (impl_->decoders) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::isOpen() const {
    return impl_->open;
}

std::string SdlAudio::driver() const {
    const char* d = impl_->open ? SDL_GetCurrentAudioDriver() : nullptr;
    return d ? d : "";
}

// True only when a mixer object was stored under the id. The file is looked up before the open
// check, so a missing file is logged even when there is no audio.
bool SdlAudio::openSound(int id, SoundKind kind, const std::string& path) {
    auto file = resolveAsset(path);
    if (!file) {
        // An unsafe path has been logged by the asset lookup already.
        if (isSafeAssetPath(path)) {
            logOnce("sound-missing:" + path, "Sound file missing, playing silence: " + path);
        }
        return false;
    }
    if (!impl_->open) return false;
    std::string name = file->string();
    if (kind == SoundKind::Sound) {
        Mix_Chunk* c = Mix_LoadWAV(name.c_str());
        if (c) {
            impl_->chunks[id] = c;
            return true;
        }
    } else {
        Mix_Music* m = Mix_LoadMUS(name.c_str());
        if (m) {
            impl_->streams[id] = m;
            return true;
        }
    }
    logOnce("sound-bad:" + path, "Sound file could not be decoded, playing silence: " + path +
                                     " (" + Mix_GetError() + ")");
    return false;
}

void SdlAudio::startChannel(int id, SoundKind kind, int channel, const PlayOptions& o) {
    // A fade that rounds to 0 ms takes the plain play call below.
    int fade = static_cast<int>(std::lround(o.fadeInMs));
    int result = 0;
    if (kind == SoundKind::Stream) {
        auto it = impl_->streams.find(id);
        if (it == impl_->streams.end()) return;
        // The mixer counts music passes, not repeats.
        int passes = o.loops < 0 ? -1 : o.loops + 1;
        // loops 0 gives 1 pass, 2 gives 3, and a negative value repeats for ever. The effect
        // branch hands loops over unchanged, since the mixer counts repeats there.
        result = fade > 0 ? Mix_FadeInMusic(it->second, passes, fade)
                          : Mix_PlayMusic(it->second, passes);
    } else {
        auto it = impl_->chunks.find(id);
        if (it == impl_->chunks.end()) return;
        int mc = mixerChannel(channel);
        result = fade > 0 ? Mix_FadeInChannel(mc, it->second, o.loops, fade)
                          : Mix_PlayChannel(mc, it->second, o.loops);
    }
    // Playing on a channel returns the channel's number, so a positive result is a success too.
    if (result < 0)
        logOnce("audio-play-failed", std::string("Audio: play failed: ") + Mix_GetError());
}

void SdlAudio::haltChannel(int channel) {
    if (!impl_->open) return;
    // Music needs its own call: through mixerChannel it would become -1 and halt every effect.
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(mixerChannel(channel));
    }
}

void SdlAudio::applyVolume(int channel, double volume) {
    if (!impl_->open) return;
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else {
        Mix_Volume(mixerChannel(channel), mixerVolume(volume));
    }
}

bool SdlAudio::channelBusy(int channel) const {
    if (!impl_->open) return false;
    // The mixer counts a paused sound as playing, so a channel stays busy through pauseDevice.
    if (channel == kMusicChannel) return Mix_PlayingMusic() != 0;
    return Mix_Playing(mixerChannel(channel)) != 0;
}

void SdlAudio::pauseDevice(bool paused) {
    if (!impl_->open) return;
    if (paused) {
        // -1 covers all the effect channels but not the music, which is paused separately.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

// An id without an entry is ignored, so a sound that failed to load, or was released before, can
// be passed.
void SdlAudio::release(int id, SoundKind kind) {
    if (kind == SoundKind::Stream) {
        if (auto it = impl_->streams.find(id); it != impl_->streams.end()) {
            Mix_FreeMusic(it->second);
            impl_->streams.erase(it);
        }
    } else if (auto it = impl_->chunks.find(id); it != impl_->chunks.end()) {
        Mix_FreeChunk(it->second);
        impl_->chunks.erase(it);
    }
}

}  // namespace platform
