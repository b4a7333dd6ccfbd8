/*
 * Checks the order in which an app tears down: scenes first, then the objects handed to `keep`,
 * the last kept going first, with the engine, audio, storage and physics still up. Kept objects
 * and scenes write a line into one shared `Events` list as they end, and the tests read that list
 * once the inner block has destroyed the app. The list is therefore declared outside that block,
 * since the destructors still write to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/audio/audio.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/storage/storage.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

using namespace platform;

namespace {

using Events = std::vector<std::string>;

// Something the game keeps for the whole run; its end notes what was still there.
struct Keepsake {
    Keepsake(Events& e, std::string n) : events(e), name(std::move(n)) {}
    Events& events;
    std::string name;
    ~Keepsake() {
        // The stage may be asked for only while the engine exists, so the scene count below is
        // guarded by this flag. With the backends gone the note ends in "a scene left" without a
        // look at the stage.
        const bool backends =
            Engine::hasCurrent() && hasAudio() && hasStorage() && PhysicsWorld::hasCurrent();
        const bool scenesGone = backends && engine().stage().sceneLayer().numChildren() == 0;
        events.push_back(name + " let go" + (backends ? ", backends up" : ", backends gone") +
                         (scenesGone ? ", no scene left" : ", a scene left"));
    }
};

// A scene whose clean-up uses a kept object, as the game's scenes use its context.
class NotingScene : public Scene {
  public:
    // The scene holds the kept object weakly, so it does not prolong its life, and a context
    // released too early shows as "alone" in the notes.
    NotingScene(Events& events, std::weak_ptr<Keepsake> kept) : events_(events), kept_(kept) {}
    ~NotingScene() override { events_.push_back(name_ + " gone"); }
    void create(const SceneParams&) override {
        // Copied into a member so that the destructor can still name the scene.
        name_ = sceneName();
        newRect(view(), 10, 10, 4, 4);
    }
    void destroy() override {
        auto kept = kept_.lock();
        events_.push_back(name_ + " destroyed" + (kept ? " using " + kept->name : " alone"));
    }

  private:
    Events& events_;
    std::weak_ptr<Keepsake> kept_;
    std::string name_;
};

AppOptions headless(const testing_support::TempDir& dir) {
    AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = (dir / "data").string();
    o.assetsDir = (dir / "assets").string();
    return o;
}

}  // namespace

TEST(AppLifetime, KeptObjectsGoAfterEverySceneAndTheLastKeptFirstWhileTheBackendsAreUp) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    Events events;
    {
        App app(headless(dir));
        auto context = std::make_shared<Keepsake>(events, "context");
        std::weak_ptr<Keepsake> contextRef = context;
        // Moved in, so the app is the only owner and `contextRef` merely observes.
        app.keep(std::move(context));
        app.keep(std::make_shared<Keepsake>(events, "registry"));
        app.keep(std::make_shared<Keepsake>(events, "cache"));
        for (const char* name : {"title", "map"}) {
            app.engine().scenes().registerScene(name, [&events, contextRef] {
                return std::make_unique<NotingScene>(events, contextRef);
            });
        }
        // The title stays made but hidden under the map, as a scene does that keeps its view.
        app.engine().scenes().gotoScene("title");
        app.engine().scenes().gotoScene("map");
        app.engine().step();
        EXPECT_TRUE(events.empty());
    }
    // Two scenes with two notes each, plus three kept objects, make seven.
    ASSERT_EQ(events.size(), 7u) << ::testing::PrintToString(events);
    Events scenes(events.begin(), events.begin() + 4);
    // Sorted because the order among the scenes' own notes is not part of the check, only that all
    // four come before any kept object's.
    std::sort(scenes.begin(), scenes.end());
    EXPECT_EQ(scenes, (Events{"map destroyed using context", "map gone",
                              "title destroyed using context", "title gone"}));
    EXPECT_EQ(Events(events.begin() + 4, events.end()),
              (Events{"cache let go, backends up, no scene left",
                      "registry let go, backends up, no scene left",
                      "context let go, backends up, no scene left"}));
}

TEST(AppLifetime, AnObjectKeptOnlyByTheAppLivesUntilTheAppGoes) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    Events events;
    std::weak_ptr<Keepsake> ref;
    {
        App app(headless(dir));
        auto kept = std::make_shared<Keepsake>(events, "context");
        ref = kept;
        app.keep(std::move(kept));
        EXPECT_EQ(app.run(), 0);
        // The local pointer was moved from, so only the app can be keeping the object alive after
        // the run.
        EXPECT_FALSE(ref.expired());
    }
    EXPECT_TRUE(ref.expired());
    EXPECT_EQ(events, (Events{"context let go, backends up, no scene left"}));
}
