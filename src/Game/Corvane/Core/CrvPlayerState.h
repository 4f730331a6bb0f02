#pragma once

#include "Game/Corvane/Core/QuickAccess/APlayerHealth.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"

namespace Corvane {

/// The kit's state part. It knows pick-ups by their objects' names, and has a shield.
class CrvPlayerState : public QuickAccess::APlayerState {
 public:
  static void Describe(Engine::Schema<CrvPlayerState>& schema);

  void PickUpItem(Engine::Ref<CrvItem> item) override;
  void DestroyCallback() override {}
  void SubscribeCallback() override {}
  void DestroyWingman() override {}
  void SetShieldActive(float activeTime) override;
  virtual void AddStar(int number) { SetStar(Star() + number); }

  Engine::Ref<Engine::Object> shieldObj;

 protected:
  void OnStart() override;

 private:
  void ShowShield(bool shown);

  Engine::Ref<QuickAccess::APlayerHealth> playerH;
};

}  // namespace Corvane
