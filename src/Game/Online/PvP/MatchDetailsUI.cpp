/*
 * Fills the two player cards of a match summary once, when the component starts. The match figures
 * come from EndPVP::MatchResultIns, either side of which may be absent. The player's identity
 * comes from the local account and the aircraft from the current squad selection, so that card is
 * partly filled even without a result. The opponent's card depends wholly on the result. Both
 * cards go through ShowLeague, so a league is derived from trophies the same way for each.
 */
#include "Game/Online/PvP/MatchDetailsUI.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/EndPVP.h"
#include "Game/Online/PvP/PVPSingleton.h"

namespace {

// Both the name and the badge come from one index, so they agree. If the league has no localized
// name, the text stays as it was while the badge is still set.
void ShowLeague(int trophy, Engine::Text& name, Engine::Image& badge) {
  const int index = PVPSingleton::GetIndexRank(trophy);
  if (const auto league = PVPSingleton::GetRankNameByRankIndex(index); league && !league->empty())
    name.SetText(*league);
  badge.SetSprite(PVPSingleton::Instance()->GetRankVisual(index));
}

}  // namespace

REGISTER_COMPONENT(MatchDetailsUI);

void MatchDetailsUI::Describe(Engine::Schema<MatchDetailsUI>& schema) {
  using Self = MatchDetailsUI;
  schema.Field("imagePlayer", &Self::imagePlayer).Required();
  schema.Field("textPlayerName", &Self::textPlayerName).Required();
  schema.Field("textPlayerID", &Self::textPlayerID).Required();
  schema.Field("textPlayerTrophy", &Self::textPlayerTrophy).Required();
  schema.Field("imagePlayerRank", &Self::imagePlayerRank).Required();
  schema.Field("textPlayerRank", &Self::textPlayerRank).Required();
  schema.Field("textPlayerScore", &Self::textPlayerScore).Required();
  schema.Field("imagePlayerMainAC", &Self::imagePlayerMainAC).Required();
  schema.Field("imagePlayerBackUpAC", &Self::imagePlayerBackUpAC).Required();
  schema.Field("imageOpponent", &Self::imageOpponent).Required();
  schema.Field("textOpponentName", &Self::textOpponentName).Required();
  schema.Field("textOpponentID", &Self::textOpponentID).Required();
  schema.Field("textOpponentTrophy", &Self::textOpponentTrophy).Required();
  schema.Field("imageOpponentRank", &Self::imageOpponentRank).Required();
  schema.Field("textOpponentRank", &Self::textOpponentRank).Required();
  schema.Field("textOpponentScore", &Self::textOpponentScore).Required();
  schema.Field("imageOpponentMainAC", &Self::imageOpponentMainAC).Required();
  schema.Field("imageOpponentBackUpAC", &Self::imageOpponentBackUpAC).Required();
  schema.Operation("Close", &Self::Close);
}

void MatchDetailsUI::OnStart() {
  const auto& result = EndPVP::MatchResultIns;
  // ShowPlayer is called in every case and takes null for a missing side, while ShowOpponent is
  // skipped, leaving its card as the scene has it.
  ShowPlayer(result && result->player ? &*result->player : nullptr);
  if (result && result->opponent) ShowOpponent(*result->opponent);
}

void MatchDetailsUI::ShowPlayer(const PlayerPvPInfo* player) {
  auto& account = AccountManager::Instance();
  Avatar::ShowCard(*imagePlayer, account.FbId());
  textPlayerName->SetText(account.Name());
  textPlayerID->SetNumber(account.Code());
  // Only trophies, league and score need the result. Without it these fields keep what the scene
  // gave them.
  if (player) {
    textPlayerTrophy->SetNumber(player->trophy);
    ShowLeague(player->trophy, *textPlayerRank, *imagePlayerRank);
    textPlayerScore->SetNumber(player->score);
  }
  const auto pvp = PVPSingleton::Instance();
  // These ids are read from the selection when the card is drawn, not from the match result, so
  // they show the squad selected at that moment.
  imagePlayerMainAC->SetSprite(pvp->GetArtAircraft(BattleSquadSelection::MainAircraftId));
  imagePlayerBackUpAC->SetSprite(pvp->GetArtAircraft(BattleSquadSelection::BackupAircraftId));
}

void MatchDetailsUI::ShowOpponent(const PlayerPvPInfo& opponent) {
  Avatar::ShowCard(*imageOpponent, opponent.fbId.value_or(""));
  textOpponentName->SetText(opponent.name.value_or(""));
  textOpponentID->SetNumber(opponent.code);
  textOpponentTrophy->SetNumber(opponent.trophy);
  ShowLeague(opponent.trophy, *textOpponentRank, *imageOpponentRank);
  // A negative score is shown as 0, so -1 reads as 0. The player's own score above is written
  // unchanged.
  textOpponentScore->SetNumber(std::max(opponent.score, 0));
  // Place 0 is the main aircraft and place 1 the backup. The size check must come before both
  // reads, and a shorter squad sets neither picture.
  if (opponent.squad && opponent.squad->size() >= 2) {
    // A peer may name an aircraft this build lacks; that slot is left without art.
    const auto pvp = PVPSingleton::Instance();
    imageOpponentMainAC->SetSprite(pvp->GetArtAircraft((*opponent.squad)[0]));
    imageOpponentBackUpAC->SetSprite(pvp->GetArtAircraft((*opponent.squad)[1]));
  }
}

void MatchDetailsUI::Close() {
  // The panel is only hidden, and the result in EndPVP stays held.
  Owner().SetActive(false);
  SoundBase::Play(&SoundBase::Click);
}
