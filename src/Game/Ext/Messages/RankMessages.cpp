/*
 * Routes ranking replies to whichever leaderboard screens exist, and drops them when there are
 * none. The friend and score replies are only logged, while a single rank is also raised as an
 * event.
 */
#include "Game/Ext/Messages/RankMessages.h"

#include "Engine/Core/Log.h"
#include "Game/Online/PvP/UIPVPLeaderboard.h"
#include "Game/Online/Rankings/EventRankingUI.h"
#include "Game/Online/Rankings/UILocalRanking.h"

namespace BrimwellTarnel::Network {

void SCPvPLeaderboard::OnData() {
  // Mode 1 is PvPMode::_1V1, so a reply for mode 2 is dropped.
  if (mode != 1) return;
  if (const auto board = UIPVPLeaderboard::Instance) board->SetUpLeaderboard(rankInfos, rankInfo);
}

void SCGetLeaderboard::OnData() {
  // An absent list is an empty ranking.
  const std::vector<RankInfo> rows = rankInfos.value_or(std::vector<RankInfo>{});
  if (const auto rankings = UILocalRanking::instance) rankings->SetupLeaderboard(rankInfo, rows, type, scope);
  // One reply can fill both screens. This one takes only its own type, while the screen above is
  // told the type.
  if (const auto rankings = EventRankingUI::instance; rankings && type == EventRankingUI::type)
    rankings->SetupLeaderboard(rankInfo, rows, scope);
}

void SCConnectFacebook::OnData() { Engine::Log::Info("SC_Connect_Facebook"); }

void SCEndlessScore::OnData() { Engine::Log::Info("SCEndlessScore"); }

void SCEventScore::OnData() { Engine::Log::Info("SCEventScore"); }

void SCFacebookFriends::OnData() { Engine::Log::Info("SCFacebookFriends"); }

void SCGetRank::OnData() {
  Engine::Log::Info("Return rank: " + std::to_string(rank));
  OnRanking.Raise(rank);
}

}  // namespace BrimwellTarnel::Network
