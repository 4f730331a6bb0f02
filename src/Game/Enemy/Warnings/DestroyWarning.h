#pragma once

#include "Engine/Scene/Component.h"

/// A marker that its own animation takes away, by calling `Destroy` at its end.
class DestroyWarning : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DestroyWarning>& schema);

  /// Back to "ItemPool", when it came from there; otherwise it stays.
  void Destroy();
};
