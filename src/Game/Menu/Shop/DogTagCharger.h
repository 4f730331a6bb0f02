#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

/// The popup that sells dog tags for gems, in two packs. It binds its own pack buttons.
class DogTagCharger : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DogTagCharger>& schema);

  void Open();
  void Close();
  void BuyDogTag(int gemAmount, int dogtagReceive);

  Engine::Ref<Engine::Text> information, chargeStatus;
  Engine::Ref<Engine::Button> buyDogTagOption1;
  Engine::Ref<Engine::Text> textBuyDogtag1, textByGem1;
  int dogtagOption1 = 30;
  int gemOption1 = 10;
  Engine::Ref<Engine::Button> buyDogTagOption2;
  Engine::Ref<Engine::Text> textBuyDogtag2, textByGem2;
  int dogtagOption2 = 100;
  int gemOption2 = 30;
  Engine::Template animDogtag;
  Engine::Ref<Engine::RectTransform> dirSpawner;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowStatus(int /*amount*/ = 0);
  void FlyDogTags() const;
};
