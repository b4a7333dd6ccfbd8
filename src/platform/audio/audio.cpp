/*
 * Keeps the books on loaded sounds, channels and volumes, and leaves the sounding itself to the
 * backend's virtual methods. A load yields an id, play looks it up, settles on a channel and
 * starts it, and dispose undoes both. `playing_` remembers the handle a channel last started and
 * is not cleared when a sound ends by itself, so channelBusy is what tells whether it still
 * sounds.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/current.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
constinit Current<Audio> g_audio{"no audio backend is installed"};

double clampVolume(double v) {
    if (!(v >= 0)) return 0;  // NaN too
    return std::min(v, 1.0);
}
}  // namespace

Audio& audio() {
    return g_audio.get();
}

bool hasAudio() {
    return g_audio.has();
}

Audio* setAudio(Audio* a) {
    return g_audio.set(a);
}

Audio::Audio() {
    volumes_.fill(1.0);
}

// Loaded sounds are not released here, because the derived backend is already destroyed and its
// overrides can no longer be called. A backend calls disposeAll in its own destructor, as
// RecordingAudio does.
Audio::~Audio() {
    g_audio.uninstall(this);
}

SoundHandle Audio::loadSound(const std::string& path) {
    return load(SoundKind::Sound, path);
}

SoundHandle Audio::loadStream(const std::string& path) {
    return load(SoundKind::Stream, path);
}

SoundHandle Audio::load(SoundKind kind, const std::string& path) {
    // Ids count up from 1 and are not handed out again, so 0 stays "nothing" and a disposed handle
    // does not come to mean a newer sound.
    int id = nextId_++;
    bool silent = !openSound(id, kind, path);
    loaded_[id] = {kind, path, silent};
    note({.op = kind == SoundKind::Sound ? "loadSound" : "loadStream", .path = path});
    return {id};
}

// Returns 0 when nothing may play. A stream asked onto channel 5 is moved to channel 1, while an
// effect asked onto channel 1 is refused. Reserved channels bind only the automatic choice: an
// effect may still name one.
int Audio::chooseChannel(const Loaded& s, int requested) const {
    if (s.kind == SoundKind::Stream) {
        if (requested != 0 && requested != kMusicChannel) {
            logOnce("audio-stream-channel:" + s.path,
                    "Streams play on the music channel only; channel " + std::to_string(requested) +
                        " ignored for " + s.path);
        }
        return kMusicChannel;
    }
    if (requested == 0) return findFreeChannel();
    if (requested == kMusicChannel) {
        logOnce("audio-effect-on-music:" + s.path,
                "Sound effects cannot play on the music channel: " + s.path);
        return 0;
    }
    if (!isChannel(requested)) {
        logOnce("audio-bad-channel:" + std::to_string(requested),
                "No audio channel " + std::to_string(requested));
        return 0;
    }
    return requested;
}

int Audio::play(SoundHandle sound, const PlayOptions& options) {
    // Holds the options as asked, before they are limited below; its channel stays 0 on the early
    // returns.
    AudioCall call{.op = "play", .loops = options.loops, .fadeInMs = options.fadeInMs};
    auto it = loaded_.find(sound.id);
    if (it == loaded_.end()) {
        note(call);
        return 0;
    }
    const Loaded& s = it->second;
    call.path = s.path;
    int ch = chooseChannel(s, options.channel);
    if (ch == 0 || s.silent) {
        note(call);
        return 0;
    }
    if (channelBusy(ch)) haltChannel(ch);
    // The backend gets -1 for any lower loop count, so -7 also plays forever.
    PlayOptions effective{.channel = ch,
                          .loops = std::max(options.loops, -1),
                          .fadeInMs = std::max(options.fadeInMs, 0.0)};
    startChannel(sound.id, s.kind, ch, effective);
    playing_[ch] = sound.id;
    call.channel = ch;
    call.volume = volumes_[ch];
    note(call);
    return ch;
}

void Audio::stop(int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannelCount; ++ch) {
            if (channelBusy(ch)) haltChannel(ch);
            playing_[ch] = 0;
        }
    } else if (isChannel(channel)) {
        if (channelBusy(channel)) haltChannel(channel);
        playing_[channel] = 0;
    } else {
        logOnce("audio-bad-channel:" + std::to_string(channel),
                "No audio channel " + std::to_string(channel));
    }
    note({.op = "stop", .channel = channel});
}

void Audio::setVolume(int channel, double volume) {
    if (!isChannel(channel)) {
        logOnce("audio-bad-channel:" + std::to_string(channel),
                "No audio channel " + std::to_string(channel));
        return;
    }
    volumes_[channel] = clampVolume(volume);
    applyVolume(channel, volumes_[channel]);
    note({.op = "setVolume", .channel = channel, .volume = volumes_[channel]});
}

double Audio::getVolume(int channel) const {
    return isChannel(channel) ? volumes_[channel] : 0;
}

void Audio::reserveChannels(int n) {
    // With n = 3 the automatic search starts at channel 4. With 33 or more everything is reserved
    // and findFreeChannel returns 0.
    reserved_ = std::clamp(n, 1, kChannelCount);
    note({.op = "reserveChannels", .channel = reserved_});
}

int Audio::findFreeChannel() const {
    for (int ch = reserved_ + 1; ch <= kChannelCount; ++ch) {
        if (!channelBusy(ch)) return ch;
    }
    return 0;
}

bool Audio::isChannelActive(int channel) const {
    return isChannel(channel) && channelBusy(channel);
}

void Audio::pauseAll() {
    paused_ = true;
    pauseDevice(true);
    note({.op = "pauseAll"});
}

void Audio::resumeAll() {
    paused_ = false;
    pauseDevice(false);
    note({.op = "resumeAll"});
}

void Audio::dispose(SoundHandle sound) {
    auto it = loaded_.find(sound.id);
    if (it == loaded_.end()) return;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        if (playing_[ch] != sound.id) continue;
        // Playing channels are halted before the release below, so the backend does not drop a
        // sound that is still in use.
        if (channelBusy(ch)) haltChannel(ch);
        playing_[ch] = 0;
    }
    if (!it->second.silent) release(sound.id, it->second.kind);
    // Copied because erasing the entry destroys the string that the note still needs.
    std::string path = it->second.path;
    loaded_.erase(it);
    note({.op = "dispose", .path = path});
}

void Audio::disposeAll() {
    // The ids are gathered first since dispose erases from the map being walked. Sorting them
    // makes the order of the calls independent of the map's own order.
    std::vector<int> ids;
    ids.reserve(loaded_.size());
    for (auto& [id, s] : loaded_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) dispose({id});
}

}  // namespace platform
