/*
 * Plays nothing, but logs the calls and works out from the engine's clock which channels would
 * still be sounding. startChannel stores an end time and channelBusy compares it with clock(), so
 * no update is needed when a sound runs out.
 */
#include "platform/audio/recording_audio.hpp"

#include <cmath>

#include "platform/core/engine.hpp"

namespace platform {

RecordingAudio::~RecordingAudio() {
    disposeAll();
}

std::vector<AudioCall> RecordingAudio::callsOf(const std::string& op) const {
    std::vector<AudioCall> out;
    for (auto& c : calls_) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

void RecordingAudio::note(const AudioCall& call) {
    // Dropping the older half at once keeps each call's share of the work constant.
    if (calls_.size() + 1 >= 2 * kKeptCalls) {
        // When the log would reach 2 * kKeptCalls entries, this leaves kKeptCalls - 1, and the new
        // call makes it kKeptCalls.
        const std::size_t drop = calls_.size() + 1 - kKeptCalls;
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    calls_.push_back(call);
}

double RecordingAudio::clock() const {
    // While paused, time stands still for the sounds.
    if (pausedAt_ >= 0) return pausedAt_;
    return Engine::hasCurrent() ? Engine::current().now() : 0;
}

void RecordingAudio::setBusy(int channel, bool busy) {
    if (!isChannel(channel)) return;
    channels_[channel].busy = busy;
    // A channel set busy by hand has no end time of its own and stays busy until it is halted or
    // started anew.
    channels_[channel].endsAt = kForever;
    if (!busy) channels_[channel].path.clear();
}

std::string RecordingAudio::playingOn(int channel) const {
    return channelBusy(channel) ? channels_[channel].path : std::string();
}

bool RecordingAudio::openSound(int id, SoundKind, const std::string& path) {
    paths_[id] = path;
    return true;
}

void RecordingAudio::startChannel(int id, SoundKind kind, int channel, const PlayOptions& o) {
    const std::string& path = paths_[id];
    double pass = kind == SoundKind::Stream ? kForever : defaultMs_;
    if (auto it = durations_.find(path); it != durations_.end()) pass = it->second;
    Channel& c = channels_[channel];
    c.busy = true;
    c.path = path;
    // A 500 ms sound with 2 loops started at 1000 makes three passes and ends at 2500.
    c.endsAt = o.loops < 0 ? kForever : clock() + pass * (o.loops + 1);
}

void RecordingAudio::haltChannel(int channel) {
    setBusy(channel, false);
}

bool RecordingAudio::channelBusy(int channel) const {
    if (!isChannel(channel)) return false;
    const Channel& c = channels_[channel];
    return c.busy && clock() < c.endsAt;
}

void RecordingAudio::pauseDevice(bool paused) {
    if (paused) {
        if (pausedAt_ < 0) pausedAt_ = clock();
        return;
    }
    if (pausedAt_ < 0) return;
    // Reads the engine directly, since clock() still gives the frozen time here. Paused at 1000
    // and resumed at 1600, a sound due to end at 1500 now ends at 2100.
    double stood = (Engine::hasCurrent() ? Engine::current().now() : 0) - pausedAt_;
    pausedAt_ = -1;
    for (auto& c : channels_) {
        if (c.busy && std::isfinite(c.endsAt)) c.endsAt += stood;
    }
}

void RecordingAudio::release(int id, SoundKind) {
    paths_.erase(id);
}

}  // namespace platform
