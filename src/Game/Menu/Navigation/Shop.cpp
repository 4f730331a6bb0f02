#include "Game/Menu/Navigation/Shop.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/SoundBase.h"

namespace {

bool IsShown(std::string_view path) {
  const auto object = Engine::Scenes::FindObject(path);
  return object && object->IsActive();
}

bool IsOfferInTheWay() {
  return Engine::Scenes::ActiveName() == "Menu" && (IsShown("Canvas/PanelSpecialOffer") || IsShown("Canvas/StartPack"));
}

}  // namespace

REGISTER_COMPONENT(Shop);

void Shop::Describe(Engine::Schema<Shop>& schema) {
  schema.Field("ShopGame", &Shop::ShopGame).Required();
  schema.Operation("BtnShop", &Shop::BtnShop);
  schema.Operation("BtnExitShop", &Shop::BtnExitShop);
}

void Shop::OnWake() {
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
}

void Shop::BtnShop() {
  if (IsOfferInTheWay()) return;
  ShopGame->SetActive(true);
  FirebaseLogger::LogButtonClick("Shop", "Back");
  SoundBase::Play(&SoundBase::Click);
}

void Shop::BtnExitShop() {
  ShopGame->SetActive(false);
  SoundBase::Play(&SoundBase::Click);
}
