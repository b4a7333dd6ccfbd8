/*
 * Runs the game's start-up in the headless app and checks what reaches the advert service, the
 * audio device, the scenes and the log, then sends advert, system and key events to see how the
 * started game reacts. Whatever start-up reads, such as the stored consent, the key file or the
 * advert service itself, has to be in place before start() is called, which is why the fixture
 * leaves that call to each test. Recorded calls are cleared shortly before the event being tested,
 * so that the counts belong to it alone.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/shell/ad_events.hpp"
#include "game/shell/start_up.hpp"
#include "game/shell/system_events.hpp"
#include "platform/display/factory.hpp"
#include "platform/services/no_ads.hpp"
#include "platform/storage/ad_key.hpp"
#include "shell_harness.hpp"

namespace {

using platform::AdEvent;

class StartUp : public shell_test::ShellTest {
  protected:
    // Removes the key variable from the process environment, so that a value set on the machine
    // running the tests cannot influence the result.
    StartUp() { ::unsetenv(platform::kAdKeyVariable); }
    void start() {
        startGame();
        h.step();
    }
    int rewardsDispatched = 0;
    void countRewards() {
        // Listens through the engine's own events, so the count is of rewards actually dispatched
        // and not of adverts played.
        h.engine().events().addListener(game::kRewardedVideoCompleted,
                                        [this](const std::string&) { ++rewardsDispatched; });
    }
};

TEST_F(StartUp, AFreshInstallStartsTheAdvertsWithoutConsentAndShowsTheLogo) {
    // A value other than zero, so that the zero expected below proves that start-up resets the
    // counter.
    app().timesWatchAd = 3;
    start();

    const auto& opts = h.ads().startOptions();
    ASSERT_TRUE(opts.has_value());
    EXPECT_FALSE(opts->userConsent);
    EXPECT_FALSE(opts->testMode);
    EXPECT_EQ(opts->adTypes, (std::vector<std::string>{"interstitial", "rewardedVideo"}));
    EXPECT_EQ(h.ads().calls(), std::vector<std::string>{"start"});

    EXPECT_EQ(h.audio().reservedChannels(), 1);
    EXPECT_DOUBLE_EQ(h.audio().getVolume(1), 0.5);
    EXPECT_EQ(app().timesWatchAd, 0);
    EXPECT_EQ(h.engine().scenes().currentName(), "logo");

    // Loading waits for the service to report "init": until then "start" is the only call, and the
    // event then brings one request for each advert type.
    h.ads().clearCalls();
    h.ads().emit({.phase = "init"});
    EXPECT_EQ(h.ads().calls(),
              (std::vector<std::string>{"load interstitial", "load rewardedVideo"}));
}

TEST_F(StartUp, TheStoredConsentAndTheKeySettingReachTheService) {
    const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // start-up reads it.
    std::ofstream(h.dataDir() / "ads.json") << "{\"appKey\": \"" << key << "\"}";
    h.app().preferences().set("adConsent", "true");
    start();

    ASSERT_TRUE(h.ads().startOptions().has_value());
    EXPECT_TRUE(h.ads().startOptions()->userConsent);
    EXPECT_EQ(h.ads().startOptions()->appKey, key);
    // Lets the game run on for 2500 ms, so that lines logged after the start are searched for the
    // key as well.
    h.advanceMs(2500);
    EXPECT_FALSE(h.log().contains(key));
}

// Lines that would tell neither a player nor a maintainer anything are not written: a desktop has
// no status bar to hide, and with adverts turned off there is no key to look for.
TEST_F(StartUp, TheStartWritesNoLineThatSaysNothing) {
    // The app takes ownership of the replacement, which must be in place before start-up turns to
    // the advert service.
    h.app().setAds(std::make_unique<platform::NoAds>());
    start();
    EXPECT_FALSE(h.log().contains("status bar"));
    EXPECT_FALSE(h.log().contains("nothing to do"));
    EXPECT_FALSE(h.log().contains("application key"));
    EXPECT_TRUE(h.log().contains("adverts are turned off"));
}

TEST_F(StartUp, TheAdEventTableActsOnItsRowsOnly) {
    struct Case {
        AdEvent event;
        std::vector<std::string> requests;
        int rewards;
    };
    // The two types ask for their next advert at different moments: a rewarded video at
    // "playbackEnded", together with the reward, and an interstitial at "closed". A rewarded video
    // that is then closed must therefore request nothing more.
    const Case cases[] = {
        {{.phase = "failed", .type = "interstitial", .response = "no fill", .isError = true},
         {},
         0},
        {{.phase = "failed", .type = "rewardedVideo"}, {}, 0},
        {{.phase = "loaded", .type = "interstitial"}, {}, 0},
        {{.phase = "playbackEnded", .type = "rewardedVideo"}, {"load rewardedVideo"}, 1},
        {{.phase = "playbackEnded", .type = "interstitial"}, {}, 0},
        {{.phase = "closed", .type = "interstitial"}, {"load interstitial"}, 0},
        {{.phase = "closed", .type = "rewardedVideo"}, {}, 0},
        {{.phase = "clicked", .type = "interstitial"}, {}, 0},
    };
    start();
    countRewards();
    for (const Case& c : cases) {
        std::string label = c.event.phase + " " + c.event.type;
        h.ads().clearCalls();
        rewardsDispatched = 0;
        h.ads().emit(c.event);
        EXPECT_EQ(h.ads().calls(), c.requests) << label;
        EXPECT_EQ(rewardsDispatched, c.rewards) << label;
    }
    // Emptied first, so that the type and the response found below can only come from this
    // failure.
    h.log().clear();
    h.ads().emit(
        {.phase = "failed", .type = "rewardedVideo", .response = "timeout", .isError = true});
    EXPECT_TRUE(h.log().contains("rewardedVideo"));
    EXPECT_TRUE(h.log().contains("timeout"));
}

TEST_F(StartUp, SuspendStandsTimersAndAudioStillAndResumeCarriesOn) {
    start();
    // The registry has to be full before playMusic is called, and the disposal count at the end
    // relies on it too.
    h.advanceMs(2600);  // past the logo, the registry is full
    auto& audio = h.audio();
    sounds().playMusic("earth");
    int fired = 0;
    h.engine().timers().performWithDelay(h.stage().appOwner(), 100, [&] { ++fired; });
    auto dot = platform::newRect(h.stage().overlay(), 0, 0, 1, 1);
    h.engine().transitions().to(*dot, {.x = 200, .time = 200});
    audio.clearCalls();

    h.engine().events().dispatchSystem("applicationSuspend");
    // Longer than both the 100 ms timer and the 200 ms transition, so either would have finished
    // if time had not stood still.
    h.advanceMs(500);
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(dot->x, 0);
    ASSERT_EQ(audio.callsOf("pauseAll").size(), 1u);

    h.engine().events().dispatchSystem("applicationResume");
    // Both still have their full time to run after the resume, and 250 ms covers the longer one:
    // the timer fires once and the dot arrives at 200.
    h.advanceMs(250);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(dot->x, 200);
    EXPECT_EQ(audio.callsOf("resumeAll").size(), 1u);
    EXPECT_TRUE(audio.isChannelActive(1));
    // Neither the suspend nor the resume may leave a save file in the data directory.
    for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) {
        EXPECT_EQ(entry.path().filename().string().find("savefile"), std::string::npos);
    }

    // Exit empties the registry: 101 effects and 8 streams make the 109 disposals.
    h.engine().events().dispatchSystem("applicationExit");
    EXPECT_FALSE(sounds().hasSound("attack"));
    EXPECT_FALSE(sounds().hasMusic("earth"));
    EXPECT_EQ(audio.callsOf("dispose").size(), 109u);
}

TEST_F(StartUp, TheBackKeyIsSwallowedOnAndroidOnly) {
    start();
    std::vector<std::string> reached;
    // Returns false so that this listener never consumes a key itself; an empty list then means
    // that the key was swallowed before it got here.
    h.engine().input().addKeyListener([&](const platform::KeyEvent& e) {
        reached.push_back(std::string(e.phaseName()) + " " + e.keyName);
        return false;
    });
    struct Case {
        const char* platform;
        const char* key;
        platform::KeyPhase phase;
        bool consumed;
    };
    // Only the press of "back" on Android is consumed. Its release passes through, as do other
    // keys there and "back" on another platform.
    const Case cases[] = {
        {"android", "back", platform::KeyPhase::Down, true},
        {"android", "back", platform::KeyPhase::Up, false},
        {"android", "a", platform::KeyPhase::Down, false},
        {"linux", "back", platform::KeyPhase::Down, false},
    };
    for (const Case& c : cases) {
        platform::setPlatformName(c.platform);
        reached.clear();
        h.key(c.key, c.phase);
        EXPECT_EQ(reached.empty(), c.consumed) << c.platform << " " << c.key;
        // Asks the handler directly as well, so that its return value is checked apart from the
        // way the input system delivers the key.
        EXPECT_EQ(game::onKeyEvent({.keyName = c.key, .phase = c.phase}), c.consumed)
            << c.platform << " " << c.key;
    }
}

}  // namespace
