/*
 * Sells two packs of dog tags for gems, taking the gems first and adding the tags only once they
 * are paid. `OnStart` binds the buttons and subscribes to changes of the dog tag count, while
 * `OnEnable` rewrites the texts each time the popup appears. `ShowStatus` serves both, so the
 * status line also follows the count while the popup is open. When the gems do not suffice, the
 * popup hides itself and leaves the notice to `UpgradeSystem`.
 */
#include "Game/Menu/Shop/DogTagCharger.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Menu/Effects/AnimMoneyUICtrl.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"
#include "Game/Menu/Popups/KivManager.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// Lays out the label's parent group at once, because a new text can change the label's width. A
// label without a parent is passed over.
void Rebuild(const Engine::Ref<Engine::Text>& label) {
  if (const auto group = label->Owner().Parent()) Engine::Layout::RebuildNow(*group);
}

}  // namespace

REGISTER_COMPONENT(DogTagCharger);

void DogTagCharger::Describe(Engine::Schema<DogTagCharger>& schema) {
  using Self = DogTagCharger;
  schema.Field("information", &Self::information).Required();
  schema.Field("chargeStatus", &Self::chargeStatus).Required();
  schema.Field("buyDogTagOption1", &Self::buyDogTagOption1).Required();
  schema.Field("textBuyDogtag1", &Self::textBuyDogtag1).Required();
  schema.Field("textByGem1", &Self::textByGem1).Required();
  schema.Field("dogtagOption1", &Self::dogtagOption1);
  schema.Field("gemOption1", &Self::gemOption1);
  schema.Field("buyDogTagOption2", &Self::buyDogTagOption2).Required();
  schema.Field("textBuyDogtag2", &Self::textBuyDogtag2).Required();
  schema.Field("textByGem2", &Self::textByGem2).Required();
  schema.Field("dogtagOption2", &Self::dogtagOption2);
  schema.Field("gemOption2", &Self::gemOption2);
  schema.Field("animDogtag", &Self::animDogtag);
  schema.Field("dirSpawner", &Self::dirSpawner);
  schema.Operation("Open", &Self::Open);
  schema.Operation("Close", &Self::Close);
}

void DogTagCharger::OnStart() {
  // The lambda reads the price and the pack size at the click, not at the binding, so it uses the
  // fields' values of that moment.
  buyDogTagOption1->onClick.Subscribe(this, [this] { BuyDogTag(gemOption1, dogtagOption1); });
  buyDogTagOption2->onClick.Subscribe(this, [this] { BuyDogTag(gemOption2, dogtagOption2); });
  DogTagHandler::OnDogTagChangedSuccess.Subscribe(this, &DogTagCharger::ShowStatus);
}

void DogTagCharger::OnEnable() {
  ShowStatus();
  // The integer division drops any part of a minute: 90 seconds would be shown as 1.
  information->SetTerm("dogtag_charger_description",
                       {std::to_string(DogTagHandler::Instance()->numberSecondGainingOneDogTag / kSecondsPerMinute)});
  textBuyDogtag1->SetTerm("dogtag_charger_buy_dogtag", {std::to_string(dogtagOption1)});
  textBuyDogtag2->SetTerm("dogtag_charger_buy_dogtag", {std::to_string(dogtagOption2)});
  textByGem1->SetTerm("dogtag_charger_by_gem", {std::to_string(gemOption1)});
  textByGem2->SetTerm("dogtag_charger_by_gem", {std::to_string(gemOption2)});
  Rebuild(textBuyDogtag1);
  Rebuild(textBuyDogtag2);
}

// The event's argument is ignored and the count read afresh, which lets `OnEnable` call this
// without one. A count at the limit or above it shows as full.
void DogTagCharger::ShowStatus(int /*amount*/) {
  const bool regaining = DogTagHandler::Instance()->NumberOfDogTag() < DogTagHandler::MAX_DOGTAG_TO_GAINING;
  chargeStatus->SetTerm(regaining ? "dogtag_charger_status" : "dog_tag_full");
}

void DogTagCharger::Open() {
  SoundBase::Play(&SoundBase::Click);
  Owner().SetActive(true);
}

void DogTagCharger::Close() {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
}

void DogTagCharger::BuyDogTag(int gemAmount, int dogtagReceive) {
  SoundBase::Play(&SoundBase::Click);
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  // `MinusGem` is tried only when the balance suffices, and its own refusal counts the same. With
  // 9 gems the first pack, at its default price of 10, ends here with nothing added.
  if (wallet->GemNumber() < gemAmount || !wallet->MinusGem(gemAmount)) {
    Owner().SetActive(false);
    NewUI::UpgradeSystem::Instance()->ActivePopUpNotEnoughMoney(NewUI::UpgradeSystem::kNotEnoughGems);
    return;
  }
  // The flight is only for show: it may be skipped, and the tags are added all the same.
  FlyDogTags();
  DogTagHandler::Instance()->AddDogTag(dogtagReceive);
}

void DogTagCharger::FlyDogTags() const {
  const auto money = PoolSpawnMoney::Instance();
  // The effect needs the pool, the template and the spot to start from; if one is absent, nothing
  // flies.
  if (!money || !animDogtag || !dirSpawner) return;
  const auto group = money->SpawnUI(animDogtag, Engine::Ref<Engine::Object>(&Owner()), *dirSpawner);
  if (const auto flight = group->Get<AnimMoneyUICtrl>()) flight->RunAnim();
}
