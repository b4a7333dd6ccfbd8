#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio.hpp"

namespace platform {

// Audio on SDL_mixer. Channel 1 is the mixer's music stream (its volume is the music volume);
// channels 2 and up are mixer channels 0 and up. When the audio device will not open, the
// backend falls back to SDL's dummy driver and goes on silently; when even that fails, every
// call is silent.
class SdlAudio : public Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;

    bool isOpen() const;
    // The SDL audio driver in use ("pulseaudio", "dummy", ...), empty when closed.
    std::string driver() const;

  protected:
    bool openSound(int id, SoundKind kind, const std::string& path) override;
    void startChannel(int id, SoundKind kind, int channel, const PlayOptions& o) override;
    void haltChannel(int channel) override;
    void applyVolume(int channel, double volume) override;
    bool channelBusy(int channel) const override;
    void pauseDevice(bool paused) override;
    void release(int id, SoundKind kind) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
