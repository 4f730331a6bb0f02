#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

/// Holds the preview aircraft of the hangar, for content to find them by.
class PlayerSelectPreview : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerSelectPreview>& schema);

  std::vector<Engine::Ref<Engine::Object>> listPlayers;
};
