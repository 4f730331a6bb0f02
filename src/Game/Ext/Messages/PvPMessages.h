#pragma once

#include "Game/Ext/Messages/Events.h"
#include "Game/Ext/Messages/PvPRecords.h"
#include "Game/NetSdk/Wire/Message.h"

namespace BrimwellTarnel::Network {

/// Asks for the player's standing in each mode.
struct CSMultiplayer : TesNet::ClientMessage<Events::CS_MULTIPLAYER> {};

struct SCMultiplayer : TesNet::ServerMessage<Events::SC_MULTIPLAYER> {
  void ListFields(TesNet::Fields& fields) override { fields("pvpInfos", pvpInfos); }
  void OnData() override;

  TesNet::List<PvPInfo> pvpInfos;
};

/// Claims the chest of a won match.
struct CSReceiveChest : TesNet::ClientMessage<Events::CS_RECEIVE_CHEST> {
  void ListFields(TesNet::Fields& fields) override { fields("mode", mode); }

  int mode = 0;
};

struct SCReceiveChest : TesNet::ServerMessage<Events::SC_RECEIVE_CHEST> {
  void ListFields(TesNet::Fields& fields) override {
    fields("mode", mode);
    fields("chestRemaining", chestRemaining);
  }
  void OnData() override;

  int mode = 0;
  int chestRemaining = 0;
};

/// Joins the queue for a match.
struct CSFindMatchPVP : TesNet::ClientMessage<Events::CS_FIND_MATCH_PVP> {
  void ListFields(TesNet::Fields& fields) override {
    fields("mode", mode);
    fields("squad", squad);
  }

  int mode = 0;
  TesNet::List<int> squad;  // the main and the backup aircraft
};

struct SCFindMatchPvP : TesNet::ServerMessage<Events::SC_FIND_MATCH_PVP> {
  void OnData() override {}
};

/// Leaves that queue.
struct CSCancelFindMatch : TesNet::ClientMessage<Events::CS_CANCEL_FIND_MATCH_PVP> {};

struct SCCancelFindMatch : TesNet::ServerMessage<Events::SC_CANCEL_FIND_MATCH_PVP> {
  void OnData() override {}
};

/// An opponent has been found.
struct SCJoinRoomNotify : TesNet::ServerMessage<Events::SC_JOIN_ROOM_NOITY> {
  void ListFields(TesNet::Fields& fields) override { fields("playerPvPInfo", playerPvPInfo); }
  void OnData() override;

  std::optional<PlayerPvPInfo> playerPvPInfo;
};

/// The waves that both sides will fly.
struct SCGenerateMapInfo : TesNet::ServerMessage<Events::SC_GENERATE_MAP_INFO> {
  void ListFields(TesNet::Fields& fields) override {
    fields("strongIndex", strongIndex);
    fields("weakIndex", weakIndex);
    fields("waves", waves);
    fields("offset", offset);
    fields("baseOffset", baseOffset);
  }
  void OnData() override;

  int strongIndex = 0;
  int weakIndex = 0;
  TesNet::List<int> waves;
  int offset = 0;
  int baseOffset = 0;
};

/// This side has loaded the match.
struct CSLoadGameHandle : TesNet::ClientMessage<Events::CS_LOAD_GAME_HANDLE> {};

struct SCLoadGameHandle : TesNet::ServerMessage<Events::SC_LOAD_GAME_HANDLE> {
  void OnData() override;
};

/// Someone did not load in time.
struct SCLoadGameFailedNotify : TesNet::ServerMessage<Events::SC_LOAD_GAME_FAILED_NOTIFY> {
  void ListFields(TesNet::Fields& fields) override {
    fields("playerLoadDones", playerLoadDones);
    fields("playerLoadFails", playerLoadFails);
  }
  void OnData() override;

  TesNet::List<int> playerLoadDones;
  TesNet::List<int> playerLoadFails;
};

/// Both sides are ready.
struct SCStartMatch : TesNet::ServerMessage<Events::SC_START_MATCH> {
  void ListFields(TesNet::Fields& fields) override { fields("timeEndMatch", timeEndMatch); }
  void OnData() override;

  int timeEndMatch = 0;  // seconds
};

/// This side's score. The server relays it to both, with the clock.
struct CSUpdatePlayerScore : TesNet::ClientMessage<Events::CS_UPDATE_PLAYER_SCORE> {
  void ListFields(TesNet::Fields& fields) override { fields("score", score); }

  int score = 0;
};

struct SCUpdatePlayerScore : TesNet::ServerMessage<Events::SC_UPDATE_PLAYER_SCORE> {
  void ListFields(TesNet::Fields& fields) override {
    fields("playerCode", playerCode);
    fields("score", score);
    fields("timeRemaining", timeRemaining);
  }
  void OnData() override;

  int playerCode = 0;
  int score = 0;
  float timeRemaining = 0;
};

/// An aircraft is down.
struct CSUpdatePlayerLive : TesNet::ClientMessage<Events::CS_UPDATE_PLAYER_LIVE> {
  void ListFields(TesNet::Fields& fields) override { fields("live", live); }

  int live = 0;  // 1 while a backup takes over, 0 when the player is out
};

struct SCUpdatePlayerLive : TesNet::ServerMessage<Events::SC_UPDATE_PLAYER_LIVE> {
  void ListFields(TesNet::Fields& fields) override {
    fields("playerCode", playerCode);
    fields("live", live);
  }
  void OnData() override {}

  int playerCode = 0;
  int live = 0;
};

/// Leaves the match early.
struct CSFinishMatch : TesNet::ClientMessage<Events::CS_FINISH_MATCH> {};

/// The match is over.
struct SCFinishMatch : TesNet::ServerMessage<Events::SC_FINISH_MATCH> {
  void ListFields(TesNet::Fields& fields) override {
    fields("result", result);
    fields("player", player);
    fields("opponent", opponent);
  }
  void OnData() override;

  int result = 0;  // 1 is a win, 0 a loss, anything else a draw
  std::optional<PlayerPvPInfo> player;
  std::optional<PlayerPvPInfo> opponent;
};

/// Asks for the state of the room.
struct CSUpdateRoomInfo : TesNet::ClientMessage<Events::CS_UPDATE_ROOM_INFO> {};

struct SCUpdateRoomInfo : TesNet::ServerMessage<Events::SC_UPDATE_ROOM_INFO> {
  void ListFields(TesNet::Fields& fields) override { fields("room", room); }
  void OnData() override;

  std::optional<Room> room;
};

}  // namespace BrimwellTarnel::Network
