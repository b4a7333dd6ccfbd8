// A window that no one can see is refused: the video drivers that show nothing are SDL's
// fallbacks when there is no display, and a game running on one would run for ever unseen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/app/app.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

using namespace platform;

namespace {

// Sets an environment variable for the life of the object and puts the old value back after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(NoDisplay, AWindowOnADriverThatShowsNothingIsRefusedWithTheHeadlessHint) {
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        ScopedEnv env("SDL_VIDEODRIVER", driver);
        testing_support::TempDir dir;
        testing_support::LogCapture logs;
        AppOptions o;
        o.frames = 5;
        o.dataDir = (dir / "data").string();
        o.assetsDir = (dir / "assets").string();
        App app(o);
        ASSERT_FALSE(app.ok());
        EXPECT_EQ(app.run(), 1);
        EXPECT_EQ(app.engine().frameCount(), 0u);
        EXPECT_TRUE(logs.contains(std::string("No display could be opened (SDL_VIDEODRIVER=") +
                                  driver + " asks for a video driver that shows no window)"));
        EXPECT_TRUE(logs.contains("--headless"));
    }
}
