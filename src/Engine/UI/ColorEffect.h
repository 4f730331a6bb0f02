#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Look.h"

namespace Engine {

/// While enabled, greys or tints its object and everything below it.
class ColorEffect final : public Component, public Styler {
 public:
  static void Describe(Schema<ColorEffect>& schema);

  bool grey = true;
  Color tint = kWhite;

 private:
  void Style(Look& look) const override;
};

}  // namespace Engine
