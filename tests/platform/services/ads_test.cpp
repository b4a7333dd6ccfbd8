/*
 * Runs the advert services against a real engine and checks the events their listener gets, the
 * card on the overlay and the log. The local service goes through start, load and show with delays
 * on the simulated clock, so each test advances the engine by those delays before it looks. The
 * other tests cover the service without adverts, the scripted fake and the factory that picks a
 * provider by name. The fixture's listener stores each event twice, whole and as short text, and
 * the tests compare mostly the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/services/ad_factory.hpp"
#include "platform/services/fake_ads.hpp"
#include "platform/services/local_ads.hpp"
#include "platform/services/no_ads.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {
const std::string kKey = "00ff00ff00ff00ff00ff00ff00ff00ff00ff00ff00ff00ff";

struct AdsTest : ::testing::Test {
    Engine engine;
    testing_support::LogCapture logs;
    std::vector<std::string> events;  // "phase type"
    // The whole events, for the tests that look at the response and the error flag, which the
    // short text leaves out.
    std::vector<AdEvent> raw;

    // The listener writes into the fixture. The services are locals of the test bodies, so they
    // are gone before the members it writes to.
    AdStartOptions options() {
        return {.listener =
                    [this](const AdEvent& e) {
                        raw.push_back(e);
                        // An event without a type is stored as its phase alone, as in "init", with
                        // no space after it.
                        events.push_back(e.type.empty() ? e.phase : e.phase + " " + e.type);
                    },
                .appKey = kKey,
                .userConsent = true};
    }
    // Finds the card by its debug name among the direct children of the overlay; null means that
    // no advert is on screen. The cast relies on the card being a Group.
    Group* card() {
        for (auto& c : engine.stage().overlay().children()) {
            if (c->debugName == LocalAds::kCardName) return static_cast<Group*>(c.get());
        }
        return nullptr;
    }
    std::string cardTexts() {
        std::string out;
        if (Group* g = card()) {
            for (auto& c : g->children()) {
                // The bar after each text keeps two neighbours from reading as one word. Without a
                // card the result is empty.
                if (auto* t = dynamic_cast<Text*>(c.get())) out += t->text() + "|";
            }
        }
        return out;
    }
    // Starts the local service and brings one advert of `type` to loaded.
    void startAndLoad(LocalAds& ads, const std::string& type) {
        // The order matters: a load before start is not carried out, and each step needs its delay
        // to pass. The events are cleared at the end, so a test sees just what follows the
        // loading.
        ads.start(options());
        engine.advanceMs(LocalAds::kInitDelayMs);
        ads.load(type);
        engine.advanceMs(LocalAds::kLoadDelayMs);
        ASSERT_TRUE(ads.isLoaded(type));
        events.clear();
    }
};
}  // namespace

TEST_F(AdsTest, LocalInterstitialLoadsShowsACardAboveEverySceneAndATapClosesIt) {
    LocalAds ads;
    ads.start(options());
    EXPECT_TRUE(events.empty());  // events come from the frame, never inside the call
    engine.advanceMs(LocalAds::kInitDelayMs);
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    ads.load(kInterstitial);
    ads.load(kInterstitial);  // a second request while loading adds nothing
    EXPECT_FALSE(ads.isLoaded(kInterstitial));
    engine.advanceMs(LocalAds::kLoadDelayMs);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "loaded interstitial"}));
    ASSERT_TRUE(ads.isLoaded(kInterstitial));

    // Something of a scene beneath that must not get the tap.
    int tapsBeneath = 0;
    auto beneath = std::make_shared<Rect>(1000, 1000);
    engine.stage().sceneLayer().insert(beneath);
    // The comma counts the tap and then returns true, so a tap that got through the card would
    // show as 1.
    beneath->addTapListener([&](const TapEvent&) { return ++tapsBeneath, true; });

    ads.show(kInterstitial);
    EXPECT_FALSE(ads.isLoaded(kInterstitial));  // showing uses the advert up
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(ads.isShowing());
    EXPECT_NE(cardTexts().find("Advertisement"), std::string::npos);
    engine.advanceMs(1000);
    // Still init and loaded: neither showing the card nor a second on screen sends an event.
    EXPECT_EQ(events.size(), 2u);
    // The tap is queued here and acted on by the next step, which also removes the card and
    // delivers the closed event.
    engine.input().injectTap(60, 40);
    engine.step();
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_EQ(events.back(), "closed interstitial");
    EXPECT_EQ(events.size(), 3u);
    engine.advanceMs(LocalAds::kInterstitialMs);  // the cancelled auto-close stays quiet
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AdsTest, LocalInterstitialClosesByItselfAfterThreeSeconds) {
    LocalAds ads;
    startAndLoad(ads, kInterstitial);
    ads.show(kInterstitial);
    // Stops 100 ms short, where the card must still be there; the next 100 ms reach the limit
    // exactly.
    engine.advanceMs(LocalAds::kInterstitialMs - 100);
    EXPECT_NE(card(), nullptr);
    engine.advanceMs(100);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"closed interstitial"}));
}

TEST_F(AdsTest, LocalRewardedVideoCountsDownThenReportsPlaybackEndedThenClosed) {
    LocalAds ads;
    startAndLoad(ads, kRewardedVideo);
    ads.show(kRewardedVideo);
    EXPECT_NE(cardTexts().find("Reward in 5"), std::string::npos);
    // The text counts whole seconds down: 5 at the start, 3 after 2000 ms. The 2900 ms below make
    // 4900, with the card still up, and the last 100 make 5000, where it closes.
    engine.advanceMs(2000);
    EXPECT_NE(cardTexts().find("Reward in 3"), std::string::npos);
    engine.input().injectTap(192, 108);  // taps do not cut the video short
    engine.advanceMs(2900);
    EXPECT_NE(card(), nullptr);
    EXPECT_TRUE(events.empty());
    engine.advanceMs(100);
    EXPECT_EQ(card(), nullptr);
    // The end of playback has to come before the closing, so a listener can give the reward before
    // it carries on.
    EXPECT_EQ(events,
              (std::vector<std::string>{"playbackEnded rewardedVideo", "closed rewardedVideo"}));
}

TEST_F(AdsTest, LocalShowAndLoadFailuresComeAsFailedEvents) {
    LocalAds ads;
    ads.load(kInterstitial);  // before start: nobody to tell; logged
    EXPECT_TRUE(logs.contains("before start"));
    startAndLoad(ads, kInterstitial);
    struct Case {
        std::string call, type, response;
    };
    // One interstitial is loaded, which does not help a rewarded video. "banner" is refused for
    // its type on both calls, so the type is checked before whether an advert is loaded.
    for (const Case& c : {Case{"show", kRewardedVideo, "no advert loaded"},
                          Case{"load", "banner", "unknown advert type"},
                          Case{"show", "banner", "unknown advert type"}}) {
        SCOPED_TRACE(c.call + " " + c.type);
        raw.clear();
        c.call == "show" ? ads.show(c.type) : ads.load(c.type);
        engine.step();
        ASSERT_EQ(raw.size(), 1u);
        EXPECT_EQ(raw[0].phase, "failed");
        EXPECT_EQ(raw[0].type, c.type);
        EXPECT_EQ(raw[0].response, c.response);
        EXPECT_TRUE(raw[0].isError);
    }
    // This show uses the advert up, so the next one has two reasons to fail. The expected response
    // shows that the open card is reported rather than the missing advert.
    ads.show(kInterstitial);
    raw.clear();
    ads.show(kInterstitial);  // already showing
    engine.step();
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].response, "an advert is already showing");
}

TEST_F(AdsTest, TheListenerMayAskForTheNextAdvertWhileHandlingAnEvent) {
    LocalAds ads;
    AdStartOptions o = options();
    // Calls back into the service from inside its own event, for the first load as well as for the
    // one after closing.
    o.listener = [&](const AdEvent& e) {
        events.push_back(e.phase + " " + e.type);
        if (e.phase == "init") ads.load(kInterstitial);
        if (e.phase == "closed") ads.load(e.type);
    };
    ads.start(o);
    engine.advanceMs(LocalAds::kInitDelayMs + LocalAds::kLoadDelayMs);
    ads.show(kInterstitial);
    engine.input().injectTap(10, 10);
    engine.step();
    engine.advanceMs(LocalAds::kLoadDelayMs);
    // "init " ends in a space because this listener joins phase and type even when the type is
    // empty.
    EXPECT_EQ(events, (std::vector<std::string>{"init ", "loaded interstitial",
                                                "closed interstitial", "loaded interstitial"}));
    EXPECT_TRUE(ads.isLoaded(kInterstitial));
}

TEST_F(AdsTest, TheApplicationKeyNeverAppearsInTheLog) {
    LocalAds ads;
    startAndLoad(ads, kRewardedVideo);
    ads.show(kRewardedVideo);
    // Runs past the five seconds of the video, so the lines of its end and closing are searched
    // too.
    engine.advanceMs(6000);
    ASSERT_FALSE(logs.lines().empty());
    EXPECT_TRUE(logs.contains("application key set"));
    // Searching for the first 12 characters also finds a key that was logged in part.
    for (auto& line : logs.lines()) EXPECT_EQ(line.find(kKey.substr(0, 12)), std::string::npos);
}

TEST_F(AdsTest, NoAdsFailsEveryLoadAndShowsNothing) {
    NoAds ads;
    ads.start(options());
    ads.load(kInterstitial);
    ads.load(kRewardedVideo);
    ads.show(kInterstitial);
    // Even an immediate failure waits for a frame, as the local service's events do. Each of the
    // three calls then gives one failure, in the order of the calls, and no init event comes.
    EXPECT_TRUE(events.empty());
    engine.advanceMs(5000);
    EXPECT_EQ(events, (std::vector<std::string>{"failed interstitial", "failed rewardedVideo",
                                                "failed interstitial"}));
    EXPECT_FALSE(ads.isLoaded(kInterstitial));
    EXPECT_FALSE(ads.isLoaded(kRewardedVideo));
    EXPECT_EQ(engine.stage().overlay().numChildren(), 0);
}

TEST_F(AdsTest, AServiceThatGoesAwayTakesItsCardAndItsPendingEventsWithIt) {
    {
        auto ads = std::make_unique<LocalAds>();
        startAndLoad(*ads, kInterstitial);
        ads->show(kInterstitial);
        // Leaves a card open and a load under way when the service is destroyed; the block below
        // does the same with a failure not yet delivered.
        ads->load(kRewardedVideo);
    }
    {
        NoAds none;
        none.start(options());
        none.load(kInterstitial);
    }
    EXPECT_EQ(card(), nullptr);
    // Gives any timer or event left behind the time to fire.
    engine.advanceMs(5000);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsTest, FakeAdsRecordsCallsAndPlaysWhatTheTestScripts) {
    FakeAds ads;
    ads.emit({.phase = "init"});  // before start: nobody listens
    ads.start(options());
    ASSERT_TRUE(ads.startOptions());
    EXPECT_TRUE(ads.startOptions()->userConsent);
    // The options name no types, so this pair is what a caller gets by default.
    EXPECT_EQ(ads.startOptions()->adTypes,
              (std::vector<std::string>{kInterstitial, kRewardedVideo}));
    ads.load(kInterstitial);
    ads.setLoaded(kInterstitial);
    EXPECT_TRUE(ads.isLoaded(kInterstitial));
    ads.show(kInterstitial);
    EXPECT_FALSE(ads.isLoaded(kInterstitial));
    ads.emit({.phase = "closed", .type = kInterstitial});
    // Only calls a game would make are listed; setLoaded and emit, which the test uses as its
    // script, are not.
    EXPECT_EQ(ads.calls(),
              (std::vector<std::string>{"start", "load interstitial", "show interstitial"}));
    EXPECT_EQ(events, (std::vector<std::string>{"closed interstitial"}));
}

TEST_F(AdsTest, FactoryMakesTheProviderByName) {
    EXPECT_NE(dynamic_cast<LocalAds*>(makeAdService("local").get()), nullptr);
    EXPECT_NE(dynamic_cast<NoAds*>(makeAdService("none").get()), nullptr);
    // An unknown name gives a service that shows nothing, not null, and the log names it.
    EXPECT_NE(dynamic_cast<NoAds*>(makeAdService("shady").get()), nullptr);
    EXPECT_TRUE(logs.contains("unknown provider \"shady\""));
}
