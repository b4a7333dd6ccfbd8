/*
 * Checks the sound table and the registry that plays from it by comparing the calls recorded by
 * the headless audio device with what each request should cause. The fixture fills the registry
 * and then empties the record, so a test starts with only its own calls to look at. Effects follow
 * two rules: names of the random group get a drawn or given volume on a free channel, while the
 * others take the channel and loops asked for and the volume that channel already has. Music has
 * channel 1 to itself, and volumes left on a channel carry over from one play to the next.
 */
#include <cmath>
#include <set>

#include "game/shell/audio_manager.hpp"
#include "game/shell/sound_names.hpp"
#include "shell_harness.hpp"

namespace {

using game::SoundOptions;
using platform::AudioCall;

class SoundRegistry : public shell_test::ShellTest {
  protected:
    SoundRegistry() {
        h.audio().reserveChannels(1);
        h.audio().setVolume(1, 0.5);
        sounds().preloadSounds();
        sounds().preloadMusic();
        // The loads above are recorded too, so the record is emptied last; the test of unknown
        // names expects no call at all.
        h.audio().clearCalls();
    }
    std::vector<AudioCall> plays() { return h.audio().callsOf("play"); }
    // Keeps every effect channel busy.
    void fillEveryChannel() {
        // Starts at 2 because channel 1 is reserved for music, and includes kChannelCount because
        // channels are numbered from 1.
        for (int ch = 2; ch <= platform::Audio::kChannelCount; ++ch) h.audio().setBusy(ch, true);
    }
};

TEST(SoundTable, HoldsEveryNameOnceWithItsFile) {
    std::set<std::string_view> names;
    // insert() reports false for a name already in the set, so a duplicate row fails here under
    // its own name.
    for (const auto& e : game::soundEffects()) EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_EQ(names.size(), 101u);
    EXPECT_EQ(game::musicStreams().size(), 8u);

    struct Case {
        std::string_view name, file;
    };
    // Includes rows whose name does not give the file away: "ridge" plays eruption.mp3, while
    // "eruption" plays eruption3.mp3.
    const Case cases[] = {
        {"attack", "Audio/swoosh.mp3"},
        {"swoosh", "Audio/swoosh.mp3"},
        {"deflect", "Audio/deflect2.mp3"},
        {"walkStep", "Audio/walking.mp3"},
        {"runStep", "Audio/running.mp3"},
        {"eruption", "Audio/eruption3.mp3"},
        {"ridge", "Audio/eruption.mp3"},
        {"meat", "Audio/meat.mp3"},
        {"bloodShadow2", "Audio/bloodShadow2.mp3"},
        {"sleep", "Audio/sleep.mp3"},
    };
    for (const Case& c : cases) {
        // The begin and end come from separate calls, so the search relies on soundEffects()
        // giving the same container each time.
        auto it = std::find_if(game::soundEffects().begin(), game::soundEffects().end(),
                               [&](const auto& e) { return e.name == c.name; });
        // Stops the test on a missing name, because the next line dereferences the iterator.
        ASSERT_NE(it, game::soundEffects().end()) << c.name;
        EXPECT_EQ(game::soundFilePath(*it), c.file);
    }
}

TEST_F(SoundRegistry, PreloadLoadsEachEffectAndStreamOnceThenKeepsChannelOneForMusic) {
    // The fixture has already filled the registry, and a full one loads nothing more; the reset
    // makes the loads happen again, this time on the record.
    sounds().reset();
    sounds().preloadSounds();
    sounds().preloadSounds();  // a second fill loads nothing more
    sounds().preloadMusic();

    std::vector<std::string> loaded = pathsOf("loadSound");
    ASSERT_EQ(loaded.size(), 101u);
    EXPECT_EQ(loaded.front(), "Audio/swoosh.mp3");  // "attack", first in load order
    EXPECT_EQ(loaded.back(), "Audio/sleep.mp3");
    EXPECT_EQ(count(loaded, "Audio/swoosh.mp3"), 2);  // "attack" and "swoosh"

    EXPECT_EQ(pathsOf("loadStream"),
              (std::vector<std::string>{"Audio/campFire.mp3", "Audio/epic-action-chase.mp3",
                                        "Audio/dark-water.mp3", "Audio/horseman.mp3",
                                        "Audio/disappointed.mp3", "Audio/mystery.mp3",
                                        "Audio/lurking-fear.mp3", "Audio/beautiful-earth.mp3"}));
    // The last call of the whole fill must be the reservation of channel 1, after the effects and
    // the streams have been loaded.
    const auto& calls = h.audio().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, "reserveChannels");
    EXPECT_EQ(calls.back().channel, 1);
    for (const auto& e : game::soundEffects()) EXPECT_TRUE(sounds().hasSound(std::string(e.name)));
    for (const auto& m : game::musicStreams()) EXPECT_TRUE(sounds().hasMusic(std::string(m.name)));
}

