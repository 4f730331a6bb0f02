// A build of the readers alone decodes the server's messages and never acts on them. What each message does once
// decoded stands on the rest of the game, so it is left out here, and so is the network manager that sends the
// client's messages; none of this is ever called.

#include <cstdlib>

#include "Game/Ext/Messages/NoticeMessages.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/NetSdk/Messages/ConfigMessages.h"
#include "Game/NetSdk/Messages/SessionMessages.h"
#include "Game/NetSdk/NetManager.h"

namespace TesNet {

NetManager& NetManager::Instance() { std::abort(); }
void NetManager::Send(std::string_view /*eventConst*/, const CSMessage& /*message*/, bool /*isImportant*/) {
  std::abort();
}

void SCInitSession::OnData() {}
void SCUpdateAccountRsp::OnData() {}
void SCClientConfig::OnData() {}
void SCMediationInfo::OnData() {}

}  // namespace TesNet

namespace BrimwellTarnel::Network {

void SCAppVersion::OnData() {}
void SCUpdateNotify::OnData() {}
void SCGetSpecialEvent::OnData() {}

void SCMultiplayer::OnData() {}
void SCReceiveChest::OnData() {}
void SCJoinRoomNotify::OnData() {}
void SCGenerateMapInfo::OnData() {}
void SCLoadGameHandle::OnData() {}
void SCLoadGameFailedNotify::OnData() {}
void SCStartMatch::OnData() {}
void SCUpdatePlayerScore::OnData() {}
void SCFinishMatch::OnData() {}
void SCUpdateRoomInfo::OnData() {}

void SCPvPLeaderboard::OnData() {}
void SCGetLeaderboard::OnData() {}
void SCConnectFacebook::OnData() {}
void SCEndlessScore::OnData() {}
void SCEventScore::OnData() {}
void SCFacebookFriends::OnData() {}
void SCGetRank::OnData() {}

}  // namespace BrimwellTarnel::Network
