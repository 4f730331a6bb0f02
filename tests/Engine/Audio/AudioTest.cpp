/*
 * Checks the mixer by the samples it puts out, then the rendered sounds and the behaviour without
 * a sound device. Mixer tests use constant or rising samples, so that an output value tells how
 * many voices play or how far a loop has run.
 */
#include <numeric>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Content.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using AudioTest = EngineTest;

constexpr Mixer::Group kGroup{1};

std::vector<float> Mix(Mixer& mixer, int frames) {
  std::vector<float> output(frames * Mixer::kChannels);
  mixer.Mix(output);
  return output;
}

TEST(MixerTest, RapidFireIsLimitedInVoicesAndNeverClips) {
  const std::vector<int16_t> quiet(4000, 1024), loud(4000, 32000);
  Mixer mixer;
  for (int shot = 0; shot < 100; ++shot) mixer.Play(kGroup, quiet, 1, 1, false);
  // One voice gives 1024 / 32768 = 1/32, so the sum counts the voices that were let in out of a
  // hundred shots.
  EXPECT_FLOAT_EQ(Mix(mixer, 100).back(), Mixer::kVoicesPerSound / 32.0f);
  for (int shot = 0; shot < 100; ++shot) mixer.Play(kGroup, loud, 1, 1, false);
  // A single loud voice is already at about 0.98, so the peak shows the limit on the sum.
  EXPECT_NEAR(std::ranges::max(Mix(mixer, 1000)), 0.95, 0.01);
  // Samples are interleaved for two channels: 4000 of them last 2000 frames, and 3000 have now
  // been mixed.
  EXPECT_EQ(Mix(mixer, 2000).back(), 0);
}

TEST(MixerTest, AMutedLoopRunsOnAndIsHeardFromWhereItIs) {
  std::vector<int16_t> ramp(2000);
  std::iota(ramp.begin(), ramp.end(), int16_t{0});
  Mixer mixer;
  mixer.Play(kGroup, ramp, 0, 1, true);
  EXPECT_EQ(std::ranges::max(Mix(mixer, 1200)), 0);
  mixer.SetVolume(kGroup, 1);
  // The ramp is 1000 frames long. After 1500 frames the last one mixed is frame 499 of the second
  // round, whose right sample is 999, so the loop advanced while muted.
  EXPECT_FLOAT_EQ(Mix(mixer, 300).back(), 999 / 32768.0f);
  mixer.Stop(kGroup);
  EXPECT_EQ(Mix(mixer, 300).back(), 0);
}

TEST_F(AudioTest, EveryRecipeRendersAudiblyWithoutClippingOffsetOrClicks) {
  for (const std::string& name : Content::List("sound", ".yaml")) {
    if (name == "instruments") continue;
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = Audio::ReadWave(Audio::RenderedFolder() + "/" + name + ".wav");
    ASSERT_GT(samples.size(), 1000u);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating as int keeps the lowest 16-bit value from overflowing.
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000)));
    // The mean of all samples is the wave's constant offset.
    EXPECT_LT(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size()), 30);
    // A loop's end meets its beginning, and a one-shot's meets silence.
    EXPECT_LT(std::abs(samples[samples.size() - 2] - samples[0]), name.starts_with("music/") ? 1000 : 100);
  }
}

TEST_F(AudioTest, WithoutADeviceTheGameSaysSoOnceAndGoesOn) {
  int lines = 0;
  Log::Sink fixture = Log::SetSink({});
  // Counts each line and passes it on to the fixture's sink, which Logged still depends on.
  Log::SetSink([&](Log::Level level, std::string_view text) {
    ++lines;
    fixture(level, text);
  });
  // SDL knows no driver of this name, so opening the device fails on every machine.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Audio::OpenDevice();
  EXPECT_TRUE(Logged("no sound device"));
  const Ref<AudioSource> source = Object::Create()->Add<AudioSource>();
  for (int i = 0; i < 3; ++i) source->PlayOneShot(Sound::Load("ui/Click"));
  RunFrames(2);
  // Plays are counted even though nothing can be heard.
  EXPECT_EQ(Audio::TimesPlayed("ui/Click"), 3);
  EXPECT_EQ(lines, 1);
  // The counting sink refers to local variables, so it must be replaced before the test returns.
  Log::SetSink(fixture);
  EXPECT_THROW(Sound::Load("ui/Clack"), DataError);
}

}  // namespace
