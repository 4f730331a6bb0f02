#pragma once

#include "Engine/Audio/Sound.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a clip, and any number of one-shots over it, at one volume. Hiding it stops them; the time scale does not.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  /// Starts `clip` from its beginning, in place of everything that is playing.
  void Play();
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  void Stop();
  /// Whether a looping `clip` is running, heard or not.
  bool IsLooping() const { return looping_; }

  float Volume() const { return volume_; }
  /// From 0 to 1. What is playing goes on, also at 0.
  void SetVolume(float volume);

  Sound clip;
  bool loop = false;

 protected:
  void OnDisable() override { Stop(); }

 private:
  static inline uint64_t lastId_ = 0;

  uint64_t id_ = ++lastId_;
  float volume_ = 1;
  bool looping_ = false;
};

}  // namespace Engine
