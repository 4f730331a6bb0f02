#pragma once

#include "Engine/Scene/Component.h"

/// A puff of flame. It soon burns out, or is spent on the first enemy bullet that it meets.
class BulletFive : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BulletFive>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  float timeEnd = 0.3f;

 protected:
  void OnEnable() override;
};
