/*
 * Drives the logo scene and the loading scene frame by frame through the shell harness and checks
 * what each shows, when it leaves and which scene it hands over to. The destinations are replaced
 * by a recording scene, which writes its visits, its mode and the clock into a record owned by the
 * fixture. Tests then compare those times with each other or with the moment the pass began. Each
 * fixture registers the destinations before any transition can ask for them.
 */
#include "game/shell/loading_scene.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/scenes.hpp"
#include "game/shell/sound_names.hpp"
#include "game/shell/start_up.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "shell_harness.hpp"

namespace {

using platform::Scene;
using platform::SceneParams;
using platform::ScenePhase;

// The first object under `root` with that debug name, or nothing.
std::shared_ptr<platform::DisplayObject> findNamed(platform::DisplayObject& root,
                                                   const std::string& name) {
    // The root is tested before its children, so the search is depth first in child order. Objects
    // that are not groups end the descent.
    if (root.debugName == name) return root.shared_from_this();
    if (auto* g = dynamic_cast<platform::Group*>(&root)) {
        for (int i = 0; i < g->numChildren(); ++i) {
            if (auto hit = findNamed(*g->child(i), name)) return hit;
        }
    }
    return nullptr;
}

// Records when a scene was asked for, with what, and when it was fully shown.
struct Arrival {
    int visits = 0;
    // Also the fallback when the scene gets no "mode" parameter, so -1 after a visit means that
    // the slot was not passed on.
    int mode = -1;
    // Negative until the event happens.
    double askedAt = -1, shownAt = -1;
};

// Holds the record by reference, so the results stay readable after the scene itself has been
// removed.
class ArrivalScene : public Scene {
  public:
    explicit ArrivalScene(Arrival& a) : a_(a) {}
    void create(const SceneParams& p) override {
        ++a_.visits;
        a_.mode = p.getInt("mode", -1);
        a_.askedAt = platform::engine().now();
    }
    void show(ScenePhase phase, const SceneParams&) override {
        // The Did phase marks the end of the transition, so shownAt minus askedAt measures how
        // long the change of scene took.
        if (phase == ScenePhase::Did) a_.shownAt = platform::engine().now();
    }

