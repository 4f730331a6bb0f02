#include "Game/Online/Rankings/UILocalRanking.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Profile/ProfileRankinkItem.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/LeaderboardPanelPlayer.h"

REGISTER_COMPONENT(UILocalRanking);

namespace {

constexpr float kProfileDelay = 0.03f;  // seconds

void Light(const std::vector<Engine::Ref<Engine::Object>>& lights, int chosen) {
  for (size_t i = 0; i < lights.size(); ++i)
    if (lights[i]) lights[i]->SetActive(static_cast<int>(i) == chosen);
}

}  // namespace

void UILocalRanking::Describe(Engine::Schema<UILocalRanking>& schema) {
  schema.Field("typeButtonLights", &UILocalRanking::typeButtonLights);
  schema.Field("scopeButtonLights", &UILocalRanking::scopeButtonLights);
  schema.Field("popupUIRegister", &UILocalRanking::popupUIRegister).Required();
  schema.Field("popupProfileRanking", &UILocalRanking::popupProfileRanking).Required();
  schema.Field("loopListView", &UILocalRanking::loopListView).Required();
  schema.Field("LoadingRankingLocal", &UILocalRanking::LoadingRankingLocal).Required();
  schema.Field("contentRanking", &UILocalRanking::contentRanking).Required();
  schema.Field("scrollRect", &UILocalRanking::scrollRect);
  schema.Operation("ChooseTypeRanking", &UILocalRanking::ChooseTypeRanking);
  schema.Operation("ChooseScopeRanking", &UILocalRanking::ChooseScopeRanking);
  schema.Operation("ReloadLeaderboard", &UILocalRanking::ReloadLeaderboard);
  schema.Operation("ShowProfile", &UILocalRanking::ShowProfile);
}

void UILocalRanking::OnStart() {
  if (!listTempRankInfo) listTempRankInfo.emplace();
}

void UILocalRanking::OnEnable() {
  if (!listTempRankInfo) listTempRankInfo.emplace();
  type = 0;
  scope = 0;
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::UpdateDisplay() {
  Light(typeButtonLights, type);
  Light(scopeButtonLights, scope);
  LoadingRankingLocal->SetActive(true);
  contentRanking->SetActive(false);
}

void UILocalRanking::ChooseTypeRanking(int value) {
  type = value;
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::ChooseScopeRanking(int value) {
  scope = value;
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::ReloadLeaderboard() {
  if (scope != SCOPE_FACEBOOK || !AccountManager::Instance().FbId().empty()) return GetLeaderboard();
  KivManager::Instance()->OpenPopup(popupUIRegister);
}

void UILocalRanking::GetLeaderboard() {
  cachedTask_.Cancel();
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (const TempRankInfo* cached = FindCached(*listTempRankInfo, type, scope)) {
    if (Owner().IsActiveInHierarchy()) cachedTask_ = Run(ShowCached(*cached));
    return;
  }
  BrimwellTarnel::Network::CSGetLeaderboard request;
  request.type = type;
  request.scope = scope;
  request.Send();
}

// The entry goes with its own type and scope: one that the player has switched away from meanwhile is not shown.
Engine::Routine UILocalRanking::ShowCached(TempRankInfo entry) {
  co_await Engine::Seconds(kCachedDelay);
  showingCache_ = true;
  SetupLeaderboard(entry.rankInfo, entry.listRankInfo, entry.type, entry.scope);
  showingCache_ = false;
}

void UILocalRanking::SetupLeaderboard(const std::optional<BrimwellTarnel::Network::RankInfo>& rankInfo,
                                      const std::vector<BrimwellTarnel::Network::RankInfo>& listRank, int forType,
                                      int forScope) {
  if (forType != type || forScope != scope) return;  // a late reply for another tab
  Show(rankInfo, listRank);
  if (!listTempRankInfo) listTempRankInfo.emplace();
  if (!showingCache_) listTempRankInfo->push_back({rankInfo, listRank, forType, forScope});
  if (const auto panel = LeaderboardPanelPlayer::instance) {
    panel->SetRankInfo(rankInfo);
    panel->UpdateUI();
  }
}

void UILocalRanking::Show(const std::optional<BrimwellTarnel::Network::RankInfo>&,
                          const std::vector<BrimwellTarnel::Network::RankInfo>& listRank) {
  DataLeaderboardSrc::listRank = listRank;
  contentRanking->SetActive(true);
  LoadingRankingLocal->SetActive(false);
  loopListView->SetupScroll(type, LeaderboardType::Normal);
  if (scrollRect) scrollRect->ScrollToTop();
}

void UILocalRanking::ShowProfile(int index) {
  ProfileRankinkItem::stItem = index;
  Engine::DelayedCall(this, kProfileDelay, [this] { KivManager::Instance()->OpenPopup(popupProfileRanking); });
}
