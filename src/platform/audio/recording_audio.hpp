#pragma once
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"

namespace platform {

// The headless backend: no device and no files. It keeps a log of the calls and models the
// channels, so that tests can script them: a sound that plays once frees its channel after its
// duration on the engine's clock (1000 ms unless set; a stream runs until stopped unless set),
// a looping one after each repeat, an endless one never; `setBusy` and `finish` force a channel.
// The log is bounded, so that a headless run of any length keeps its memory: it holds at least
// the newest kKeptCalls calls and fewer than twice as many; older ones are only counted.
class RecordingAudio : public Audio {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    static constexpr std::size_t kKeptCalls = 10'000;

    RecordingAudio() = default;
    ~RecordingAudio() override;

    // The kept calls, oldest first.
    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> callsOf(const std::string& op) const;
    // How many calls since the last clearCalls() are no longer kept.
    std::size_t droppedCalls() const { return dropped_; }
    void clearCalls() {
        calls_.clear();
        dropped_ = 0;
    }

    void setBusy(int channel, bool busy);
    void finish(int channel) { setBusy(channel, false); }
    void setDefaultDurationMs(double ms) { defaultMs_ = ms; }
    // How long one pass of a file lasts (kForever: until stopped).
    void setDuration(const std::string& path, double ms) { durations_[path] = ms; }
    // The game path of the sound a channel last started, or "" when it is free.
    std::string playingOn(int channel) const;

  protected:
    bool openSound(int id, SoundKind kind, const std::string& path) override;
    void startChannel(int id, SoundKind kind, int channel, const PlayOptions& o) override;
    void haltChannel(int channel) override;
    void applyVolume(int, double) override {}
    bool channelBusy(int channel) const override;
    void pauseDevice(bool paused) override;
    void release(int id, SoundKind kind) override;
    void note(const AudioCall& call) override;

  private:
    struct Channel {
        bool busy = false;
        double endsAt = kForever;
        std::string path;
    };
    double clock() const;
    std::vector<AudioCall> calls_;
    std::size_t dropped_ = 0;
    std::map<int, std::string> paths_;
    std::map<std::string, double> durations_;
    std::array<Channel, kChannelCount + 1> channels_;
    double defaultMs_ = 1000;
    double pausedAt_ = -1;
};

}  // namespace platform
