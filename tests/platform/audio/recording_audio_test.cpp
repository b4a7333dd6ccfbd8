/*
 * Drives the recording audio backend through its public calls and checks both what it logs and how
 * it models channels. Channel 1 belongs to streams, and effects take the channels above it, either
 * by name or by automatic choice. Play returns the channel it used, or 0 when the sound was
 * refused, and the tests build on that value. Time passes only when a test advances the engine, so
 * sound lengths are checked without waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/recording_audio.hpp"
#include "platform/core/engine.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {
// The backend is never handed the engine, yet its sounds age as this engine's clock is advanced.
struct RecordingAudioTest : ::testing::Test {
    Engine engine;
    RecordingAudio audio;
    testing_support::LogCapture logs;

    // Plays sounds on automatic channels until one is dropped; returns the channels used.
    std::vector<int> fillChannels(SoundHandle s) {
        // One try more than there are channels: a backend that never refuses still ends the loop,
        // and the caller's size check then fails.
        std::vector<int> used;
        for (int i = 0; i < Audio::kChannelCount + 1; ++i) {
            int ch = audio.play(s);
            if (ch == 0) break;
            used.push_back(ch);
        }
        return used;
    }
};
}  // namespace

TEST_F(RecordingAudioTest, LogsEveryCallWithPathChannelVolumeLoopsAndFade) {
    auto swoosh = audio.loadSound("Audio/swoosh.mp3");
    auto earth = audio.loadStream("Audio/beautiful-earth.mp3");
    // Volumes are set before anything plays, so that the play entries can show the volume their
    // channel already had.
    audio.setVolume(1, 0.5);
    audio.setVolume(4, 0.8);
    EXPECT_EQ(audio.play(earth, {.loops = -1, .fadeInMs = 1000}), 1);
    EXPECT_EQ(audio.play(swoosh, {.channel = 4, .loops = 2}), 4);
    audio.stop(1);
    audio.pauseAll();
    audio.resumeAll();
    audio.dispose(swoosh);

    // Fields that an operation does not use are expected to be empty or zero.
    struct Want {
        std::string op, path;
        int channel;
        double volume;
        int loops;
        double fade;
    };
    // The play entry for the stream holds channel 1 although the call named none: the log keeps
    // the channel chosen, not the one asked for. The stop entry has volume 0 and not channel 1's
    // 0.5, since volume is logged for setVolume and play alone.
    std::vector<Want> want{
        {"loadSound", "Audio/swoosh.mp3", 0, 0, 0, 0},
        {"loadStream", "Audio/beautiful-earth.mp3", 0, 0, 0, 0},
        {"setVolume", "", 1, 0.5, 0, 0},
        {"setVolume", "", 4, 0.8, 0, 0},
        {"play", "Audio/beautiful-earth.mp3", 1, 0.5, -1, 1000},
        {"play", "Audio/swoosh.mp3", 4, 0.8, 2, 0},
        {"stop", "", 1, 0, 0, 0},
        {"pauseAll", "", 0, 0, 0, 0},
        {"resumeAll", "", 0, 0, 0, 0},
        {"dispose", "Audio/swoosh.mp3", 0, 0, 0, 0},
    };
    // Fatal on purpose, because the loop below indexes both lists by the same number.
    ASSERT_EQ(audio.calls().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const AudioCall& c = audio.calls()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.op, want[i].op);
        EXPECT_EQ(c.path, want[i].path);
        EXPECT_EQ(c.channel, want[i].channel);
        EXPECT_DOUBLE_EQ(c.volume, want[i].volume);
        EXPECT_EQ(c.loops, want[i].loops);
        EXPECT_DOUBLE_EQ(c.fadeInMs, want[i].fade);
    }
}

// A long headless run plays for ever; the log keeps the newest calls, not every one of them.
TEST_F(RecordingAudioTest, TheLogKeepsTheNewestCallsAndCountsTheRest) {
    auto step = audio.loadSound("Audio/step.mp3");
    constexpr int kPlays = 200'000;
    // Channels run from 2 to 9 and start over: play 0 uses 2, play 7 uses 9, play 8 uses 2 again.
    // Channel 1 would refuse an effect.
    for (int i = 0; i < kPlays; ++i) audio.play(step, {.channel = 2 + i % 8});
    audio.stop(3);
    const std::size_t made = kPlays + 2;  // the load and the stop too
    const std::size_t kept = audio.calls().size();
    // The log may grow to just under twice the guaranteed size, so the test fixes a range and not
    // an exact length.
    EXPECT_GE(kept, RecordingAudio::kKeptCalls);
    EXPECT_LT(kept, 2 * RecordingAudio::kKeptCalls);
    EXPECT_EQ(audio.droppedCalls() + kept, made);
    EXPECT_EQ(audio.calls().back().op, "stop");
    // The kept ones are the newest, in order: each play's channel follows from its number.
    for (std::size_t i = 0; i + 1 < kept; ++i) {
        // With 1000 calls dropped, entry 0 is call 1000, which is play 999, and 999 % 8 = 7 puts
        // it on channel 9. This counts on the load having been dropped; otherwise entry 0 would be
        // the load and the unsigned result would wrap.
        std::size_t play = audio.droppedCalls() + i - 1;  // the load came first
        ASSERT_EQ(audio.calls()[i].channel, static_cast<int>(2 + play % 8)) << i;
    }
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.droppedCalls(), 0u);
}

TEST_F(RecordingAudioTest, AutomaticChoiceSkipsReservedChannelsAndGivesZeroWhenAllAreBusy) {
    auto s = audio.loadSound("Audio/loot.mp3");
    // Sounds that never end keep the channels full until the test frees one.
    audio.setDefaultDurationMs(RecordingAudio::kForever);
    for (int reserve : {0, 1, 3}) {
        SCOPED_TRACE(reserve);
        // Frees what the round before filled; without it the next one would start with no free
        // channel.
        audio.stop();
        audio.reserveChannels(reserve);
        // Reserving 0 or 1 both give channel 2, and reserving 3 gives channel 4.
        int lowest = std::max(reserve, 1) + 1;  // channel 1 stays reserved whatever is asked
        EXPECT_EQ(audio.findFreeChannel(), lowest);
        auto used = fillChannels(s);
        ASSERT_EQ(static_cast<int>(used.size()), Audio::kChannelCount - lowest + 1);
        EXPECT_EQ(used.front(), lowest);
        EXPECT_EQ(used.back(), Audio::kChannelCount);
        EXPECT_EQ(audio.findFreeChannel(), 0);
        EXPECT_EQ(audio.play(s), 0);
        EXPECT_FALSE(audio.isChannelActive(1));
    }
    // A channel that frees up is the next one chosen.
    audio.finish(7);
    // Channels 1 to 3 are still reserved from the last round and the others are busy, which leaves
    // 7 as the one candidate.
    EXPECT_EQ(audio.findFreeChannel(), 7);
    EXPECT_EQ(audio.play(s), 7);
    // A test may also mark channels busy by hand.
    audio.stop();
    // Undoes the reservation of 3 left by the loop, so that 2 would be chosen if it were not
    // marked busy.
    audio.reserveChannels(1);
    audio.setBusy(2, true);
    EXPECT_EQ(audio.findFreeChannel(), 3);
}

TEST_F(RecordingAudioTest, StreamsPlayOnTheMusicChannelAndEffectsNever) {
    auto music = audio.loadStream("Audio/mystery.mp3");
    auto hit = audio.loadSound("Audio/heroHit.mp3");
    EXPECT_EQ(audio.play(music), 1);
    EXPECT_EQ(audio.play(music, {.channel = 5}), 1);  // streams have one place to play
    // Refusals come back as 0 and not as an exception: first the music channel, then a number
    // above the range and one below it.
    EXPECT_EQ(audio.play(hit, {.channel = 1}), 0);
    EXPECT_EQ(audio.play(hit, {.channel = Audio::kChannelCount + 1}), 0);
    EXPECT_EQ(audio.play(hit, {.channel = -2}), 0);
    EXPECT_TRUE(logs.contains("cannot play on the music channel"));
    // The refused effect has not pushed the stream off its channel.
    EXPECT_EQ(audio.playingOn(1), "Audio/mystery.mp3");
    // A named busy channel is taken over.
    auto step = audio.loadSound("Audio/walking.mp3");
    EXPECT_EQ(audio.play(hit, {.channel = 3}), 3);
    EXPECT_EQ(audio.play(step, {.channel = 3}), 3);
    EXPECT_EQ(audio.playingOn(3), "Audio/walking.mp3");
    audio.stop(3);
    EXPECT_FALSE(audio.isChannelActive(3));
    EXPECT_TRUE(audio.isChannelActive(1));
    // Zero names no single channel; here it ends the music that stop(3) left running.
    audio.stop(0);
    EXPECT_FALSE(audio.isChannelActive(1));
}

TEST_F(RecordingAudioTest, EachChannelKeepsItsOwnVolumeClampedToZeroToOne) {
    EXPECT_DOUBLE_EQ(audio.getVolume(1), 1.0);
    audio.setVolume(1, 0.5);
    // Values out of range are pulled to the nearest limit, so 1.7 reads back as 1.0 and -0.2 as
    // 0.0.
    audio.setVolume(6, 1.7);
    audio.setVolume(7, -0.2);
    audio.setVolume(0, 0.3);   // no such channel: ignored
    audio.setVolume(99, 0.3);  // no such channel: ignored
    EXPECT_DOUBLE_EQ(audio.getVolume(1), 0.5);
    EXPECT_DOUBLE_EQ(audio.getVolume(6), 1.0);
    EXPECT_DOUBLE_EQ(audio.getVolume(7), 0.0);
    // An untouched channel still has full volume, so the two ignored calls did not land elsewhere.
    // A channel that does not exist reads as 0.
    EXPECT_DOUBLE_EQ(audio.getVolume(2), 1.0);
    EXPECT_DOUBLE_EQ(audio.getVolume(99), 0.0);
    // A sound placed later on a channel plays at the volume left there.
    auto s = audio.loadSound("Audio/bone.mp3");
    EXPECT_EQ(audio.play(s, {.channel = 7}), 7);
    EXPECT_DOUBLE_EQ(audio.callsOf("play").back().volume, 0.0);
}

TEST_F(RecordingAudioTest, SoundsEndAfterTheirDurationTimesPassesAndPauseStopsTheClock) {
    auto once = audio.loadSound("Audio/beep.mp3");
    auto looped = audio.loadSound("Audio/fly.mp3");
    auto endless = audio.loadSound("Audio/wind.mp3");
    audio.setDuration("Audio/fly.mp3", 200);
    int a = audio.play(once);                  // 1000 ms
    int b = audio.play(looped, {.loops = 2});  // three passes of 200 ms
    int c = audio.play(endless, {.loops = -1});
    // At 550 ms the looped sound is in its third pass, 50 ms short of its 600.
    engine.advanceMs(550);
    EXPECT_TRUE(audio.isChannelActive(a));
    EXPECT_TRUE(audio.isChannelActive(b));
    // At 650 ms the looped sound is over, while the single one has 350 ms to go.
    engine.advanceMs(100);
    EXPECT_FALSE(audio.isChannelActive(b));
    audio.pauseAll();
    engine.advanceMs(2000);
    EXPECT_TRUE(audio.isChannelActive(a));  // paused sounds still hold their channel
    audio.resumeAll();
    // The 2000 ms pause does not count: the single sound has played 650 + 300 = 950 of its 1000
    // ms, and the next step takes it to 1150.
    engine.advanceMs(300);
    EXPECT_TRUE(audio.isChannelActive(a));
    engine.advanceMs(200);
    EXPECT_FALSE(audio.isChannelActive(a));
    EXPECT_TRUE(audio.isChannelActive(c));
}

TEST_F(RecordingAudioTest, DisposeFreesItsChannelsAndLeavesADeadHandle) {
    auto s = audio.loadSound("Audio/katana.mp3");
    auto other = audio.loadSound("Audio/slash.mp3");
    // Both sounds loop for ever, so a channel that falls idle can only have been freed by a
    // dispose.
    int ch = audio.play(s, {.loops = -1});
    int kept = audio.play(other, {.loops = -1});
    audio.dispose(s);
    EXPECT_FALSE(audio.isLoaded(s));
    EXPECT_FALSE(audio.isChannelActive(ch));
    EXPECT_TRUE(audio.isChannelActive(kept));
    // Playing a disposed handle is refused with 0, like any other play that cannot happen.
    EXPECT_EQ(audio.play(s), 0);
    audio.dispose(s);  // twice: nothing
    audio.disposeAll();
    EXPECT_FALSE(audio.isChannelActive(kept));
}

TEST_F(RecordingAudioTest, AccessorReachesTheInstalledBackend) {
    // setAudio hands back the backend it replaces, which is put back before the second half.
    Audio* before = setAudio(&audio);
    // The qualified name is needed, because the fixture's member `audio` hides the function of
    // that name.
    EXPECT_EQ(&platform::audio(), &audio);
    setAudio(before);
    {
        RecordingAudio temporary;
        // Still installed when the block ends, so it is the destructor that has to empty the slot.
        setAudio(&temporary);
    }
    EXPECT_FALSE(hasAudio());  // a backend that goes away uninstalls itself
    EXPECT_THROW(platform::audio(), std::logic_error);
}
