/*
 * Asks the server for the PvP leaderboard when it is enabled, and fills the display when
 * SetUpLeaderboard is called with the records. Until then either the loading display or the
 * unreachable one stands in for the content. The records are shared through the static
 * DataLeaderboardPVP::listProfiles, which is set with the reply and emptied on disabling. A
 * profile is opened by row index, handed over in another static, ProfilePVPRankingItem::stItem.
 */
#include "Game/Online/PvP/UIPVPLeaderboard.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/DataLeaderboardPVP.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/ProfilePVPRankingItem.h"

namespace {

constexpr float kProfileDelay = 0.03f;

}  // namespace

REGISTER_COMPONENT(UIPVPLeaderboard);

void UIPVPLeaderboard::Describe(Engine::Schema<UIPVPLeaderboard>& schema) {
  using Self = UIPVPLeaderboard;
  schema.Field("goContent", &Self::goContent).Required();
  schema.Field("goLoading", &Self::goLoading).Required();
  // The one display that content may leave out, which is why its uses are guarded by a null check.
  schema.Field("unreachable", &Self::unreachable);
  schema.Field("scrollRect", &Self::scrollRect).Required();
  schema.Field("profilePVP", &Self::profilePVP).Required();
  schema.Field("playerName", &Self::playerName).Required();
  schema.Field("playerRank", &Self::playerRank).Required();
  schema.Field("playerTrophy", &Self::playerTrophy).Required();
  schema.Field("playerRankPVP", &Self::playerRankPVP).Required();
  schema.Field("playerAvatar", &Self::playerAvatar).Required();
  schema.Field("playerRankVisual", &Self::playerRankVisual).Required();
  schema.Field("loopListView", &Self::loopListView).Required();
  schema.Operation("ShowProfile", &Self::ShowProfile);
  schema.Operation("OnClose", &Self::OnClose);
}

void UIPVPLeaderboard::OnWake() { Instance = this; }

void UIPVPLeaderboard::OnStart() {
  auto& account = AccountManager::Instance();
  playerName->SetText(account.Name());
  Avatar::ShowPanel(*playerAvatar, account.FbId());
}

void UIPVPLeaderboard::OnEnable() {
  // The question marks stay until a reply brings the player's own record.
  for (const auto& text : {playerRank, playerTrophy, playerRankPVP}) text->SetText("?");
  if (DataLeaderboardPVP::listProfiles) return;
  BrimwellTarnel::Network::CSPvPLeaderboard ask;
  ask.mode = 1;
  const bool sent = ask.Send();
  // A dropped request gets no reply, which alone would end the loading display.
  goLoading->SetActive(sent);
  goContent->SetActive(false);
  if (unreachable) unreachable->SetActive(!sent);
}

// A list left here would make the next OnEnable return early, with question marks in the player's
// panel and no request sent.
void UIPVPLeaderboard::OnDisable() { DataLeaderboardPVP::listProfiles.reset(); }

// An absent list differs from an empty one: the first is only logged, while the second shows the
// content with no rows. The player's record may be missing on its own, and the list is then still
// shown.
void UIPVPLeaderboard::SetUpLeaderboard(const std::optional<std::vector<BrimwellTarnel::Network::PvPRankInfo>>& data,
                                        const std::optional<BrimwellTarnel::Network::PvPRankInfo>& player) {
  if (!data) return Vorn::Logger::LogWarning("PVP Data leaderboard is NULL");
  if (player) ShowOwnPlace(*player);
  // The records and their count are in place before the list is set up and scrolled, so rows built
  // by those calls can rely on both.
  DataLeaderboardPVP::listProfiles = data;
  goContent->SetActive(true);
  goLoading->SetActive(false);
  if (unreachable) unreachable->SetActive(false);
  loopListView->mListItemTotalCount = static_cast<int>(data->size());
  scrollRect->SetCount(loopListView->mListItemTotalCount);
  loopListView->SetupScroll();
  scrollRect->ScrollToRow(0);
}

// The rank counts from 0, so a rank of 0 is shown as place 1. The league is not taken from the
// record but worked out from the trophies, and its index picks both the picture and the name; a
// league without a name leaves the text blank.
void UIPVPLeaderboard::ShowOwnPlace(const BrimwellTarnel::Network::PvPRankInfo& player) {
  playerRank->SetText(Helper::GetRankMinified(player.rank + 1));
  playerTrophy->SetNumber(player.trophy);
  const int league = PVPSingleton::GetIndexRank(player.trophy);
  playerRankVisual->SetSprite(PVPSingleton::Instance()->GetRankVisual(league));
  playerRankPVP->SetText(PVPSingleton::GetRankNameByRankIndex(league).value_or(""));
}

void UIPVPLeaderboard::ShowProfile(int index) {
  // The index is stored at once and the popup opens only after the delay, so the profile finds the
  // chosen row already set.
  ProfilePVPRankingItem::stItem = index;
  Engine::DelayedCall(this, kProfileDelay, [this] { KivManager::Instance()->OpenPopup(profilePVP); });
}

void UIPVPLeaderboard::OnClose() {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
}
