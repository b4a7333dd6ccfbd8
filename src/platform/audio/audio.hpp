#pragma once
#include <array>
#include <string>
#include <unordered_map>

namespace platform {

// A loaded sound effect or music stream. Copyable; 0 is "nothing".
struct SoundHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundHandle&) const = default;
};

enum class SoundKind { Sound, Stream };

struct PlayOptions {
    int channel = 0;      // 0: a free channel that is not reserved
    int loops = 0;        // 0 plays once, n plays n more times, -1 forever
    double fadeInMs = 0;  // 0: start at full channel volume
};

// One call made on the audio layer, as the recording backend keeps it.
struct AudioCall {
    std::string op;  // "loadSound", "loadStream", "play", "stop", "setVolume", "reserveChannels",
                     // "pauseAll", "resumeAll", "dispose"
    std::string path;
    int channel = 0;  // play: the channel used (0 when nothing played)
    double volume = 0;
    int loops = 0;
    double fadeInMs = 0;
};

// The audio of the game. Channels are numbered from 1; channel 1 is the music channel, the only
// one streams play on, and sound effects never do. Channels 2 and up carry sound effects. Each
// channel keeps the volume last set on it (0..1, 1 at first). Automatic channel choice skips the
// reserved channels (channel 1 always).
//
// The channel book-keeping lives here once; a backend only starts, stops and queries the sounds.
class Audio {
  public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kEffectChannels = 32;
    static constexpr int kChannelCount = 1 + kEffectChannels;

    Audio();
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // A game path under the asset folder. A missing or undecodable file gives a silent handle
    // (logged once per path): it is valid, and playing it plays nothing.
    SoundHandle loadSound(const std::string& path);
    SoundHandle loadStream(const std::string& path);
    // Returns the channel used, or 0 when nothing plays (no free channel, a bad channel, a silent
    // or disposed handle). A named busy channel is taken over: what played there stops.
    int play(SoundHandle sound, const PlayOptions& options = {});
    // Stops one channel; 0 stops every channel, music included.
    void stop(int channel = 0);
    void setVolume(int channel, double volume);
    double getVolume(int channel) const;  // 0 for a channel that does not exist
    // Channels 1..n are kept out of automatic choice; n below 1 still reserves channel 1.
    void reserveChannels(int n);
    int reservedChannels() const { return reserved_; }
    // The lowest free channel above the reserved ones, or 0 when every one is busy.
    int findFreeChannel() const;
    bool isChannelActive(int channel) const;  // playing or paused
    void pauseAll();
    void resumeAll();
    bool isPaused() const { return paused_; }
    // Releases a sound or stream (stopping the channels it plays on); the handle goes dead.
    void dispose(SoundHandle sound);
    void disposeAll();
    bool isLoaded(SoundHandle sound) const { return loaded_.count(sound.id) != 0; }

    static bool isChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

  protected:
    // Backend primitives. `openSound` returns false when the file gives no sound (silent handle).
    virtual bool openSound(int id, SoundKind kind, const std::string& path) = 0;
    virtual void startChannel(int id, SoundKind kind, int channel, const PlayOptions& o) = 0;
    virtual void haltChannel(int channel) = 0;
    virtual void applyVolume(int channel, double volume) = 0;
    virtual bool channelBusy(int channel) const = 0;
    virtual void pauseDevice(bool paused) = 0;
    virtual void release(int id, SoundKind kind) = 0;
    // Every public call, for backends that keep a log.
    virtual void note(const AudioCall& /*call*/) {}

    // For backends applying the stored volumes after opening the device.
    const std::array<double, kChannelCount + 1>& volumes() const { return volumes_; }

  private:
    struct Loaded {
        SoundKind kind;
        std::string path;
        bool silent;
    };
    SoundHandle load(SoundKind kind, const std::string& path);
    int chooseChannel(const Loaded& s, int requested) const;
    int nextId_ = 1;
    int reserved_ = 1;
    bool paused_ = false;
    std::unordered_map<int, Loaded> loaded_;
    std::array<double, kChannelCount + 1> volumes_;  // index = channel; [0] unused
    std::array<int, kChannelCount + 1> playing_{};   // the handle each channel last started
};

// The audio backend of this run (installed by the app or a test). Throws when none is installed.
Audio& audio();
bool hasAudio();
// Installs `a` (not owned); nullptr uninstalls. Returns the previous one.
Audio* setAudio(Audio* a);

}  // namespace platform
