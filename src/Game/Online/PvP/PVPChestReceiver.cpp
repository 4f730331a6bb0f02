/*
 * Pays out a league chest and plays its opening. OnStart finds the league from the trophies,
 * credits the wallet, fills in the amounts and starts the clip. The skeleton's event then reveals
 * the reward panel, and ClosePanelReward hides everything and sends a CSMultiplayer message. The
 * panel only displays the reward, since payment is already done by then.
 */
#include "Game/Online/PvP/PVPChestReceiver.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Tables/OnlineSheets.h"
#include "Game/NetSdk/NetManager.h"
#include "Game/Online/PvP/EndPVP.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PvPManager.h"

namespace {

// By league, from Bronze to Marshal.
constexpr const char* kChestSkins[] = {"Dong", "Bac", "Vang", "BachKim", "KimCuong", "DacBiet"};

/// The trophies after the match; before it when no result is held.
int TrophiesNow() {
  if (EndPVP::MatchResultIns && EndPVP::MatchResultIns->player) return EndPVP::MatchResultIns->player->trophy;
  // This is the same mode that EndPVP reads for the trophies before a match.
  const auto info = PvPManager::GetCurrentInfoByMode(1);
  return info ? info->trophy : 0;
}

}  // namespace

REGISTER_COMPONENT(PVPChestReceiver);

void PVPChestReceiver::Describe(Engine::Schema<PVPChestReceiver>& schema) {
  using Self = PVPChestReceiver;
  schema.Field("spineChest", &Self::spineChest).Required();
  schema.Field("panelReward", &Self::panelReward).Required();
  schema.Field("textGold", &Self::textGold).Required();
  schema.Field("textGem", &Self::textGem).Required();
  schema.Field("textModule", &Self::textModule).Required();
  schema.Field("eventData", &Self::eventData);
  schema.Operation("ClosePanelReward", &Self::ClosePanelReward);
}

std::string PVPChestReceiver::SkinOf(int indexRank) {
  // Dividing by the tier count drops the tier: index 7 gives 7 / 3 = 2, "Vang", and index 15 gives
  // 5, "DacBiet". The clamp keeps an index outside the leagues within the array.
  return kChestSkins[std::clamp(indexRank / PVPSingleton::kTiers, 0, static_cast<int>(std::size(kChestSkins)) - 1)];
}

void PVPChestReceiver::OnStart() {
  _indexRank = PVPSingleton::GetIndexRank(TrophiesNow());
  const auto& chest = PvPChestInfoSheet::Get(_indexRank);
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  // Payment happens here, once per start of the component, and does not wait for the clip or for
  // the panel to be closed.
  wallet->AddStar(chest.gold);
  wallet->AddGem(chest.gem);
  wallet->AddModule(chest.module);
  textGold->SetNumber(chest.gold);
  textGem->SetNumber(chest.gem);
  textModule->SetNumber(chest.module);

  _skin = SkinOf(_indexRank);
  spineChest->SetSkin(_skin);
  spineChest->ClearTracks();
  // The subscription comes before the animation starts, so that an event early in the clip is not
  // missed.
  spineChest->Fired.Subscribe(this, &PVPChestReceiver::OnChestEvent);
  spineChest->SetAnimation(0, spineChest->animation, false);
}

void PVPChestReceiver::OnChestEvent(const std::string& name) {
  // The clip may raise other events; only the one named in eventData opens the panel.
  if (name == eventData) panelReward->SetActive(true);
}

void PVPChestReceiver::ClosePanelReward() {
  SoundBase::Play(&SoundBase::Click);
  Owner().SetActive(false);
  panelReward->SetActive(false);
  TesNet::NetManager::Instance().showStatus = true;
  BrimwellTarnel::Network::CSMultiplayer().Send();
}
