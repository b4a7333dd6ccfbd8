/*
 * Builds a headless App on temporary folders and drives it frame by frame. Each input helper
 * queues an event and then steps the engine, so the event has been dispatched when the helper
 * returns. The accessors hand out the recording and scripted services for tests to inspect.
 */
#include "support/harness.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

Harness::Harness(HarnessOptions o) {
    // Capture begins before the App exists, so lines logged during its construction are kept.
    log_ = std::make_unique<LogCapture>();
    platform::AppOptions opts;
    opts.headless = true;
    opts.seed = o.seed;
    opts.dataDir = data_.path().string();
    opts.assetsDir = o.assetsDir.empty() ? assets_.path().string() : o.assetsDir;
    opts.ads = "none";
    app_ = std::make_unique<platform::App>(opts);
    app_->engine().stage().setWindowSize(o.windowWidth, o.windowHeight);
    if (o.fakeAds) {
        auto fake = std::make_unique<platform::FakeAds>();
        // The App takes ownership below; this raw pointer is good only while that provider lives.
        fakeAds_ = fake.get();
        app_->setAds(std::move(fake));
    }
}

Harness::~Harness() {
    // The App goes first, so what it logs while closing still reaches the capture.
    app_.reset();
    log_.reset();
}

platform::RecordingAudio& Harness::audio() {
    return dynamic_cast<platform::RecordingAudio&>(app_->audio());
}

platform::FakeAds& Harness::ads() {
    if (!fakeAds_) throw std::logic_error("this harness runs without scripted adverts");
    return *fakeAds_;
}

platform::RecordingUrlOpener& Harness::urls() {
    return dynamic_cast<platform::RecordingUrlOpener&>(app_->urls());
}

void Harness::touch(int id, platform::TouchPhase phase, double x, double y) {
    engine().input().injectTouch(id, phase, x, y);
    step();
}

void Harness::tap(double x, double y) {
    engine().input().injectTap(x, y);
    step();
}

void Harness::key(const std::string& name, platform::KeyPhase phase) {
    engine().input().injectKey(name, phase);
    step();
}

void Harness::press(const std::string& name) {
    key(name, platform::KeyPhase::Down);
    key(name, platform::KeyPhase::Up);
}

void Harness::drag(int id, double x0, double y0, double x1, double y1, int frames) {
    touch(id, platform::TouchPhase::Began, x0, y0);
    // With 4 frames from 0 to 100 the moves land on 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        double t = static_cast<double>(i) / frames;
        touch(id, platform::TouchPhase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
}

std::optional<std::string> Harness::readDataFile(const std::string& name) const {
    std::ifstream in(data_.path() / name, std::ios::binary);
    // A file that cannot be opened gives nullopt, an empty one an empty string.
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
