/*
 * Drives the event ranking from the choice of a scope to the rows on screen. Reloading and
 * receiving are inherited from RankingBoard; the overrides here supply what is particular to the
 * event, namely its type, its name in the request and its way of showing rows.
 */
#include "Game/Online/Rankings/EventRankingUI.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Foundation/Helper.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Rewards/Event/EventInit.h"

REGISTER_COMPONENT(EventRankingUI);

void EventRankingUI::Describe(Engine::Schema<EventRankingUI>& schema) {
  schema.Field("Lights", &EventRankingUI::Lights);
  schema.Field("contentEvent", &EventRankingUI::contentEvent).Required();
  schema.Field("loadingEvent", &EventRankingUI::loadingEvent).Required();
  schema.Field("loopListView", &EventRankingUI::loopListView).Required();
  schema.Field("scrollRect", &EventRankingUI::scrollRect);
  schema.Field("unreachable", &EventRankingUI::unreachable);
  schema.Field("popupUIRegister", &EventRankingUI::popupUIRegister).Required();
  schema.Field("popupProfileRanking", &EventRankingUI::popupProfileRanking).Required();
  schema.Operation("ChooseEventRankingScope", &EventRankingUI::ChooseEventRankingScope);
  schema.Operation("ReloadLeaderboard", &EventRankingUI::ReloadLeaderboard);
  schema.Operation("ShowProfile", &EventRankingUI::ShowProfile);
}

void EventRankingUI::OnEnable() {
  // Created only when absent, so replies kept from an earlier opening are not thrown away.
  if (!listTempRankInfo) listTempRankInfo.emplace();
  FLAG_EVENT_RANKING = true;
  // Must be set before the scope is chosen, because that starts the reload and Address copies the
  // name into the request.
  eventName = EventInit::Instance()->CurrentEventName;
  ChooseEventRankingScope(0);
}

void EventRankingUI::ChooseEventRankingScope(int value) {
  scope = value;
  // The loading display goes up before the reload, so rows shown during the reload are not hidden
  // again afterwards.
  loadingEvent->SetActive(true);
  contentEvent->SetActive(false);
  Helper::ShowOnly(Lights, scope);
  ReloadLeaderboard();
}

void EventRankingUI::Address(BrimwellTarnel::Network::CSGetLeaderboard& request) const {
  request.eventName = eventName;
}

// Passes on the scope that the reply belongs to, which need not be the current one if the player
// has switched since asking.
void EventRankingUI::SetupLeaderboard(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank,
                                      int forScope) {
  Receive(rankInfo, listRank, type, forScope);
}

void EventRankingUI::ShowRows(const std::vector<RankInfo>& listRank) {
  // The Event kind makes DataLeaderboardSrc take the first template and fill its rows as
  // EventRankingItem.
  ShowList(listRank, LeaderboardType::Event, *contentEvent, *loadingEvent);
}
