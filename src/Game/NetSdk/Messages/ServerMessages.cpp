/*
 * Holds the table that turns incoming events into message objects. `NetManager::LoadEvents` calls
 * each factory once to learn its event name, then registers a handler that calls the same factory
 * again for each arrival, so no state carries over between two messages of one kind. A new server
 * message needs an entry here, or `LoadEvents` registers no handler for it.
 */
#include "Game/NetSdk/Messages/ServerMessages.h"

#include "Game/Ext/Messages/NoticeMessages.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/NetSdk/Messages/ConfigMessages.h"
#include "Game/NetSdk/Messages/LogMessages.h"
#include "Game/NetSdk/Messages/SessionMessages.h"

namespace TesNet {

namespace {

namespace Network = BrimwellTarnel::Network;

// Each instantiation is a plain function that fits the `MessageFactory` pointer. The message class
// must derive from `SCMessage`, be default constructible and implement `OnData`, or its entry does
// not compile.
template <class Message>
std::unique_ptr<SCMessage> Make() {
  return std::make_unique<Message>();
}

constexpr MessageFactory kFactories[] = {
    Make<SCInitSession>,
    Make<SCUpdateAccountRsp>,
    Make<SCForceClose>,
    Make<SCForceUpdateVersion>,
    Make<SCAdLog>,
    Make<SCUpdateAdLog>,
    Make<SCLoadGameLog>,
    Make<SCClientConfig>,
    Make<SCMediationInfo>,
    Make<Network::SCMultiplayer>,
    Make<Network::SCReceiveChest>,
    Make<Network::SCFindMatchPvP>,
    Make<Network::SCCancelFindMatch>,
    Make<Network::SCJoinRoomNotify>,
    Make<Network::SCGenerateMapInfo>,
    Make<Network::SCLoadGameHandle>,
    Make<Network::SCLoadGameFailedNotify>,
    Make<Network::SCStartMatch>,
    Make<Network::SCUpdatePlayerScore>,
    Make<Network::SCUpdatePlayerLive>,
    Make<Network::SCFinishMatch>,
    Make<Network::SCUpdateRoomInfo>,
    Make<Network::SCPvPLeaderboard>,
    Make<Network::SCGetLeaderboard>,
    Make<Network::SCConnectFacebook>,
    Make<Network::SCEndlessScore>,
    Make<Network::SCEventScore>,
    Make<Network::SCFacebookFriends>,
    Make<Network::SCGetRank>,
    Make<Network::SCAppVersion>,
    Make<Network::SCUpdateNotify>,
    Make<Network::SCGetSpecialEvent>,
};

}  // namespace

// The span views a static array, so callers may keep it.
std::span<const MessageFactory> ServerMessages() { return kFactories; }

}  // namespace TesNet
