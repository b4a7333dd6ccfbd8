/*
 * Builds the engine and backends of one run, drives its frames and takes everything down again.
 * runApp checks the command line, constructs an App, lets the game set itself up and calls run,
 * which picks the headless or the window loop. Both loops go through runFrame, so scripted input,
 * the engine step and screenshots keep one order with or without a window. The constructor makes
 * its backends the current ones, and the destructor withdraws them before they are freed. A failed
 * start is carried from the constructor to the caller in ok_ and exitCode_.
 */
#include "platform/app/app.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/state_hash.hpp"
#include "platform/audio/recording_audio.hpp"
#include "platform/audio/sdl_audio.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/asset_queries.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/ad_factory.hpp"

namespace platform {
namespace {

// SDL's video drivers that open no window anyone can see. SDL falls back to "offscreen" when no
// display answers; "dummy" is only ever asked for.
bool showsNothing(const char* driver) {
    // SDL gives a null driver name when no video driver is running; it becomes the empty name,
    // which counts as showing nothing.
    const std::string name = driver ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

// A variable set to the empty string counts as unset, just like the null getenv gives for a
// missing one.
bool isSet(const char* value) {
    return value && *value;
}

// Why no display could be opened, in the terms a person can mend: the display variables as they
// stand, or the driver they asked SDL for. The driver SDL falls back to when no display answers
// ("offscreen") is no cause of its own and is not named.
std::string displayProblem() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!isSet(x11) && !isSet(wayland)) return "DISPLAY is not set";
    std::string named;
    if (isSet(x11)) named = std::string("DISPLAY=") + x11;
    // With both set the text reads "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; the comma appears only
    // when the X11 part came first.
    if (isSet(wayland))
        named += (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return named + ", but no display server answers there";
}

void logNoDisplay(const std::string& why) {
    log("No display could be opened (", why,
        ").\nRun without a window instead, for example:\n"
        "  gloamreach --headless --frames 600 --screenshot-at 300:shot.png");
}

std::string keyName(SDL_Keycode sym) {
    // Escape and the back key share one name, so code that listens for "back" hears either.
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(sym);
    // SDL's "Left Shift" becomes "left shift". The parameter is an unsigned char because
    // std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

std::filesystem::path executableDirectory() {
    // SDL allocates this string for the caller, so it is copied into the path before SDL_free.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        return p;
    }
    return ".";
}

std::filesystem::path installedShareDirectory() {
    // Folds any ".." steps by text alone, so the folder need not exist.
    return (executableDirectory() / GLOAM_SHARE_FROM_BIN).lexically_normal();
}

std::filesystem::path defaultAssetsDirectory() {
    const std::filesystem::path beside = executableDirectory() / "assets";
    const std::filesystem::path installed = installedShareDirectory() / "assets";
    // The error_code overloads give false on failure instead of throwing, so a folder that cannot
    // be examined counts as absent.
    std::error_code ec;
    if (!std::filesystem::is_directory(beside, ec) &&
        std::filesystem::is_directory(installed, ec)) {
        return installed;
    }
    return beside;
}

// The engine must exist before its random generator is seeded and before the physics world is
// built on it. A failed start does not cut the constructor short: the recording backends are put
// in place, and the destructor can take its usual course.
App::App(AppOptions options) : options_(std::move(options)) {
    setAssetRoot(options_.assetsDir.empty() ? defaultAssetsDirectory()
                                            : std::filesystem::path(options_.assetsDir));
    engine_ = std::make_unique<Engine>();
    reseedRandom();
    physics_ = std::make_unique<PhysicsWorld>(*engine_);

    // The script first: a mistaken one stops the run before a window opens.
    if (!options_.inputFile.empty() && !loadInputScript()) {
        ok_ = false;
        // The same code runApp returns for a bad option; a window that cannot be opened gives 1.
        exitCode_ = 2;
    }
    // ok_ has to be tested before setupWindow is called, because that method overwrites ok_ and
    // exitCode_: a window that opened would turn a run with a bad script good again.
    if (!options_.headless && ok_ && setupWindow()) {
        audio_ = std::make_unique<SdlAudio>();
        urls_ = std::make_unique<SystemUrlOpener>();
    } else {
        audio_ = std::make_unique<RecordingAudio>();
        urls_ = std::make_unique<RecordingUrlOpener>();
    }
    setAudio(audio_.get());
    setUrlOpener(urls_.get());

    storage_ = std::make_unique<Storage>(options_.dataDir.empty()
                                             ? Storage::defaultDirectory()
                                             : std::filesystem::path(options_.dataDir));
    setStorage(storage_.get());
    // Preferences are built on the storage, so storage_ comes first here and goes last in the
    // destructor.
    preferences_ = std::make_unique<Preferences>(*storage_);
    setPreferences(preferences_.get());
    ads_ = makeAdService(options_.ads);
    setAdService(ads_.get());
    installAssetQueries();
}

App::~App() {
    // Scenes and their objects go first: their clean-up may still play sounds, touch bodies or
    // use what the game kept. Then the kept objects, the last first, while every backend is up.
    destroyScenes();
    engine_->stage().root().removeAll();
    while (!kept_.empty()) {
        // Taken off the list before it is destroyed, so kept_ is in order if the destructor calls
        // keep; an object added then is met on the loop's next pass.
        auto last = std::move(kept_.back());
        kept_.pop_back();
        last.reset();  // its destructor may still keep or let go of something else
    }
    // The engine holds a plain pointer to the renderer as its hook and must drop it before the
    // renderer is freed.
    engine_->setRenderHook(nullptr);
    renderer_.reset();
    // Another service may have been made the current one since; it is withdrawn only when it is
    // the one owned here.
    if (hasAdService() && &adService() == ads_.get()) setAdService(nullptr);
    ads_.reset();
    setPreferences(nullptr);
    preferences_.reset();
    setStorage(nullptr);
    storage_.reset();
    setUrlOpener(nullptr);
    urls_.reset();
    setAudio(nullptr);
    audio_.reset();
    // Physics goes before the engine it was built on, just as the renderer went before the window
    // it draws to.
    physics_.reset();
    engine_.reset();
    if (window_) SDL_DestroyWindow(window_);
    // videoStarted_ is also set when the driver was refused afterwards, so that path shuts the
    // video system down too.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void App::keep(std::shared_ptr<void> object) {
    if (object) kept_.push_back(std::move(object));
}

// Every scene that still has an object, as a scene change would destroy it: its destroy(), then
// its view. A live scene's view sits in the scene layer under the name the scene manager gave it.
void App::destroyScenes() {
    SceneManager& scenes = engine_->scenes();
    const std::string prefix = "scene:";
    // A destroy() that shows another scene is followed up, a few rounds at most.
    constexpr int kRounds = 8;
    bool again = true;
    for (int round = 0; again && round < kRounds; ++round) {
        again = false;
        // Names are copied out first, since removing a scene may change the list of children being
        // walked.
        std::vector<std::string> names;
        for (const ObjPtr& view : engine_->stage().sceneLayer().children()) {
            // Searching backwards from position 0 is a test for the prefix: "scene:menu" passes
            // and yields "menu".
            if (view->debugName.rfind(prefix, 0) == 0) {
                names.push_back(view->debugName.substr(prefix.size()));
            }
        }
        // The manager's current and previous scenes are added by name in case no view in the layer
        // led to them. A scene listed twice is skipped the second time, once find no longer knows
        // it.
        names.push_back(scenes.currentName());
        names.push_back(scenes.previousName());
        for (const std::string& name : names) {
            if (name.empty() || !scenes.find(name)) continue;
            scenes.removeScene(name);
            again = true;
        }
    }
    // again is still true here only when the last of the eight rounds also removed a scene.
    if (again) log("Scenes were still being made while the app closed; the rest go unannounced");
}

void App::setAds(std::unique_ptr<AdService> ads) {
    // The new service becomes current before the assignment frees the old one, so the current
    // pointer is not left on a freed object. It is also read before the move empties ads.
    setAdService(ads.get());
    ads_ = std::move(ads);
}

void App::reseedRandom() {
    // A seed of 0 counts as given, since the test is for presence and not for value. Without one,
    // two runs begun within the same second start from the same seed.
    seed_ = options_.seed ? *options_.seed : static_cast<std::uint64_t>(std::time(nullptr));
    engine_->random().seed(seed_);
}

bool App::loadInputScript() {
    std::string err;
    std::optional<std::string> text = readInputScriptFile(options_.inputFile, err);
    if (!text) {
        log(err);
        return false;
    }
    // With --frames 600 a line for frame 601 is refused; with no frame limit the bound is
    // kMaxScriptFrame.
    auto parsed =
        parseInputScript(*text, err, options_.frames > 0 ? options_.frames : kMaxScriptFrame);
    if (!parsed) {
        log("Input file ", options_.inputFile, ": ", err);
        return false;
    }
    script_ = std::move(*parsed);
    return true;
}

bool App::setupWindow() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Failure is assumed from here on, so each early return leaves a run that cannot start; only
    // the end of the method turns it into success.
    ok_ = false;
    exitCode_ = 1;
    const char* askedDriver = std::getenv("SDL_VIDEODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logNoDisplay(displayProblem() + "; the video system said: " + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); showsNothing(driver)) {
        // A driver that shows nothing was either asked for through SDL_VIDEODRIVER or is SDL's own
        // fallback, and the message differs. isSet is needed first because showsNothing is also
        // true for an unset variable.
        logNoDisplay(isSet(askedDriver) && showsNothing(askedDriver)
                         ? std::string("SDL_VIDEODRIVER=") + askedDriver +
                               " asks for a video driver that shows no window"
                         : displayProblem());
        return false;
    }
    const int w = 1152, h = 648;
    window_ = SDL_CreateWindow("Gloamreach", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        logNoDisplay(std::string("no window could be opened: ") + SDL_GetError());
        return false;
    }
    int ww = w, wh = h;
    // The window system may grant another size than the one asked for, so the stage is given the
    // size the window really has.
    SDL_GetWindowSize(window_, &ww, &wh);
    engine_->stage().setWindowSize(ww, wh);
    render::RendererChoice choice = render::RendererChoice::automatic;
    render::parseRendererChoice(options_.renderer, choice);  // checked with the options
    renderer_ = Renderer::forWindow(window_, choice);
    if (!renderer_) return false;
    engine_->setRenderHook(renderer_.get());
    ok_ = true;
    exitCode_ = 0;
    return true;
}

Point App::windowToContent(double px, double py) const {
    // The letterbox origin is the content point at the window's top left corner. With scale 2 and
    // originX -40, window x 100 becomes -40 + 50 = 10.
    const Letterbox& b = engine_->stage().letterbox();
    return {b.originX + px / b.scale, b.originY + py / b.scale};
}

bool App::screenshot(const std::string& file) {
    // Headless, the first screenshot makes the renderer and later ones reuse it.
    if (!renderer_) renderer_ = Renderer::headless();
    if (!renderer_) return false;
    // A window's renderer has drawn the frame at its end; a headless one draws when asked.
    if (!window_) renderer_->render(engine_->stage());
    return renderer_->savePng(file);
}

int App::run() {
    if (!ok_) return exitCode_;
    return options_.headless ? runHeadless() : runWindow();
}

void App::runFrame() {
    // The counter is raised first, so frames count from 1 as in the script. Input goes in before
    // the step so that this frame sees it, and pictures are taken after, when the frame's result
    // stands.
    const int frame = ++framesRun_;
    injectScripted(engine_->input(), script_, frame);
    engine_->step();
    for (const ScreenshotRequest& shot : options_.screenshots) {
        // Several requests may name the same frame, so the loop goes on after a match.
        if (shot.frame != frame) continue;
        if (screenshot(shot.file)) {
            log("Screenshot of frame ", frame, " written to ", shot.file);
        } else {
            // A failed picture does not stop the run; finishRun turns the count into exit code 1.
            ++screenshotFailures_;
        }
    }
}

int App::finishRun() {
    // Sent while scenes and backends are still alive, since the teardown waits for the destructor.
    engine_->events().dispatchSystem("applicationExit");
    return screenshotFailures_ ? 1 : 0;
}

// No clock is involved: frames follow one another as fast as they can be computed. Without a frame
// limit only requestQuit ends the loop.
int App::runHeadless() {
    while (!framesDone() && !quit_) runFrame();
    // The hash is taken before finishRun, because listeners to applicationExit may still change
    // the state.
    if (options_.printStateHash) {
        std::cout << "state hash: " << formatStateHash(stateHash(*engine_, physics_.get()))
                  << std::endl;
    }
    return finishRun();
}

void App::handleSdlEvents() {
    SDL_Event e;
    Input& in = engine_->input();
    // The left mouse button is touch 0; touches SDL also reports as mouse events come as fingers.
    auto mouseTouch = [&](TouchPhase phase, int x, int y) {
        Point p = windowToContent(x, y);
        in.injectTouch(0, phase, p.x, p.y);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = true;
                mouseTouch(TouchPhase::Began, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                // A move without the button held is hovering, not a touch.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                mouseTouch(TouchPhase::Moved, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is dropped, so no touch ends that never
                // began.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                mouseTouch(TouchPhase::Ended, e.button.x, e.button.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                long long key = static_cast<long long>(e.tfinger.fingerId);
                // Each press gets a fresh small id, counting from 1 so that it stays apart from
                // the mouse's 0. Ids are not reused: a finger lifted and put down again goes from
                // 1 to 2.
                if (e.type == SDL_FINGERDOWN) fingers_[key] = nextFinger_++;
                auto it = fingers_.find(key);
                if (it == fingers_.end()) break;
                // SDL gives finger positions as fractions of the window: at a width of 1152, 0.5
                // is pixel 576, which windowToContent can take.
                const Letterbox& b = engine_->stage().letterbox();
                Point p =
                    windowToContent(e.tfinger.x * b.windowWidth, e.tfinger.y * b.windowHeight);
                TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
                in.injectTouch(it->second, ph, p.x, p.y);
                // Erased last, as the touch id was still read through this iterator.
                if (e.type == SDL_FINGERUP) fingers_.erase(it);
                break;
            }
            case SDL_KEYDOWN:
                // A held key sends repeated down events; passing on just the first keeps one Down
                // for one Up.
                if (!e.key.repeat) in.injectKey(keyName(e.key.keysym.sym), KeyPhase::Down);
                break;
            case SDL_KEYUP:
                in.injectKey(keyName(e.key.keysym.sym), KeyPhase::Up);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine_->stage().setWindowSize(e.window.data1, e.window.data2);
                    if (renderer_) renderer_->onWindowResized(e.window.data1, e.window.data2);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !suspended_) {
                    // The flag pairs the two messages: minimising twice suspends once, and the
                    // SHOWN event of a window just opened resumes nothing.
                    suspended_ = true;
                    engine_->events().dispatchSystem("applicationSuspend");
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                            e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           suspended_) {
                    suspended_ = false;
                    engine_->events().dispatchSystem("applicationResume");
                }
                break;
            default:
                break;
        }
    }
}

