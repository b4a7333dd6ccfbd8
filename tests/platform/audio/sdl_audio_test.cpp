/*
 * Runs the real SDL_mixer backend on SDL's dummy driver, so no sound hardware is needed. The
 * fixture writes a small asset folder with one playable tone and one broken file, and points the
 * asset root at it. Each test then creates its own SdlAudio, because the driver variable must be
 * set before the device is opened. Files or devices that fail must leave a usable object and a log
 * entry.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/sdl_audio.hpp"
#include "platform/core/assets.hpp"
#include "support/log_capture.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// A mono 16-bit WAV of `seconds` of a 440 Hz tone.
void writeWav(const fs::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    // Two seconds give 44100 samples and 88200 data bytes.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Copies the number as it lies in memory, which gives the little-endian order WAV wants on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Going through the signed type first keeps the bit pattern of negative samples.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * i / rate))));
    }
}

struct SdlAudioTest : ::testing::Test {
    fs::path root;
    // Read while the fixture is constructed, before SetUp changes the root.
    fs::path previousRoot = assetRoot();
    testing_support::LogCapture logs;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::temp_directory_path() / ("gloam-audio-" + std::to_string(::getpid()));
        fs::create_directories(root / "Audio");
        writeWav(root / "Audio" / "tone.wav", 2.0);
        std::ofstream(root / "Audio" / "broken.mp3") << "not a sound at all";
        setAssetRoot(root);
    }
    void TearDown() override {
        // The root is put back before the folder it pointed to is deleted.
        setAssetRoot(previousRoot);
        fs::remove_all(root);
    }
};
}  // namespace

TEST_F(SdlAudioTest, DummyDriverLoadsAGeneratedWavAndPlaysItAsSoundAndAsStream) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.driver(), "dummy");
    auto sound = audio.loadSound("Audio/tone.wav");
    auto stream = audio.loadStream("Audio/tone.wav");
    ASSERT_TRUE(audio.isLoaded(sound));

    int ch = audio.play(sound, {.fadeInMs = 50});
    // Channel 1 is kept for streams, so an effect starts at 2 or above.
    EXPECT_GE(ch, 2);
    EXPECT_TRUE(audio.isChannelActive(ch));
    EXPECT_NE(audio.findFreeChannel(), ch);

    EXPECT_EQ(audio.play(stream, {.loops = -1}), 1);
    EXPECT_TRUE(audio.isChannelActive(1));
    audio.setVolume(1, 0.5);
    // Passing -1 reads the volume without setting it; half of SDL_mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);  // channel 1's volume is the music volume

    audio.pauseAll();
    EXPECT_TRUE(audio.isChannelActive(ch));
    audio.resumeAll();
    audio.stop(1);
    EXPECT_FALSE(audio.isChannelActive(1));
    EXPECT_TRUE(audio.isChannelActive(ch));
    audio.stop();
    EXPECT_FALSE(audio.isChannelActive(ch));
    audio.dispose(sound);
    audio.dispose(stream);
    EXPECT_FALSE(logs.contains("silence"));
}

TEST_F(SdlAudioTest, MissingAndUndecodableFilesGiveSilentHandlesLoggedOnce) {
    SdlAudio audio;
    struct Case {
        const char* path;
        const char* logged;
    };
    for (Case c : {Case{"Audio/nowhere.mp3", "missing"}, Case{"Audio/broken.mp3", "decoded"},
                   Case{"../outside.mp3", "Refused"}}) {
        SCOPED_TRACE(c.path);
        auto a = audio.loadSound(c.path);
        auto b = audio.loadStream(c.path);
        EXPECT_TRUE(a);
        EXPECT_TRUE(b);
        EXPECT_EQ(audio.play(a), 0);
        EXPECT_EQ(audio.play(b), 0);
        EXPECT_FALSE(audio.isChannelActive(1));
        // Loaded twice, as sound and as stream, but reported once. Counting by path keeps the
        // cases apart, as they share one log.
        EXPECT_EQ(logs.count(c.path), 1);
        EXPECT_TRUE(logs.contains(c.logged));
    }
}

TEST_F(SdlAudioTest, AnAudioDeviceThatWillNotOpenFallsBackToTheDummyDriver) {
    // Replaces the value from SetUp, which sets "dummy" again before the next test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        EXPECT_TRUE(audio.isOpen());
        EXPECT_EQ(audio.driver(), "dummy");
        EXPECT_EQ(logs.count("Audio device could not open"), 1);
        int ch = audio.play(audio.loadSound("Audio/tone.wav"));
        EXPECT_TRUE(audio.isChannelActive(ch));
    }
    // Hints belong to the whole process; this one is reset once the backend is gone, so that no
    // driver choice carries over.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}
