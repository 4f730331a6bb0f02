#pragma once

#include "Engine/Scene/Component.h"

/// Shows an extra gun while the plane may fire. It looks once a second.
class GunExtra : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GunExtra>& schema);

  Engine::Ref<Engine::Object> Gun;

 protected:
  void OnWake() override;
  void OnStart() override { Run(FollowLock()); }

 private:
  Engine::Routine FollowLock();
};
