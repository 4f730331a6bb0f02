#pragma once

#include "Engine/Time/Ease.h"
#include "Engine/UI/Look.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Fades, grows or slides its object in whenever that is activated, and in and out with the page or popup around it.
/// It runs in real time and changes only the drawing, so it never fights a layout or a tween.
class AnimatedElement final : public Widget, public Styler {
 public:
  static void Describe(Schema<AnimatedElement>& schema);

  /// Sets off from wherever it is.
  void Play(bool shown);
  void JumpTo(bool shown);

  // How it looks while hidden.
  Vec2 offset{0};
  float scale = 1;
  bool fade = true;

  /// Before it comes in; it leaves at once.
  float delay = 0;
  float showSeconds = 0.28f;
  float hideSeconds = 0.12f;
  Ease ease = Ease::OutBack;

 protected:
  void OnEnable() override;

 private:
  void Style(Look& look) const override;
  /// 0 when hidden and 1 when shown.
  float Presence() const;

  bool shown_ = true;
  float presenceAtChange_ = 1;
  double changedAt_ = 0;
};

}  // namespace Engine
