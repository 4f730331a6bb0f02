#pragma once

#include "Engine/Scene/Component.h"

/// Marks where cross-promotion would go. It does nothing.
class CrossAds : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CrossAds>& schema);

  bool isTest = false;
};
