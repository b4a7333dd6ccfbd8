#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/input_script.hpp"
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
// Both run the scripted input (--input) by frame, write the screenshots asked for and stop after
// --frames frames when it is given. A window needs a display: SDL's drivers that show nothing
// (offscreen, dummy) are refused with a line that suggests --headless.
// While an App lives, its backends are the current ones (audio(), storage(), physics(), ...).
class App {
  public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False when the run cannot start: the input file is unreadable or malformed, or there is
    // no display for the window (the reason is logged). run() then returns exitCode().
    bool ok() const { return ok_; }
    int exitCode() const { return exitCode_; }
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

    // Runs for --frames frames, or (windowed, without --frames) until the window closes.
    // Returns the process exit code: 1 when a screenshot could not be written.
    int run();
    void requestQuit() { quit_ = true; }

    // Writes the current frame as PNG (false on failure): headless, the stage is drawn for it;
    // in a window, the frame the window shows.
    bool screenshot(const std::string& file);

  private:
    bool loadInputScript();
    // One frame of a run: its scripted input, the frame, the screenshots asked of it.
    void runFrame();
    bool framesDone() const { return options_.frames > 0 && framesRun_ >= options_.frames; }
    int finishRun();
    int runWindow();
    int runHeadless();
    void handleSdlEvents();
    bool setupWindow();
    void destroyScenes();
    Point windowToContent(double px, double py) const;

    AppOptions options_;
    bool ok_ = true;
    int exitCode_ = 0;
    std::vector<ScriptedEvent> script_;
    int framesRun_ = 0;
    int screenshotFailures_ = 0;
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

// The folder the running executable lies in (the current folder when SDL cannot tell).
std::filesystem::path executableDirectory();
// Where an installed game keeps its files, found from the executable's folder as the install
// lays them out (`<prefix>/share/gloamreach` for `<prefix>/bin/gloamreach`), so the prefix may
// be moved: the game data, and the asset folder beneath it.
std::filesystem::path installedShareDirectory();
// The asset folder when --assets names none: `assets/` beside the executable, else the installed
// one, else (neither there) `assets/` beside the executable all the same.
std::filesystem::path defaultAssetsDirectory();

// main(): parses the command line, builds the app, hands it to the game and runs it.
int runApp(int argc, char** argv, const std::function<void(App&)>& startGame);

}  // namespace platform
