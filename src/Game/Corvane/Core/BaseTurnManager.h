#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane {

/// A group of enemies that share a path.
class BaseTurnManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BaseTurnManager>& schema);

  void CheckContent() const override;

  /// Each enemy follows a copy of its own, placed where it spawns.
  Engine::Template path;

 protected:
  BaseTurnManager() = default;
};

}  // namespace Corvane
