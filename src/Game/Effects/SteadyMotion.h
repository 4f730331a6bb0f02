#pragma once

#include "Engine/Scene/Component.h"

/// Moves its object at a steady velocity.
class AutoMove : public Engine::Component {
 public:
  enum class Space { World, Self };

  static void Describe(Engine::Schema<AutoMove>& schema);

  Engine::Vec2 translationSpeed{0};
  Space space = Space::Self;

 protected:
  void OnUpdate() override;
};

/// Turns its object counter-clockwise by so many degrees a second.
class AutoRotate : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AutoRotate>& schema);

  float rotationSpeed = 0;

 protected:
  void OnUpdate() override { Owner().Rotate(rotationSpeed * Engine::Time::Delta()); }
};

/// Turns its object clockwise by so many degrees a frame, also while the game is held.
class Rotate : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Rotate>& schema);

  float speed = 3;

 protected:
  void OnUpdate() override { Owner().SetAngle(Owner().Angle() - speed); }
};
