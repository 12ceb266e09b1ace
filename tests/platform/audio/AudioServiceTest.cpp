/*
 * Tests sound synthesis on its own, then the audio service that registers tones by name and plays
 * them. The service needs an open device and must not be muted for a play to count, and the tests
 * observe playback only through its counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioService.h"

namespace {

using platform::AudioService;
using platform::Tone;
using platform::TonePart;
using platform::Waveform;

TEST(Tone, SynthesisHasThePartsLengthStaysInRangeAndEndsInSilence) {
    const Tone chime{
        {TonePart{Waveform::Square, 440, 880, 0.1F, 0.2F, 0.5F}, TonePart{Waveform::Sine, 660, 660, 0.2F}}};
    const auto samples = platform::Synthesise(chime, 10000);
    // The parts last 0.1 s and 0.2 s, so at 10000 samples per second they yield 1000 + 2000. Index
    // 999 below is therefore the last sample of the first part.
    EXPECT_EQ(samples.size(), 3000U);
    const auto peak = *std::max_element(samples.begin(), samples.end(),
                                        [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(peak), 8000) << "audible";
    EXPECT_LE(std::abs(peak), static_cast<int>(0.8F * 32767) + 1) << "never above the loudest part's peak";
    EXPECT_LT(std::abs(samples[999]), 200) << "the first part fades out before the second begins";
    EXPECT_LT(std::abs(samples.back()), 200);
    EXPECT_EQ(platform::Synthesise(chime, 10000), samples) << "the same tone gives the same samples";
}

class AudioServiceTest : public ::testing::Test {
protected:
    // SDL's dummy driver needs no sound hardware. It is chosen when audio starts, so the variable
    // must be set before Open.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override {
        audio.Close();
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioService audio;
};

TEST_F(AudioServiceTest, OnlyAnOpenUnmutedServicePlaysAndCountsRegisteredSounds) {
    audio.Register("blip", Tone{{TonePart{}}});
    audio.Play("blip");
    EXPECT_EQ(audio.TotalPlays(), 0) << "no device, no sound";
    ASSERT_TRUE(audio.Open()) << audio.FailureReason();
    audio.Register("late", Tone{{TonePart{Waveform::Saw, 200, 100, 0.05F}}});
    audio.Play("blip");
    audio.Play("blip");
    audio.Play("late");
    audio.Play("unknown");
    EXPECT_EQ(audio.Plays("blip"), 2);
    EXPECT_EQ(audio.Plays("late"), 1) << "a sound registered after opening plays too";
    // Two blips and one late sound; the play before opening and the unknown name add nothing.
    EXPECT_EQ(audio.TotalPlays(), 3);
    audio.SetMuted(true);
    audio.Play("blip");
    EXPECT_EQ(audio.Plays("blip"), 2);
    // A volume above the range is clamped to 1.
    audio.SetVolume(3.0F);
    EXPECT_EQ(audio.Volume(), 1.0F);
}

}  // namespace
