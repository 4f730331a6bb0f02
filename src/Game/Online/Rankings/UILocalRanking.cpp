/*
 * Runs the rankings popup on top of RankingBoard. A tab is a pair of type and scope; choosing
 * either one redraws the button lights, shows the loading display and asks the base class for that
 * tab. The answer, from the cache or the server, passes through Receive, which calls ShowRows if
 * it still matches the tab shown.
 */
#include "Game/Online/Rankings/UILocalRanking.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Foundation/Helper.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"

REGISTER_COMPONENT(UILocalRanking);

void UILocalRanking::Describe(Engine::Schema<UILocalRanking>& schema) {
  schema.Field("typeButtonLights", &UILocalRanking::typeButtonLights);
  schema.Field("scopeButtonLights", &UILocalRanking::scopeButtonLights);
  schema.Field("popupUIRegister", &UILocalRanking::popupUIRegister).Required();
  schema.Field("popupProfileRanking", &UILocalRanking::popupProfileRanking).Required();
  schema.Field("loopListView", &UILocalRanking::loopListView).Required();
  schema.Field("LoadingRankingLocal", &UILocalRanking::LoadingRankingLocal).Required();
  schema.Field("contentRanking", &UILocalRanking::contentRanking).Required();
  schema.Field("scrollRect", &UILocalRanking::scrollRect);
  schema.Field("unreachable", &UILocalRanking::unreachable);
  schema.Operation("ChooseTypeRanking", &UILocalRanking::ChooseTypeRanking);
  schema.Operation("ChooseScopeRanking", &UILocalRanking::ChooseScopeRanking);
  schema.Operation("ReloadLeaderboard", &UILocalRanking::ReloadLeaderboard);
  schema.Operation("ShowProfile", &UILocalRanking::ShowProfile);
}

void UILocalRanking::OnStart() {
  if (!listTempRankInfo) listTempRankInfo.emplace();
}

void UILocalRanking::OnEnable() {
  // Created just once, so replies kept from an earlier opening survive closing and reopening the
  // popup.
  if (!listTempRankInfo) listTempRankInfo.emplace();
  // The popup reopens on tab 0/0. Both values must be set before ReloadLeaderboard, which reads
  // them for the cache lookup and the request.
  type = 0;
  scope = 0;
  // Must come before ReloadLeaderboard: a request that cannot be sent hides the loading display at
  // once, and a later UpdateDisplay would bring it back with no reply to end it.
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::UpdateDisplay() {
  Helper::ShowOnly(typeButtonLights, type);
  Helper::ShowOnly(scopeButtonLights, scope);
  LoadingRankingLocal->SetActive(true);
  contentRanking->SetActive(false);
}

void UILocalRanking::ChooseTypeRanking(int value) {
  // The scope is kept: from type 0, scope 2, choosing type 1 leads to type 1 among friends.
  type = value;
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::ChooseScopeRanking(int value) {
  scope = value;
  UpdateDisplay();
  ReloadLeaderboard();
}

void UILocalRanking::SetupLeaderboard(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank,
                                      int forType, int forScope) {
  // The reply carries its own type and scope, so Receive can drop it when the player has moved to
  // another tab.
  Receive(rankInfo, listRank, forType, forScope);
}

void UILocalRanking::ShowRows(const std::vector<RankInfo>& listRank) {
  ShowList(listRank, LeaderboardType::Normal, *contentRanking, *LoadingRankingLocal);
}
