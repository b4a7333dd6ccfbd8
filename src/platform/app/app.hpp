#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/options.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/storage.hpp"

struct SDL_Window;

namespace platform {

class Renderer;

// One run of the game: the engine and every backend, chosen by the options. A headless app has
// no window and no sound device (recorded audio, a recording URL opener) and renders only the
// frames it is asked to photograph; a windowed app opens an SDL window and the sound device.
// While an App lives, its backends are the current ones (audio(), storage(), physics(), ...).
class App {
  public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False when the window could not be opened (the reason is logged).
    bool ok() const { return ok_; }
    const AppOptions& options() const { return options_; }

    Engine& engine() { return *engine_; }
    PhysicsWorld& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    Storage& storage() { return *storage_; }
    Preferences& preferences() { return *preferences_; }
    AdService& ads() { return *ads_; }
    UrlOpener& urls() { return *urls_; }
    Renderer* renderer() { return renderer_.get(); }
    // Swaps the advertising provider (tests install a scripted one).
    void setAds(std::unique_ptr<AdService> ads);
    // The seed the random generator started from: --seed, or the clock in whole seconds.
    std::uint64_t seed() const { return seed_; }
    // Seeds the game's generator again by the same rule.
    void reseedRandom();

    // Keeps an object the game made at start-up (its context, its registries) for as long as the
    // app lives. Kept objects are let go after every scene has been destroyed and the stage
    // emptied, and before the engine and its backends go, the last kept first; so a scene's
    // clean-up may still use them, and they may still use the engine, audio, storage and physics.
    void keep(std::shared_ptr<void> object);

    // Runs until the window closes (windowed) or for --frames frames (headless). Returns the
    // process exit code.
    int run();
    void requestQuit() { quit_ = true; }

    // Headless: renders the current stage and writes it as PNG (false on failure).
    bool screenshot(const std::string& file);

  private:
    int runWindow();
    int runHeadless();
    void handleSdlEvents();
    void setupWindow();
    void destroyScenes();
    Point windowToContent(double px, double py) const;

    AppOptions options_;
    bool ok_ = true;
    bool quit_ = false;
    bool suspended_ = false;
    std::uint64_t seed_ = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::shared_ptr<void>> kept_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool mouseDown_ = false;
    std::map<long long, int> fingers_;
    int nextFinger_ = 1;
};

// main(): parses the command line, builds the app, hands it to the game and runs it.
int runApp(int argc, char** argv, const std::function<void(App&)>& startGame);

}  // namespace platform
