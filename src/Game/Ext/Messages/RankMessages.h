#pragma once

#include "Engine/Core/Event.h"
#include "Game/Ext/Messages/Events.h"
#include "Game/Ext/Messages/RankRecords.h"
#include "Game/NetSdk/Wire/Message.h"

// Rankings and friends. All replies but the first come back under the name of their request.
namespace BrimwellTarnel::Network {

/// Asks for the PvP leaderboard.
struct CSPvPLeaderboard : TesNet::ClientMessage<Events::CS_PVP_LEADERBOARD> {
  void ListFields(TesNet::Fields& fields) override { fields("mode", mode); }

  int mode = 0;
};

struct SCPvPLeaderboard : TesNet::ServerMessage<Events::SC_PVP_LEADERBOARD> {
  void ListFields(TesNet::Fields& fields) override {
    fields("mode", mode);
    fields("rankInfos", rankInfos);
    fields("rankInfo", rankInfo);
  }
  void OnData() override;

  int mode = 0;
  TesNet::List<PvPRankInfo> rankInfos;
  std::optional<PvPRankInfo> rankInfo;  // the player's own row
};

/// Asks for a ranking.
struct CSGetLeaderboard : TesNet::ClientMessage<Events::CS_GET_LEADERBOARD> {
  void ListFields(TesNet::Fields& fields) override {
    fields("type", type);
    fields("scope", scope);
    fields("eventName", eventName);
  }

  int type = 0;            // 0 campaign, 1 assault, 2 intercept, 3 the special event
  int scope = 0;           // 0 and 1 are the server's general scopes, 2 the player's friends
  TesNet::Text eventName;  // only for type 3
};

struct SCGetLeaderboard : TesNet::ServerMessage<Events::CS_GET_LEADERBOARD> {
  void ListFields(TesNet::Fields& fields) override {
    fields("rankInfos", rankInfos);
    fields("rankInfo", rankInfo);
    fields("type", type);
    fields("scope", scope);
  }
  void OnData() override;

  TesNet::List<RankInfo> rankInfos;
  std::optional<RankInfo> rankInfo;  // the player's own row
  int type = 0;
  int scope = 0;
};

/// Ties the account to a social id, and names the player's friends.
struct CSConnectFacebook : TesNet::ClientMessage<Events::CS_CONNECT_FACEBOOK> {
  void ListFields(TesNet::Fields& fields) override {
    fields("fbId", fbId);
    fields("friends", friends);
  }

  TesNet::Text fbId;
  TesNet::List<TesNet::Text> friends;
};

struct SCConnectFacebook : TesNet::ServerMessage<Events::CS_CONNECT_FACEBOOK> {
  void OnData() override;
};

// The game sends none of the requests below, but the server may send their replies unasked.

struct CSEndlessScore : TesNet::ClientMessage<Events::ENDLESS_SCORE> {
  void ListFields(TesNet::Fields& fields) override { fields("score", score); }

  int score = 0;
};

struct SCEndlessScore : TesNet::ServerMessage<Events::ENDLESS_SCORE> {
  void ListFields(TesNet::Fields& fields) override { fields("score", score); }
  void OnData() override;

  int score = 0;
};

struct CSEventScore : TesNet::ClientMessage<Events::EVENT_SCORE> {
  void ListFields(TesNet::Fields& fields) override {
    fields("score", score);
    fields("name", name);
  }

  int score = 0;
  TesNet::Text name;  // the event's
};

struct SCEventScore : TesNet::ServerMessage<Events::EVENT_SCORE> {
  void ListFields(TesNet::Fields& fields) override { fields("score", score); }
  void OnData() override;

  int score = 0;
};

struct CSFacebookFriends : TesNet::ClientMessage<Events::FACEBOOK_FRIENDS> {
  void ListFields(TesNet::Fields& fields) override { fields("facebookIds", facebookIds); }

  TesNet::Text facebookIds;
};

struct SCFacebookFriends : TesNet::ServerMessage<Events::FACEBOOK_FRIENDS> {
  void OnData() override;
};

struct CSGetRank : TesNet::ClientMessage<Events::GET_RANK> {
  void ListFields(TesNet::Fields& fields) override {
    fields("type", type);
    fields("name", name);
  }

  int type = 0;
  TesNet::Text name;
};

struct SCGetRank : TesNet::ServerMessage<Events::GET_RANK> {
  static inline Engine::Event<int> OnRanking;

  void ListFields(TesNet::Fields& fields) override { fields("rank", rank); }
  void OnData() override;

  int rank = 0;
};

}  // namespace BrimwellTarnel::Network
