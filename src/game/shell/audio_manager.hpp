#pragma once
#include <memory>
#include <optional>
#include <string>

namespace game {

// Options of playSound / playMusic; each one left out takes the call's own default.
struct SoundOptions {
    std::optional<int> channel;
    std::optional<int> loops;
    std::optional<double> fadeIn;  // ms
    std::optional<double> volume;  // 0..1
};

// Every sound effect and music stream of the game, loaded once per launch and played by name.
// One lives in the game context (`ctx.sounds`).
class AudioManager {
  public:
    AudioManager();
    ~AudioManager();
    void preloadSounds();
    void preloadMusic();
    // An unknown name (or any name after unload) plays nothing.
    void playSound(const std::string& name, const SoundOptions& options = {});
    void playMusic(const std::string& name, const SoundOptions& options = {});
    void stopMusic();
    void unload();
    // Forgets every handle without releasing it: a new launch brings a new audio backend, and
    // handles of the old one mean nothing there.
    void reset();
    bool hasSound(const std::string& name) const;
    bool hasMusic(const std::string& name) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game
