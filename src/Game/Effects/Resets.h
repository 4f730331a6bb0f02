#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class LineRenderer;
}

/// Puts the first two points of a pooled object's line back where they were written, whenever it is shown.
class RestartLineRenderer : public Engine::Component {
 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::LineRenderer> line;
  Engine::Vec2 pos0{0}, pos1{0};
};

/// Clears a pooled object's trail whenever it is shown.
class RestartTrail : public Engine::Component {
 protected:
  void OnEnable() override;
};

/// Destroys its object some seconds after it starts.
class AutoDestroy : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AutoDestroy>& schema);

  float destroyTime = 5;

 protected:
  void OnStart() override;
};
