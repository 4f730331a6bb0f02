#pragma once

#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Menu/Hangar/AdvancedKind.h"

namespace Engine {
class Button;
class ColorEffect;
class Popup;
class Image;
class Text;
}  // namespace Engine
class MenuAdvancedUpgrade;
class PlayerAttackPreview;

/// The purchase tab of one advanced weapon: its rank and sub-rank pips, and the price of the next level in gems or
/// modules, whichever its table row asks.
class AdvancedUpgradeUITab : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AdvancedUpgradeUITab>& schema);

  void ClickButtonUpgradePriceGem();
  void ClickButtonUpgradePriceModule();
  /// A purchase is possible and affordable now.
  bool CheckConditionBlink() const;
  bool CheckMaxUpgrade() const;
  void UpdateUI();

  AdvancedKind advancedKind = AdvancedKind::Focus;
  Engine::Sprite gemIcon, moduleIcon;
  std::vector<Engine::Ref<Engine::Image>> listRank, listSubRank;
  Engine::Ref<Engine::Text> upgradePrice;
  Engine::Ref<Engine::Image> upgradePriceIcon;
  Engine::Ref<Engine::Button> buttonUpgrade;
  Engine::Ref<Engine::Object> notifyObject;
  Engine::Ref<MenuAdvancedUpgrade> menuAdvancedUpgrade;
  Engine::Ref<PlayerAttackPreview> preview;
  int rank = 0;
  int subRank = 0;
  int gemPrice = 0;
  int modulePrice = 0;
  int currentLevelUpgrade = 0;
  int levelCount = 0;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void Fetch();
  void SetButtonTypePrice();
  void ActiveUpgrade();
  /// Pays `price` with `spend` when the balance allows, else opens `refusal`.
  void Buy(int price, int balance, bool (*spend)(int), std::string_view currency, Engine::Ref<Engine::Popup> refusal);

  Engine::Ref<Engine::ColorEffect> buttonEfx;
};
