#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Tables/SerializableSet.h"

/// Fills the game's tables when it wakes, and makes sure of the chosen aircraft's upgrade records when it starts.
class InitUnitGame : public Engine::Component {
 public:
  static void Describe(Engine::Schema<InitUnitGame>& schema);

  SerializableSet serializableSet;

 protected:
  void OnWake() override;
  void OnStart() override;
};
