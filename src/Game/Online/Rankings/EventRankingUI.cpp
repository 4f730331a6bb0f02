#include "Game/Online/Rankings/EventRankingUI.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Profile/ProfileRankinkItem.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/LeaderboardPanelPlayer.h"
#include "Game/Online/Rankings/UILocalRanking.h"
#include "Game/Rewards/Event/EventInit.h"

REGISTER_COMPONENT(EventRankingUI);

namespace {

constexpr float kProfileDelay = 0.03f;  // seconds

}  // namespace

void EventRankingUI::Describe(Engine::Schema<EventRankingUI>& schema) {
  schema.Field("Lights", &EventRankingUI::Lights);
  schema.Field("contentEvent", &EventRankingUI::contentEvent).Required();
  schema.Field("loadingEvent", &EventRankingUI::loadingEvent).Required();
  schema.Field("loopListView", &EventRankingUI::loopListView).Required();
  schema.Field("scrollRect", &EventRankingUI::scrollRect);
  schema.Field("popupUIRegister", &EventRankingUI::popupUIRegister).Required();
  schema.Field("popupProfileRanking", &EventRankingUI::popupProfileRanking).Required();
  schema.Operation("ChooseEventRankingScope", &EventRankingUI::ChooseEventRankingScope);
  schema.Operation("ReloadLeaderboard", &EventRankingUI::ReloadLeaderboard);
  schema.Operation("ShowProfile", &EventRankingUI::ShowProfile);
}

void EventRankingUI::OnEnable() {
  if (!listTempRankInfo) listTempRankInfo.emplace();
  FLAG_EVENT_RANKING = true;
  eventName = EventInit::Instance()->CurrentEventName;
  ChooseEventRankingScope(0);
}

void EventRankingUI::ChooseEventRankingScope(int value) {
  scope = value;
  loadingEvent->SetActive(true);
  contentEvent->SetActive(false);
  for (size_t i = 0; i < Lights.size(); ++i)
    if (Lights[i]) Lights[i]->SetActive(static_cast<int>(i) == scope);
  ReloadLeaderboard();
}

void EventRankingUI::ReloadLeaderboard() {
  if (scope == SCOPE_FACEBOOK && AccountManager::Instance().FbId().empty())
    return KivManager::Instance()->OpenPopup(popupUIRegister);
  GetLeaderboard();
}

void EventRankingUI::GetLeaderboard() {
  cachedTask_.Cancel();
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (const TempRankInfo* cached = FindCached(*listTempRankInfo, type, scope)) {
    if (Owner().IsActiveInHierarchy()) cachedTask_ = Run(ShowCached(*cached));
    return;
  }
  BrimwellTarnel::Network::CSGetLeaderboard request;
  request.type = type;
  request.scope = scope;
  request.eventName = eventName;
  request.Send();
}

Engine::Routine EventRankingUI::ShowCached(TempRankInfo entry) {
  co_await Engine::Seconds(UILocalRanking::kCachedDelay);
  showingCache_ = true;
  SetupLeaderboard(entry.rankInfo, entry.listRankInfo, entry.scope);
  showingCache_ = false;
}

void EventRankingUI::SetupLeaderboard(const std::optional<BrimwellTarnel::Network::RankInfo>& rankInfo,
                                      const std::vector<BrimwellTarnel::Network::RankInfo>& listRank, int forScope) {
  if (forScope != scope) return;
  DataLeaderboardSrc::listRank = listRank;
  contentEvent->SetActive(true);
  loadingEvent->SetActive(false);
  loopListView->SetupScroll(type, LeaderboardType::Event);
  if (scrollRect) scrollRect->ScrollToTop();
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (!showingCache_) listTempRankInfo->push_back({rankInfo, listRank, type, forScope});
  if (const auto panel = LeaderboardPanelPlayer::instance) {
    panel->SetRankInfo(rankInfo);
    panel->UpdateUI();
  }
}

void EventRankingUI::ShowProfile(int index) {
  ProfileRankinkItem::stItem = index;
  Engine::DelayedCall(this, kProfileDelay, [this] { KivManager::Instance()->OpenPopup(popupProfileRanking); });
}
