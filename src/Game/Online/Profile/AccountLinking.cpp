/*
 * Sends graph requests for the logged-in player and hands on what comes back. Both public calls go
 * through RequestUser, which parses the reply and runs the caller's callback only with a valid
 * user. The profile goes to the caller, while the friends' ids go straight to the game server in
 * one message.
 */
#include "Game/Online/Profile/AccountLinking.h"

#include "Engine/Core/Log.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Platform/Social/Social.h"

namespace AccountLinking {
namespace {

constexpr std::string_view kProfileQuery = "/me?fields=name,picture.width(135).height(135).type(normal)";
constexpr std::string_view kFriendsQuery = "/me?fields=friends";

/// An error reply changes nothing that an earlier one stored.
void RequestUser(Engine::Lifetime owner, std::string_view query, std::function<void(const FBUser&)> done) {
  Platform::Social::GraphRequest(owner, query, [done = std::move(done)](const Platform::Social::GraphResult& reply) {
    // An error text skips the parse, and an unreadable reply parses to nothing, so both end in the
    // one log below.
    const auto user = reply.error.empty() ? FBUser::Parse(reply.rawResult) : std::nullopt;
    if (!user) return Engine::Log::Info("The graph did not answer with a user: " + reply.error);
    done(*user);
  });
}

}  // namespace

void RequestProfile(Engine::Lifetime owner, std::function<void(const FBUser&)> done) {
  RequestUser(owner, kProfileQuery, std::move(done));
}

void SendFriends(Engine::Lifetime owner) {
  RequestUser(owner, kFriendsQuery, [](const FBUser& user) {
    if (user.friends.data.empty()) return;
    BrimwellTarnel::Network::CSConnectFacebook message;
    message.fbId = AccountManager::Instance().FbId();  // whatever is stored when the reply comes
    message.friends.emplace();
    for (const FBUser::Friend& player : user.friends.data) message.friends->push_back(player.id);
    message.Send();
  });
}

}  // namespace AccountLinking
