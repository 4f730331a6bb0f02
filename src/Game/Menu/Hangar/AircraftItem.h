#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Animator;
class Button;
class ColorEffect;
class Image;
class Text;
}  // namespace Engine

/// One cell of the hangar's list: selects its aircraft, and offers it for gems or crafts, or to be used.
class AircraftItem : public Engine::Component {
 public:
  static constexpr char kComingSoon[] = "Coming Soon";

  static void Describe(Engine::Schema<AircraftItem>& schema);

  /// Without `force`, selecting the selected cell again does nothing.
  void SetSelected(bool force);
  void SetUnSelected(bool force);
  void SetUse();
  void SetNotUse();
  void ActiveBuyPlaneByGem();
  void ActiveBuyPlaneByCraft();
  void UnlockPlane();
  void OnClickSelf() { SetSelected(false); }

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Button> selfButton;
  Vuzad::Data::AirCraftKind kind = Vuzad::Data::AirCraftKind::F38Lighting;
  Engine::Ref<Engine::ColorEffect> effect;
  Engine::Ref<Engine::Button> buttonSetUse;
  Engine::Ref<Engine::Text> useText;
  Engine::Ref<Engine::Button> buttonBuyGem;
  Engine::Ref<Engine::Text> priceGem;
  Engine::Ref<Engine::Button> buttonBuyCraft;
  Engine::Ref<Engine::Text> priceCraft;
  bool isSelected = false;
  bool isComingSoon = false;
  int craftCollected = 0;
  Engine::Ref<Engine::Image> background;
  Engine::Sprite backgroundGray, backgroundNormal;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Vuzad::Data::AirCraftInfo& Aircraft() const;
  int Index() const { return static_cast<int>(kind); }
  void ShowUseButton(bool inUse);
  void ShowCraftPrice();
  void LookOwned();
};
