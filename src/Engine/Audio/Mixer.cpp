/*
 * Sums the playing voices into the output, fades their gains and limits the peaks. The audio
 * thread calls Mix while the game calls the other public methods, so each of them takes the lock
 * and the private ones rely on it. Stopping only marks a voice; Mix fades it out and then removes
 * it.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

constexpr float kFullScale = 32768;
// The most a gain may change per frame: going from 0 to 1 takes 5 ms, which avoids a click.
constexpr float kGainStep = 1 / (0.005f * Mixer::kSampleRate);
constexpr float kCeiling = 0.95f;
constexpr float kRecoveryStep = 1 / (0.5f * Mixer::kSampleRate);

}  // namespace

void Mixer::Play(Group group, Samples samples, float groupVolume, float scale, bool loop) {
  // Less than one whole frame, such as a sound that could not be read, is never queued.
  if (samples.size() < kChannels) return;
  const std::scoped_lock lock(mutex_);
  MakeRoomFor(samples);
  voices_.push_back({group, samples, groupVolume, scale, loop});
}

void Mixer::SetVolume(Group group, float volume) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.group == group) voice.volume = volume;
  }
}

void Mixer::Stop(Group group) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.stopping |= voice.group == group;
}

void Mixer::Mix(std::span<float> output) {
  const std::scoped_lock lock(mutex_);
  std::ranges::fill(output, 0.0f);
  for (Voice& voice : voices_) Add(voice, output);
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopping && voice.gain == 0; });
  Limit(output);
}

void Mixer::MakeRoomFor(Samples samples) {
  const auto stopOldest = [this](int limit, auto competes) {
    // New voices go to the back, so the first match is the oldest. The new voice is not in the
    // list yet, hence the test for equality too.
    if (std::ranges::count_if(voices_, competes) >= limit) std::ranges::find_if(voices_, competes)->stopping = true;
  };
  const auto isOneShot = [](const Voice& voice) { return !voice.loop && !voice.stopping; };
  stopOldest(kVoicesPerSound,
             [&](const Voice& voice) { return isOneShot(voice) && voice.samples.data() == samples.data(); });
  stopOldest(kVoices, isOneShot);
  // One that has not been heard yet needs no fade.
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopping && !voice.loop && voice.position == 0; });
}

void Mixer::Add(Voice& voice, std::span<float> output) {
  const float wanted = voice.stopping ? 0 : voice.volume * voice.scale;
  for (size_t i = 0; i + kChannels <= output.size(); i += kChannels) {
    if (voice.position + kChannels > voice.samples.size()) {
      if (!voice.loop) {
        voice.stopping = true;
        // With the gain at 0, Mix removes the finished voice in the same call.
        voice.gain = 0;
        return;
      }
      voice.position = 0;
    }
    // The last step is the exact remainder, so a fading gain really reaches 0, which Mix tests
    // for.
    voice.gain += std::clamp(wanted - voice.gain, -kGainStep, kGainStep);
    for (int channel = 0; channel < kChannels; ++channel)
      output[i + channel] += voice.samples[voice.position++] * voice.gain / kFullScale;
  }
}

void Mixer::Limit(std::span<float> output) {
  // Ducks at once for a peak, and comes back slowly.
  for (float& sample : output) {
    // Divided by the channels because this loop goes by samples, not frames. Recovery from 0 to 1
    // would take half a second.
    headroom_ = std::min(headroom_ + kRecoveryStep / kChannels, 1.0f);
    // A sample of 1.9 lowers the headroom to 0.5 and comes out at 0.95. The headroom carries over
    // to the next buffer.
    if (std::abs(sample) * headroom_ > kCeiling) headroom_ = kCeiling / std::abs(sample);
    sample *= headroom_;
  }
}

}  // namespace Engine
