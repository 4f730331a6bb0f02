#pragma once

#include "Engine/Physics/Roster.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Moves and turns its object steadily, just before contacts are looked for. Hiding it takes away the motion that it
/// was given since it woke, so that a pooled object does not drift off on its last life's course.
class RigidBody : public Component {
 public:
  static void Describe(Schema<RigidBody>& schema);

  static void MoveAll(float seconds);

  Vec2 velocity{0};           // world units a second
  float angularVelocity = 0;  // degrees a second, counter-clockwise

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Roster<RigidBody>;

  Vec2 firstVelocity_{0};
  float firstAngularVelocity_ = 0;
  int rosterSlot_ = -1;
};

}  // namespace Engine