TEST_F(SoundRegistry, RandomGroupPicksAVolumeFromSeventyToOneHundredHundredths) {
    std::vector<std::pair<int, int>> asked;
    std::vector<int> draws = {70, 100, 83};
    std::size_t next = 0;
    // Stands in for the generator: it notes the range asked for and hands out 70, 100 and 83 in
    // turn. The volume is the draw divided by 100, so the third sound, "meat", must play at 0.83.
    h.engine().random().script([&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return draws[next++ % draws.size()];
    });
    for (const char* name : {"attack", "loot", "meat"}) sounds().playSound(name);

    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{70, 100}, {70, 100}, {70, 100}}));
    auto p = plays();
    // Fatal on a wrong count, since the loop below indexes the three expected volumes by the
    // number of plays.
    ASSERT_EQ(p.size(), 3u);
    const double expected[] = {0.70, 1.00, 0.83};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].volume, expected[i], 1e-9);
        EXPECT_GE(p[i].channel, 2);  // never the music channel
        EXPECT_EQ(p[i].loops, 0);
    }
}

TEST_F(SoundRegistry, RandomGroupVolumesStayInRangeUnderTheSeededGenerator) {
    h.audio().setDefaultDurationMs(0);  // every channel is free again at once
    std::set<int> hundredths;
    for (int i = 0; i < 400; ++i) {
        for (std::string_view name : game::randomVolumeGroup()) {
            sounds().playSound(std::string(name));
        }
    }
    for (const auto& c : plays()) {
        double v = c.volume * 100;
        // Only whole hundredths may appear: 0.83 gives 83, while 0.835 would give 83.5 and fail.
        EXPECT_NEAR(v, std::round(v), 1e-6);
        hundredths.insert(static_cast<int>(std::lround(v)));
    }
    ASSERT_FALSE(hundredths.empty());
    // The set is ordered, so its first and last entries are the lowest and highest volumes played.
    // Meeting both 70 and 100 shows that the range includes its two ends.
    EXPECT_EQ(*hundredths.begin(), 70);
    EXPECT_EQ(*hundredths.rbegin(), 100);
}

TEST_F(SoundRegistry, RandomGroupTakesAGivenVolumeAndIgnoresEveryOtherOption) {
    sounds().playSound("attack", {.channel = 5, .loops = 3, .volume = 0.4});
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].path, "Audio/swoosh.mp3");
    EXPECT_EQ(p[0].channel, 2);  // the first free channel, not the one asked for
    EXPECT_EQ(p[0].loops, 0);
    EXPECT_NEAR(p[0].volume, 0.4, 1e-9);
}

TEST_F(SoundRegistry, RandomGroupIsDroppedWhenEveryChannelIsBusy) {
    fillEveryChannel();
    sounds().playSound("attack");
    sounds().playSound("grass", {.volume = 0.9});
    EXPECT_TRUE(plays().empty());
    // With no free channel even the volume is left alone, so a sound that is still playing does
    // not change loudness.
    EXPECT_TRUE(h.audio().callsOf("setVolume").empty());
}