  private:
    Arrival& a_;
};

class LogoScene : public shell_test::ShellTest {
  protected:
    LogoScene() {
        startGame();
        // Registered before the test calls registerLogoScene, because that call starts the logo at
        // once and the logo later goes to this name.
        h.engine().scenes().registerScene("opening",
                                          [this] { return std::make_unique<ArrivalScene>(title); });
    }
    std::shared_ptr<platform::DisplayObject> logo() {
        return findNamed(h.stage().sceneLayer(), "logo");
    }
    // Runs every frame whose time is at most `ms`.
    void runUntil(double ms) {
        while (h.engine().now() + platform::Engine::kFrameMs <= ms) h.step();
    }
    Arrival title;
};

TEST_F(LogoScene, FillsTheRegistryThenShowsTheLogoAndLeavesAfterTwoSeconds) {
    app().loseCount = 4;
    game::registerLogoScene(ctx());  // the module's load counts deaths from zero
    EXPECT_EQ(app().loseCount, 0);

    // The start-up went to "logo" at once: its create has filled the registry.
    EXPECT_EQ(h.engine().scenes().currentName(), "logo");
    for (const auto& e : game::soundEffects()) {
        EXPECT_TRUE(sounds().hasSound(std::string(e.name))) << e.name;
    }
    for (const auto& m : game::musicStreams()) {
        EXPECT_TRUE(sounds().hasMusic(std::string(m.name))) << m.name;
    }
    EXPECT_EQ(h.audio().reservedChannels(), 1);

    // The limit is a reading of the engine clock, not a duration. The pair 190 and 201 brackets
    // the logo's appearance: absent at the first, present at the second.
    runUntil(190);
    EXPECT_EQ(logo(), nullptr);
    runUntil(201);
    // This shared pointer keeps the sprite alive past its scene, so that isRemoved can still be
    // asked at the end.
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(logo());
    ASSERT_NE(sprite, nullptr);
    EXPECT_DOUBLE_EQ(sprite->x, 192);
    EXPECT_DOUBLE_EQ(sprite->y, 68);
    EXPECT_EQ(sprite->sequence(), "logo");
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(sprite->numFrames(), 10);
    EXPECT_EQ(sprite->sheet().path(), "Background/ostrevane-Sheet.png");

    h.advanceMs(1000);
    EXPECT_EQ(sprite->frame(), 10);  // played once, resting on the last frame
    EXPECT_FALSE(sprite->isPlaying());

    runUntil(1990);
    EXPECT_EQ(title.visits, 0);
    EXPECT_EQ(h.engine().scenes().currentName(), "logo");

    runUntil(2010);
    EXPECT_EQ(title.visits, 1);
    EXPECT_GE(title.askedAt, 2000);
    h.advanceMs(400);
    EXPECT_EQ(h.engine().scenes().currentName(), "opening");
    // Events land on frame boundaries, so the 300 ms transition may be off by one frame; the tiny
    // extra absorbs floating-point rounding.
    EXPECT_NEAR(title.shownAt - title.askedAt, 300, platform::Engine::kFrameMs + 1e-6);
    EXPECT_EQ(h.engine().scenes().find("logo"), nullptr);
    EXPECT_TRUE(sprite->isRemoved());
}

class LoadingScene : public shell_test::ShellTest {
  protected:
    LoadingScene() {
        game::registerLoadingScene(ctx());
        auto& scenes = h.engine().scenes();
        scenes.registerScene("map", [this] { return std::make_unique<ArrivalScene>(map); });
        scenes.registerScene("previous", [] { return std::make_unique<Scene>(); });
        // Gives the loading scene a scene to fade away from, as it has in play.
        scenes.gotoScene("previous");
        app().lastSaveOk = true;
    }
    // Comes to the loading scene as a screen exit does (its save went well unless a test says
    // otherwise), and waits until the world is back.
    void passThrough(int slot) {
        platform::GotoOptions go{.effect = "fade", .time = 100};
        go.params.set("mode", slot);
        passStart = h.engine().now();
        h.engine().scenes().gotoScene("loading", go);
        // Just past the 100 ms fade, so the loading scene's texts exist. They are kept by pointer
        // and can be read after the scene is gone.
        h.advanceMs(110);
        centre = text("loadingText");
        corner = text("saveText");
        // Copied now because the same text object changes later, for instance from "Game . . ." to
        // "Game Saved".
        cornerAtStart = corner ? corner->text() : "";
        // Long enough for the slowest pass: 100 ms in, 300 ms waiting and 500 ms back make 900,
        // and the clock is then about 1110 ms past the start.
        h.advanceMs(1000);
    }
    std::shared_ptr<platform::Text> text(const std::string& name) {
        return std::dynamic_pointer_cast<platform::Text>(findNamed(h.stage().sceneLayer(), name));
    }
    Arrival map;
    std::shared_ptr<platform::Text> centre, corner;
    std::string cornerAtStart;
    double passStart = 0;
};

TEST_F(LoadingScene, EachPassReturnsToTheWorldByItsOwnRule) {
    struct Case {
        const char* what;
        bool resting, underground, advertLoaded;
        const char* centreText;
        std::vector<std::string> adCalls;
        double fadeMs;
    };
    // Resting alone decides the centre text. Resting or being underground gives the slow fade and
    // no advert call; a plain exit shows a loaded advert, or asks for one to be loaded.
    const Case cases[] = {
        {"rest", true, false, true, "Z z z z z z . . .", {}, 500},
        {"underground", false, true, true, "Loading...", {}, 500},
        {"rest underground", true, true, true, "Z z z z z z . . .", {}, 500},
        {"exit, advert ready", false, false, true, "Loading...", {"show interstitial"}, 200},
        {"exit, no advert", false, false, false, "Loading...", {"load interstitial"}, 200},
    };
    int slot = 0;
    for (const Case& c : cases) {
        // Cycles through 1, 2, 3, 1, 2 over the five cases, so a slot number left over from the
        // previous pass would be noticed.
        slot = slot % 3 + 1;
        app().resting = c.resting;
        app().isUnderGround = c.underground;
        h.ads().setLoaded("interstitial", c.advertLoaded);
        h.ads().clearCalls();
        // Reset in place, since the registered scene factory refers to this very object.
        map = {};
        passThrough(slot);

        ASSERT_NE(centre, nullptr) << c.what;
        EXPECT_EQ(centre->text(), c.centreText) << c.what;
        EXPECT_DOUBLE_EQ(centre->fontSize(), 20) << c.what;
        // The centre is half of the 384 by 216 area from which the corner text's position is
        // measured in the next test.
        EXPECT_DOUBLE_EQ(centre->x, 192) << c.what;
        EXPECT_DOUBLE_EQ(centre->y, 108) << c.what;
        EXPECT_EQ(cornerAtStart, "Game . . .") << c.what;
        EXPECT_EQ(h.ads().calls(), c.adCalls) << c.what;
        EXPECT_EQ(map.visits, 1) << c.what;
        EXPECT_EQ(map.mode, slot) << c.what;
        // Waits 300 ms from its show, then fades back.
        EXPECT_NEAR(map.askedAt - passStart, 100 + 300, 2 * platform::Engine::kFrameMs) << c.what;
        EXPECT_NEAR(map.shownAt - map.askedAt, c.fadeMs, platform::Engine::kFrameMs + 1e-6)
            << c.what;
        EXPECT_EQ(h.engine().scenes().currentName(), "map") << c.what;
        EXPECT_EQ(h.engine().scenes().find("loading"), nullptr) << c.what;

        // Back to where the world hands over, for the next pass.
        h.engine().scenes().gotoScene("previous");
        // Visits are counted in create, so the old map scene is removed and the next pass has to
        // build a new one.
        h.engine().scenes().removeScene("map");
    }
}

TEST_F(LoadingScene, TheCornerReportsWhetherTheLastSaveReachedTheDisk) {
    // Whoever saves the visit records how the save went; the loading scene reports it.
    app().lastSaveOk = game::saveGameData(1, game::makeDefaultGameData());
    ASSERT_TRUE(app().lastSaveOk);
    passThrough(1);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text(), "Game Saved");
    EXPECT_DOUBLE_EQ(corner->fontSize(), 8);
    EXPECT_DOUBLE_EQ(corner->x, 384 - 50);
    EXPECT_DOUBLE_EQ(corner->y, 216 - 20);
}

