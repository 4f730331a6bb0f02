#pragma once

#include "Engine/UI/Look.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Keeps a decoration turning, pulsing, swaying or blinking, in real time and in step with all others of its period.
class IdleMotion final : public Widget, public Styler {
 public:
  static void Describe(Schema<IdleMotion>& schema);

  /// Degrees a second.
  float spin = 0;
  // How far it grows, moves and fades at the height of each period.
  float pulse = 0;
  Vec2 sway{0};
  float blink = 0;
  float period = 1;

 private:
  void OnUpdate() override;
  void Style(Look& look) const override;
};

}  // namespace Engine
