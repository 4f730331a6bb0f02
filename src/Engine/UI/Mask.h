#pragma once

#include "Engine/UI/Look.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Cuts off what its children draw, and where they take the pointer, at the edge of its rectangle.
class Mask final : public Widget, public Styler {
 private:
  void Style(Look& look) const override { look.clips = true; }
};

}  // namespace Engine
