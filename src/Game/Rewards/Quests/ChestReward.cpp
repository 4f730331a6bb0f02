/*
 * Shows one chest's contents and credits them to the wallet. Enabling the popup picks the row,
 * fills the labels, moves the saved index on and marks the chest unpaid; Claim or OnDisable then
 * pays, whichever comes first.
 */
#include "Game/Rewards/Quests/ChestReward.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Platform/Storage/SaveStore.h"

REGISTER_COMPONENT(ChestReward);

void ChestReward::Describe(Engine::Schema<ChestReward>& schema) {
  schema.Field("numberStar", &ChestReward::numberStar).Required();
  schema.Field("numberGem", &ChestReward::numberGem).Required();
  schema.Field("numberModule", &ChestReward::numberModule).Required();
  schema.Field("currentIndexReward", &ChestReward::currentIndexReward);
  schema.Operation("Claim", &ChestReward::Claim);
}

void ChestReward::OnEnable() {
  // A saved index wins; the component's own field serves only while no index is stored.
  const int index =
      Platform::SaveStore::Exists(kChestIndexKey) ? AntiCheat::GetInt(kChestIndexKey) : currentIndexReward;
  // Past the last row, the last row repeats.
  const auto& row = StarChestRewardSheet::GetClamped(index);
  gold = row.goldNumber;
  gems = row.gem;
  modules = row.module;
  numberStar->SetNumber(gold);
  numberGem->SetNumber(gems);
  numberModule->SetNumber(modules);
  // The index moves on when the chest is shown, not when it is paid: with 3 stored, row 3 is shown
  // and 4 is saved.
  currentIndexReward = index + 1;
  AntiCheat::SetInt(kChestIndexKey, index + 1);
  unpaid_ = true;
}

void ChestReward::Pay() {
  // The flag is cleared in the same step that tests it, so the OnDisable that follows a Claim adds
  // nothing.
  if (!std::exchange(unpaid_, false)) return;
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  wallet->AddStar(gold);
  wallet->AddGem(gems);
  wallet->AddModule(modules);
}

void ChestReward::Claim() {
  Pay();
  KivManager::Instance()->Back();
  SoundBase::Play(&SoundBase::Click);
}