// A failed save is news the player must be able to read: "Save Failed" stays up, the scene at
// full strength, for two seconds before the fade back begins, and no advert opens over it.
TEST_F(LoadingScene, AFailedSaveIsShownLongEnoughToReadAndNoAdvertCoversIt) {
    // A folder under the save file's name keeps the new save from being put there, so saveGameData
    // returns false.
    std::filesystem::create_directory(h.dataDir() / "savefile_mode1.json");
    app().lastSaveOk = true;  // an earlier save went well
    app().lastSaveOk = game::saveGameData(1, game::makeDefaultGameData());
    ASSERT_FALSE(app().lastSaveOk);
    h.ads().setLoaded("interstitial", true);
    h.ads().clearCalls();

    // passThrough is not used here: it runs on for about 1.1 seconds, less than the two-second
    // hold, and would miss the moment the text changes.
    platform::GotoOptions go{.effect = "fade", .time = 100};
    go.params.set("mode", 1);
    h.engine().scenes().gotoScene("loading", go);
    double failedShownAt = -1;
    std::vector<std::string> cornerTexts;
    // Stops at the first request for the map; the limit of 600 frames keeps a scene that never
    // leaves from hanging the test.
    for (int i = 0; i < 600 && map.visits == 0; ++i) {
        h.step();
        auto corner = text("saveText");
        if (!corner) continue;
        // Only changes are recorded, so the list gives the order of the texts, not one entry per
        // frame.
        if (cornerTexts.empty() || cornerTexts.back() != corner->text()) {
            cornerTexts.push_back(corner->text());
        }
        const bool fullyShown =
            h.engine().scenes().currentName() == "loading" && !h.engine().scenes().isChanging();
        // The reading time counts from the first frame on which the failure text is up and the
        // fade in has finished, not from when the text was set.
        if (failedShownAt < 0 && fullyShown && corner->text() == "Save Failed") {
            failedShownAt = h.engine().now();
        }
    }
    ASSERT_EQ(map.visits, 1);
    EXPECT_EQ(cornerTexts, (std::vector<std::string>{"Game . . .", "Save Failed"}));
    ASSERT_GE(failedShownAt, 0);
    // askedAt is taken when the map is created, as the fade back begins, so the fade itself does
    // not count towards the two seconds.
    EXPECT_GE(map.askedAt - failedShownAt, 2000 - 1e-6);
    // An advert was loaded and ready, yet the list must be empty: neither a show nor a load
    // request is made.
    EXPECT_EQ(h.ads().calls(), std::vector<std::string>{});
}

}  // namespace
