/*
 * Hands the server's PvP replies on to the screens, mostly by raising static events with the
 * message's fields. A match passes through them from the opponent being found, through the map,
 * the start and the scores, to the finish. The one thing kept here is the final result, which is
 * left in EndPVP.
 */
#include "Game/Ext/Messages/PvPMessages.h"

#include "Engine/Core/Log.h"
#include "Game/Foundation/Logger.h"
#include "Game/Online/PvP/EndPVP.h"
#include "Game/Online/PvP/PvPManager.h"
#include "Game/Online/PvP/ScoreManagerPVP.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Game/Online/PvP/UIMatchingPVP.h"

namespace BrimwellTarnel::Network {

void SCMultiplayer::OnData() {
  // A reply that comes after the menu has gone opens nothing.
  if (const auto manager = PvPManager::Instance) manager->OpenMode(pvpInfos.value_or(std::vector<PvPInfo>()));
}

void SCReceiveChest::OnData() { PvPManager::OnReceiveChest.Raise(mode, chestRemaining); }

void SCJoinRoomNotify::OnData() { UIMatchingPVP::OnUpdateMatchingUI.Raise(playerPvPInfo); }

void SCGenerateMapInfo::OnData() {
  UIMatchingPVP::OnGenerateMap.Raise(strongIndex, weakIndex, offset, baseOffset, waves.value_or(std::vector<int>()));
}

void SCLoadGameHandle::OnData() { Engine::Log::Info("Game loaded received on Server"); }

void SCLoadGameFailedNotify::OnData() { UIManagerPVP::OnError.Raise(); }

void SCStartMatch::OnData() { UIManagerPVP::OnStartMatch.Raise(timeEndMatch); }

// One message feeds two listeners: playerCode tells whose score it is, and the time left corrects
// the clock.
void SCUpdatePlayerScore::OnData() {
  ScoreManagerPVP::OnUpdateScore.Raise(playerCode, score);
  UIManagerPVP::OnSyncTimer.Raise(timeRemaining);
}

void SCFinishMatch::OnData() {
  // Stored before OnFinishBattle is raised, so a listener that reads it finds this match and not
  // the one before.
  EndPVP::MatchResultIns = MatchResult{result, player, opponent};
  Engine::Log::Info("OnFinish SC");
  UIManagerPVP::OnFinishBattle.Raise(result);
}

void SCUpdateRoomInfo::OnData() { Vorn::Logger::Log("On Update Room"); }

}  // namespace BrimwellTarnel::Network
