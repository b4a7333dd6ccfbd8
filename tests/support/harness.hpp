#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/app.hpp"
#include "platform/audio/recording_audio.hpp"
#include "platform/services/fake_ads.hpp"
#include "platform/services/url_opener.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

struct HarnessOptions {
    std::uint64_t seed = 1;
    // Scripted adverts (FakeAds) by default; false keeps the app's own provider ("none").
    bool fakeAds = true;
    // Empty: an empty temporary asset folder (every image a placeholder, every sound silent).
    std::string assetsDir;
    int windowWidth = 1152, windowHeight = 648;
};

// The whole app headless for a test: null video, recorded audio, a fixed seed, a temporary
// documents directory, scripted adverts and a recording URL opener. Every log line is captured.
class Harness {
  public:
    explicit Harness(HarnessOptions o = {});
    ~Harness();

    platform::App& app() { return *app_; }
    platform::Engine& engine() { return app_->engine(); }
    platform::Stage& stage() { return app_->engine().stage(); }
    platform::RecordingAudio& audio();
    platform::FakeAds& ads();
    platform::RecordingUrlOpener& urls();
    const std::filesystem::path& dataDir() const { return data_.path(); }
    const std::filesystem::path& assetsDir() const { return assets_.path(); }
    LogCapture& log() { return *log_; }

    void step(int frames = 1) { engine().stepFrames(frames); }
    void advanceMs(double ms) { engine().advanceMs(ms); }
    // Input is queued and dispatched at the start of the next frame, which these run.
    void touch(int id, platform::TouchPhase phase, double x, double y);
    void tap(double x, double y);
    void key(const std::string& name, platform::KeyPhase phase);
    void press(const std::string& name);  // down, a frame, up, a frame
    // A whole drag: began at (x0, y0), moved to (x1, y1) over `frames` frames, not ended.
    void drag(int id, double x0, double y0, double x1, double y1, int frames = 1);

    // A file of the documents directory, or nothing.
    std::optional<std::string> readDataFile(const std::string& name) const;

  private:
    TempDir data_{"gloam-data"};
    TempDir assets_{"gloam-assets"};
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<platform::App> app_;
    platform::FakeAds* fakeAds_ = nullptr;
};

}  // namespace testing_support