TEST_F(SoundRegistry, OtherSoundsPlayAsAskedAtTheChannelsOwnVolume) {
    // "loot" leaves its volume on channel 2; "phaser" later lands there and keeps it.
    sounds().playSound("loot", {.volume = 0.4});
    // Frees channel 2 without touching its volume, which stays at 0.4 for the next sound placed
    // there.
    h.audio().finish(2);
    sounds().playSound("phaser");
    sounds().playSound("walkStep", {.channel = 3, .loops = -1});
    // "swoosh" shares attack's file but not its rule: the volume option means nothing to it.
    sounds().playSound("swoosh", {.volume = 0.1});

    auto p = plays();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].path, "Audio/phaser.mp3");
    EXPECT_EQ(p[1].channel, 2);
    EXPECT_NEAR(p[1].volume, 0.4, 1e-9);
    EXPECT_EQ(p[2].path, "Audio/walking.mp3");
    EXPECT_EQ(p[2].channel, 3);
    EXPECT_EQ(p[2].loops, -1);
    EXPECT_EQ(p[3].path, "Audio/swoosh.mp3");
    // "phaser" holds channel 2 and "walkStep" channel 3, so "swoosh" goes to a channel whose
    // volume was never set and plays at 1.0 instead of the 0.1 in its options.
    EXPECT_NEAR(p[3].volume, 1.0, 1e-9);
    EXPECT_EQ(h.audio().callsOf("setVolume").size(), 1u);  // only loot's
}

TEST_F(SoundRegistry, UnknownNamesAndAnythingAfterUnloadPlayNothing) {
    sounds().playSound("noSuchSound");
    sounds().playMusic("noSuchSong");
    sounds().playSound("Attack");  // names are exact
    EXPECT_TRUE(h.audio().calls().empty());

    sounds().unload();
    // One disposal for each loaded entry: 101 effects plus 8 streams. "attack" and "swoosh" count
    // separately although they share a file.
    EXPECT_EQ(h.audio().callsOf("dispose").size(), 109u);
    h.audio().clearCalls();
    sounds().playSound("attack");
    sounds().playSound("phaser");
    sounds().playMusic("earth");
    EXPECT_TRUE(h.audio().calls().empty());
    EXPECT_FALSE(sounds().hasSound("attack"));
    EXPECT_FALSE(sounds().hasMusic("earth"));
}

TEST_F(SoundRegistry, MusicDefaultsToChannelOneEndlesslyWithASecondsFadeIn) {
    struct Case {
        const char* what;
        SoundOptions options;
        double volume;  // channel 1's volume at the play
        bool setsVolume;
        int loops;
        double fade;
    };
    // The rows run in order on the same channel and depend on each other: the first finds the 0.5
    // set by the fixture, the second sets 0.8, and the third gives no volume and so still finds
    // 0.8.
    const Case cases[] = {
        {"name alone", {}, 0.5, false, -1, 1000},
        {"volume only", {.volume = 0.8}, 0.8, true, -1, 1000},
        {"all given", {.channel = 1, .loops = 2, .fadeIn = 250}, 0.8, false, 2, 250},
    };
    for (const Case& c : cases) {
        h.audio().clearCalls();
        sounds().playMusic("earth", c.options);
        auto p = plays();
        ASSERT_EQ(p.size(), 1u) << c.what;
        EXPECT_EQ(p[0].path, "Audio/beautiful-earth.mp3") << c.what;
        EXPECT_EQ(p[0].channel, 1) << c.what;
        EXPECT_EQ(p[0].loops, c.loops) << c.what;
        EXPECT_EQ(p[0].fadeInMs, c.fade) << c.what;
        EXPECT_NEAR(p[0].volume, c.volume, 1e-9) << c.what;
        EXPECT_EQ(h.audio().callsOf("setVolume").size(), c.setsVolume ? 1u : 0u) << c.what;
    }
    sounds().stopMusic();
    // The record still holds the last row's playMusic, so a single stop also shows that playMusic
    // issued none of its own there.
    auto stops = h.audio().callsOf("stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].channel, 1);
    EXPECT_FALSE(h.audio().isChannelActive(1));
}

}  // namespace