int App::runWindow() {
    const double frameMs = Engine::kFrameMs;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!quit_ && !framesDone()) {
        handleSdlEvents();
        Uint64 now = SDL_GetPerformanceCounter();
        // Turns counter ticks into milliseconds: 48000 ticks at 24 million a second are 2 ms.
        pending += (now - last) * 1000.0 / freq;
        last = now;
        if (suspended_) {
            pending = 0;  // a suspended game does not run frames
            // Events are still polled about fifty times a second, so a restored or closed window
            // is noticed.
            SDL_Delay(20);
            continue;
        }
        int steps = 0;
        // Catches up in whole frames: if a frame took 16 ms, 40 ms pending would run two and carry
        // 8 over. Quit and the frame limit are tested each time, since any frame may end the run.
        while (pending >= frameMs && steps < 4 && !quit_ && !framesDone()) {
            runFrame();  // renders at the end of each frame
            pending -= frameMs;
            ++steps;
        }
        if (steps == 4) pending = 0;  // too slow: drop the backlog rather than spiral
        if (pending < frameMs) SDL_Delay(1);
    }
    return finishRun();
}

int runApp(int argc, char** argv, const std::function<void(App&)>& startGame) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string err;
    auto opts = parseOptions(args, err);
    if (!opts) {
        std::cerr << "gloamreach: " << err << "\n" << usageText();
        return 2;
    }
    if (opts->help) {
        std::cout << usageText();
        return 0;
    }
    // Help was answered above, so it works even with a bad renderer variable or path. Both checks
    // come before the App, so a mistake here builds nothing.
    if (!applyRendererEnvironment(*opts, std::getenv("GLOAMREACH_RENDERER"), err) ||
        !checkOptionPaths(*opts, err)) {
        std::cerr << "gloamreach: " << err << "\n";
        return 2;
    }
    int code = 0;
    {
        // The enclosing block destroys the app before SDL_Quit, because its destructor still calls
        // SDL to close the window.
        App app(*opts);
        if (app.ok() && startGame) startGame(app);
        code = app.ok() ? app.run() : app.exitCode();
    }
    // Every part of SDL the run started (the video system may have started D-Bus on the way)
    // is shut down before the process ends.
    SDL_Quit();
    return code;
}

}  // namespace platform
