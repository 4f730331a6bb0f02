#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/UpgradePlayer.h"

namespace Engine {
class Animator;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

/// One upgrade bar of the current aircraft: its rank stars, its pips, its value and the price of the next step.
/// It holds nothing between refreshes: each one reads the saved level again.
class StepBarUpgrade : public Engine::Component {
 public:
  static constexpr char nameDotNotify[] = "DotNotifyUpgrade";
  static constexpr float delayUpgrade = 0.25f;  // the pause that ends a paying run

  static void Describe(Engine::Schema<StepBarUpgrade>& schema);

  void ChangeUI();
  void ChangeTextPricePayUpgrade();
  /// The next step is affordable now.
  bool CheckConditionBlink() const;
  void EffectBlink();
  void ActiveUpgrade();
  void OpenStepBarUpgrade();
  void FullUpgrade();
  void ShowInfoUpgrade();
  void PlayParticleWingman();
  void ClearIndex();

  Vuzad::Data::UpgradeKind typeUpgrade = Vuzad::Data::UpgradeKind::BulletDamage;
  bool payByStar = true;
  std::vector<Engine::Ref<Engine::Image>> listIndex;
  Engine::Ref<Engine::Image> iconPrice;
  Engine::Ref<Engine::Text> txtPricePay;
  Engine::Ref<Engine::Object> buttonUpgrade, buttonUpgradeMax;
  std::vector<Engine::Ref<Engine::Image>> listStar;
  Engine::Ref<Engine::Object> upgradeNoftication;
  Engine::Ref<Engine::Animator> dotNotifyUpgrade;
  Engine::Ref<Engine::Text> textValueUpgrade;
  Engine::Ref<Engine::Object> bgUpgradeInfo;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleWingmans;

 protected:
  void OnEnable() override;

 private:
  bool IsWingmanBar() const { return typeUpgrade == Vuzad::Data::UpgradeKind::Wingman; }
  /// The aircraft is locked, or this is the wingman bar of a wingman not yet bought.
  bool IsBarLocked() const;
  bool IsAtMaximum() const;
  int Price() const;
  void FillPips(int count);
  Engine::Routine Pay();

  Vuzad::Data::UpgradePlayer upgradeData;
  bool hasData_ = false;
};
