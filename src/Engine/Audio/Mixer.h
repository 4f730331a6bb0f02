#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// Adds up the sounds that are playing, and keeps the sum from clipping. Its calls may come from different threads.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  /// Beyond these, a new one-shot takes the place of the oldest.
  static constexpr int kVoicesPerSound = 4;
  static constexpr int kVoices = 24;

  /// Left and right by turns. They must outlive the mixer.
  using Samples = std::span<const int16_t>;
  /// Voices that stop and change their volume together.
  enum class Group : uint64_t {};

  void Play(Group group, Samples samples, float groupVolume, float scale, bool loop);
  void SetVolume(Group group, float volume);
  void Stop(Group group);

  /// Fills `output` with the next samples, left and right by turns.
  void Mix(std::span<float> output);

 private:
  struct Voice {
    Group group;
    Samples samples;
    float volume;
    float scale;
    bool loop;
    /// Follows the wanted gain within a few milliseconds, because a jump would click.
    float gain = volume * scale;
    size_t position = 0;
    bool stopping = false;
  };

  void MakeRoomFor(Samples samples);
  static void Add(Voice& voice, std::span<float> output);
  void Limit(std::span<float> output);

  std::mutex mutex_;
  std::vector<Voice> voices_;  // oldest first
  float headroom_ = 1;
};

}  // namespace Engine
