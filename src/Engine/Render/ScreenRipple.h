#pragma once

#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Ramp.h"

namespace Engine {

/// Bends the picture of the world in rings about some drops, like water. Whoever adds a drop also moves its time on.
class ScreenRipple : public Drawable {
 public:
  struct Drop {
    static void Describe(Schema<Drop>& schema);

    /// In fractions of the picture, from its bottom left.
    Vec2 position{0};
    float time = 0;
  };

  static void Describe(Schema<ScreenRipple>& schema);

  ScreenRipple() { order = kOverlayOrder - 1; }

  std::vector<Drop> drops;
  /// The water's height over the unit of time after a wave's front has passed; 0.5 is level.
  Ramp<float> waveform{0.5f, 1, 0.1f, 0.8f, 0.3f, 0.6f, 0.45f, 0.5f};
  /// In heights of the picture a unit of time.
  float waveSpeed = 1.25f;
  float refractionStrength = 0.5f;
  /// The sheen on the crests.
  Color reflectionColor{0.5f, 0.5f, 0.5f, 1};
  float reflectionStrength = 0.7f;

 protected:
  void Draw(DrawList& list) override;

 private:
  bool IsInSight(const Drop& drop) const;
  /// The grid point's `uv` is where it takes the picture from, and its colour the sheen.
  Vertex Disturb(Vec2 point) const;
};

}  // namespace Engine
