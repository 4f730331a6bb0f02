#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/Tween.h"

namespace Engine {

/// Lets content tween its own object, from how it is placed to the values given. Hiding it puts the object back.
///
///     TweenAnimation: {scale: 1.1, duration: 0.5, loops: -1, yoyo: true}
class TweenAnimation : public Component {
 public:
  static void Describe(Schema<TweenAnimation>& schema);

  /// Goes on forwards from where it is.
  void Play();
  void Restart();
  void PlayBackwards() { tween_.PlayBackwards(); }
  void Rewind() { tween_.Rewind(); }

  void CheckContent() const override;

  /// These two are offsets, and the others are end values.
  std::optional<Vec2> move;
  std::optional<float> turn;
  std::optional<Vec2> scale;
  std::optional<float> alpha;
  std::optional<Color> color;

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::InOutSine;
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;
  bool playOnEnable = true;
  Signal<> onComplete;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween Build();

  Tween tween_;
};

}  // namespace Engine
