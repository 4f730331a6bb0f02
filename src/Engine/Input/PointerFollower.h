#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Keeps its object under the pointer while that is held.
class PointerFollower : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace Engine
