#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

class CrvItem;

namespace QuickAccess {

/// The plane's state part: what it has collected in this battle, its shield and its wingman.
class APlayerState : public Engine::Component {
 public:
  static void Describe(Engine::Schema<APlayerState>& schema);

  virtual void PickUpItem(Engine::Ref<CrvItem> item);
  /// Stars are gold.
  virtual int Star() const { return _star; }
  virtual void SetStar(int stars);
  virtual int Gem() const { return _gem; }
  virtual void SetGem(int gems);
  /// Shows that a special item was collected.
  virtual void PlayFX() {}

  // These end and begin the part's own subscriptions to the level.
  virtual void DestroyCallback() = 0;
  virtual void SubscribeCallback() = 0;

  virtual void DestroyWingman() = 0;
  virtual void SetShieldActive(float activeTime) = 0;

  Engine::Event<Engine::Ref<CrvItem>> onPickUpItem;
  Engine::Event<int> onPickUpSpecialItem;
  /// How many seconds a timed pick-up lasts.
  float itemActiveTime = 15;
  // Raised with the change, new minus old.
  Engine::Event<int> onAddStar;
  Engine::Event<int> onAddGem;

 private:
  int _star = 0;
  int _gem = 0;
};

}  // namespace QuickAccess
}  // namespace Corvane
