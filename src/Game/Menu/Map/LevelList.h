#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

// The plain list of levels that came before the map.

/// A level's button. Its children "Star1" to "Star3" show as many as were won.
class Level : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Level>& schema);

  void StartLevel() {}

  int number = 1;
  Engine::Ref<Engine::Object> lockImage;
  Engine::Ref<Engine::Text> label;

 protected:
  void OnStart() override;
};

/// The list itself, which has nothing left to do.
class SelectLevels : public Engine::Component {};

/// Plays the unlock animation of the map's top level, among the animators below it: the rays under the map's aircraft.
class RotateLevel : public Engine::Component {
 public:
  int LevelTop = 0;

 protected:
  void OnStart() override;
};
