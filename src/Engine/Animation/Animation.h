#pragma once

#include "Engine/Animation/ClipPlayer.h"

namespace Engine {

/// Plays one plain clip at a time. The first is its default. A clip that has ended leaves its last pose.
class Animation : public ClipPlayer {
 public:
  static void Describe(Schema<Animation>& schema);

  /// Both start from the beginning.
  void Play();
  void PlayClip(const std::string& name);
  /// Puts the objects back as they were.
  void Stop();

  bool IsPlaying(std::string_view name) const { return head_.clip && head_.Name() == name && !head_.IsFinished(); }
  /// How far that clip has got, in seconds; 0 when it is not the current one.
  float TimeOf(std::string_view name) const { return head_.Name() == name ? static_cast<float>(head_.time) : 0; }

  bool playOnEnable = true;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Step(float seconds) override;

 private:
  Playhead head_;
};

}  // namespace Engine
