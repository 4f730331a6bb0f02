/*
 * Fills a row of the league table from the league and tier set in the scene. OnWake turns the pair
 * into one league index, which OnStart then uses for the name, the trophy minimum and the chest
 * amounts.
 */
#include "Game/Online/PvP/LeagueInfoItem.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Tables/OnlineSheets.h"

REGISTER_COMPONENT(LeagueInfoItem);

void LeagueInfoItem::Describe(Engine::Schema<LeagueInfoItem>& schema) {
  using Self = LeagueInfoItem;
  schema.Field("rank", &Self::rank);
  schema.Field("tier", &Self::tier);
  schema.Field("textRankName", &Self::textRankName).Required();
  schema.Field("txtTrophyMin", &Self::txtTrophyMin).Required();
  schema.Field("txtGold", &Self::txtGold).Required();
  schema.Field("txtGem", &Self::txtGem).Required();
  schema.Field("txtModule", &Self::txtModule).Required();
}

void LeagueInfoItem::OnWake() {
  // The last league has no tiers.
  if (rank == LeagueRank::Marshal) tier = 1;
  // Tiers count from 1 and leagues from 0. Gold (2) at tier 2 gives 2 + 2 * 3 - 1 = 7, and Marshal
  // gives 1 + 5 * 3 - 1 = 15, which is kFirstMarshalIndex.
  _index = tier + static_cast<int>(rank) * PVPSingleton::kTiers - 1;
}

void LeagueInfoItem::OnStart() {
  if (const auto name = PVPSingleton::GetRankNameByRankIndex(_index)) textRankName->SetText(*name);
  txtTrophyMin->SetText(Engine::Format("{0}+", PvPRankBaseSheet::Get(_index).minTrophy));
  const auto& chest = PvPChestInfoSheet::Get(_index);
  txtGold->SetNumber(chest.gold);
  txtGem->SetNumber(chest.gem);
  txtModule->SetNumber(chest.module);
}
