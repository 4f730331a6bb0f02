#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Tables/SerializableSet.h"

namespace NewUI {

/// Fills the game's tables when it wakes.
class InitData : public Engine::Component {
 public:
  static void Describe(Engine::Schema<InitData>& schema);

  SerializableSet data;

 protected:
  void OnWake() override;
};

}  // namespace NewUI
