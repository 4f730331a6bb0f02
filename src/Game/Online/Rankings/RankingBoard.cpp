#include "Game/Online/Rankings/RankingBoard.h"

#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Profile/ProfileRankinkItem.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/LeaderboardPanelPlayer.h"

namespace {

constexpr float kProfileDelay = 0.03f;  // seconds

}  // namespace

void RankingBoard::ReloadLeaderboard() {
  if (unreachable) unreachable->SetActive(false);
  if (scope == SCOPE_FACEBOOK && AccountManager::Instance().FbId().empty())
    return KivManager::Instance()->OpenPopup(popupUIRegister);
  GetLeaderboard();
}

void RankingBoard::GetLeaderboard() {
  cachedTask_.Cancel();
  if (unreachable) unreachable->SetActive(false);
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (const TempRankInfo* cached = FindCached(*listTempRankInfo, RankingType(), scope)) {
    if (Owner().IsActiveInHierarchy()) cachedTask_ = Run(ShowCached(*cached));
    return;
  }
  BrimwellTarnel::Network::CSGetLeaderboard request;
  request.type = RankingType();
  request.scope = scope;
  Address(request);
  if (request.Send()) return;
  // A dropped request gets no reply, which alone would end the loading display.
  LoadingDisplay().SetActive(false);
  if (unreachable) unreachable->SetActive(true);
}

// The entry goes with its own type and scope: one that the player has switched away from meanwhile is not shown.
Engine::Routine RankingBoard::ShowCached(TempRankInfo entry) {
  co_await Engine::Seconds(kCachedDelay);
  showingCache_ = true;
  Receive(entry.rankInfo, entry.listRankInfo, entry.type, entry.scope);
  showingCache_ = false;
}

void RankingBoard::Receive(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank, int forType,
                           int forScope) {
  if (forType != RankingType() || forScope != scope) return;
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (!showingCache_) listTempRankInfo->push_back({rankInfo, listRank, forType, forScope});
  // A closed screen keeps the reply for its next opening; showing it would take the shared rows and own place from
  // whichever ranking is open now.
  if (!Owner().IsActiveInHierarchy()) return;
  ShowRows(listRank);
  // This board's own place, not the static `instance`: that is the panel enabled last, which can be another screen's.
  if (const auto panel = Owner().GetInChildren<LeaderboardPanelPlayer>()) {
    panel->SetRankInfo(rankInfo);
    panel->UpdateUI();
  }
}

void RankingBoard::ShowList(const std::vector<RankInfo>& listRank, LeaderboardType kind, Engine::Object& content,
                            Engine::Object& loading) {
  DataLeaderboardSrc::listRank = listRank;
  content.SetActive(true);
  loading.SetActive(false);
  if (unreachable) unreachable->SetActive(false);  // a reply that came after all
  loopListView->SetupScroll(RankingType(), kind);
  if (scrollRect) scrollRect->ScrollToTop();
}

void RankingBoard::ShowProfile(int index) {
  ProfileRankinkItem::stItem = index;
  Engine::DelayedCall(this, kProfileDelay, [this] { KivManager::Instance()->OpenPopup(popupProfileRanking); });
}
