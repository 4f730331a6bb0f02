/*
 * Fills the player's own panel from the stored rank record, or from the account when there is
 * none. RankingBoard::Receive stores the record first and then calls UpdateUI.
 */
#include "Game/Online/Rankings/LeaderboardPanelPlayer.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Rankings/RankRow.h"

REGISTER_COMPONENT(LeaderboardPanelPlayer);

void LeaderboardPanelPlayer::Describe(Engine::Schema<LeaderboardPanelPlayer>& schema) {
  schema.Field("ImgAvatar", &LeaderboardPanelPlayer::ImgAvatar).Required();
  schema.Field("textName", &LeaderboardPanelPlayer::textName).Required();
  schema.Field("textRank", &LeaderboardPanelPlayer::textRank).Required();
  schema.Field("textScore", &LeaderboardPanelPlayer::textScore).Required();
  schema.Operation("UpdateUI", &LeaderboardPanelPlayer::UpdateUI);
}

void LeaderboardPanelPlayer::UpdateUI() {
  // A reply without the player's own row still shows who the player is.
  if (!rankInfo) {
    textName->SetText(AccountManager::Instance().Name());
    textRank->SetText("-");
    textScore->SetText("-");
    return RankRow::ShowAvatar(*this, ImgAvatar, AccountManager::Instance().FbId(), avatarTask_);
  }
  // The name is optional in the record; an absent one shows as empty text.
  textName->SetText(rankInfo->name.value_or(""));
  // Ranks count from 0 and are shown from 1: rank 4 shows 5. A negative rank is raised to 0 first,
  // so -1 shows 1.
  textRank->SetNumber(std::max(rankInfo->rank, 0) + 1);
  textScore->SetNumber(rankInfo->score);
  RankRow::ShowAvatar(*this, ImgAvatar, rankInfo->fbId.value_or(""), avatarTask_);
}
