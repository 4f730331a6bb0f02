/*
 * Maps the columns of the PvP and social tables onto their row structs, each starting with the
 * field that `Deserializer` takes as the key.
 */
#include "Game/Foundation/Tables/OnlineSheets.h"

#include "Engine/Core/Schema.h"

void PvPRankBaseSheet::Describe(Engine::Schema<PvPRankBaseSheet>& schema) {
  // Rows are keyed by `id`; `rankId` and `tier` are ordinary values that may repeat from row to
  // row without failing the load.
  schema.Field("id", &PvPRankBaseSheet::id);
  schema.Field("rankName", &PvPRankBaseSheet::rankName);
  schema.Field("rankId", &PvPRankBaseSheet::rankId);
  schema.Field("tier", &PvPRankBaseSheet::tier);
  schema.Field("matchRange", &PvPRankBaseSheet::matchRange);
  schema.Field("minTrophy", &PvPRankBaseSheet::minTrophy);
  schema.Field("maxTrophy", &PvPRankBaseSheet::maxTrophy);
  schema.Field("loseTrophy", &PvPRankBaseSheet::loseTrophy);
  schema.Field("winTrophy", &PvPRankBaseSheet::winTrophy);
  schema.Field("drawTrophy", &PvPRankBaseSheet::drawTrophy);
}

void PvPBonusTrophySheet::Describe(Engine::Schema<PvPBonusTrophySheet>& schema) {
  // The key only numbers the rows. A search by `deviationRange` has to go through the values,
  // since the dictionary isn't keyed by it.
  schema.Field("id", &PvPBonusTrophySheet::id);
  schema.Field("deviationRange", &PvPBonusTrophySheet::deviationRange);
  schema.Field("bonus", &PvPBonusTrophySheet::bonus);
}

void PvPChestInfoSheet::Describe(Engine::Schema<PvPChestInfoSheet>& schema) {
  schema.Field("id", &PvPChestInfoSheet::id);
  schema.Field("gold", &PvPChestInfoSheet::gold);
  schema.Field("gem", &PvPChestInfoSheet::gem);
  schema.Field("module", &PvPChestInfoSheet::module);
}

void SocialInteractionSheet::Describe(Engine::Schema<SocialInteractionSheet>& schema) {
  // This is the key despite its different name, so it has to run from 0 without a gap to pass
  // `Deserializer::Check`.
  schema.Field("numberOfOrder", &SocialInteractionSheet::numberOfOrder);
  schema.Field("nameOfQuest", &SocialInteractionSheet::nameOfQuest);
  schema.Field("price", &SocialInteractionSheet::price);
  schema.Field("numberOfFriend", &SocialInteractionSheet::numberOfFriend);
}
