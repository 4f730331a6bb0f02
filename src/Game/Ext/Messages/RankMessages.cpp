#include "Game/Ext/Messages/RankMessages.h"

#include "Engine/Core/Log.h"
#include "Game/Online/PvP/UIPVPLeaderboard.h"

namespace BrimwellTarnel::Network {

void SCPvPLeaderboard::OnData() {
  if (mode != 1) return;
  if (const auto board = UIPVPLeaderboard::Instance) board->SetUpLeaderboard(rankInfos, rankInfo);
}

void SCGetLeaderboard::OnData() {
  // TODO: when the screen exists, call UILocalRanking's SetupLeaderboard(rankInfo, rankInfos, type, scope).
  // TODO: then, when type is 3 and the screen exists, EventRankingUI's SetupLeaderboard(rankInfo, rankInfos, scope).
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
