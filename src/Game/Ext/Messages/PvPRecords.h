#pragma once

#include "Game/NetSdk/Wire/Fields.h"

enum class PvPMode { _1V1 = 1, _2V2 = 2 };
enum class RoomStatus { MATCH_FINDING, GAME_LOADING, PLAYING, FINISH };

/// Who a PvP player is and how their matches have gone, as a match and the leaderboard both begin their records.
struct PvPPlayer {
  void ListFields(TesNet::Fields& fields) {
    fields("code", code);
    fields("name", name);
    fields("fbId", fbId);
    fields("country", country);
    fields("trophy", trophy);
    fields("win", win);
    fields("lose", lose);
    fields("draw", draw);
  }

  int code = 0;
  TesNet::Text name;
  TesNet::Text fbId;
  TesNet::Text country;
  int trophy = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
};

/// One side of a match.
struct PlayerPvPInfo : PvPPlayer {
  void ListFields(TesNet::Fields& fields) {
    PvPPlayer::ListFields(fields);
    fields("score", score);
    fields("squad", squad);
  }

  int score = 0;
  TesNet::List<int> squad;
};

/// The player's standing in one mode.
struct PvPInfo {
  void ListFields(TesNet::Fields& fields) {
    fields("mode", mode);
    fields("trophy", trophy);
    fields("win", win);
    fields("lose", lose);
    fields("draw", draw);
    fields("chestRemaining", chestRemaining);
    fields("timeRemaining", timeRemaining);
  }

  int mode = 0;
  int trophy = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  int chestRemaining = 0;
  int64_t timeRemaining = 0;  // milliseconds
};

/// The limits of a match.
struct RoomConfig {
  void ListFields(TesNet::Fields& fields) {
    fields("timeRoomExpired", timeRoomExpired);
    fields("timeLoadGame", timeLoadGame);
    fields("timeEndMatch", timeEndMatch);
    fields("timeSchedule", timeSchedule);
    fields("numberWave", numberWave);
    fields("maxPlayer", maxPlayer);
  }

  int timeRoomExpired = 0;
  int timeLoadGame = 0;
  int timeEndMatch = 0;
  int timeSchedule = 0;
  int numberWave = 0;
  int maxPlayer = 0;
};

/// A match as the server holds it.
struct Room {
  void ListFields(TesNet::Fields& fields) {
    fields("roomConfig", roomConfig);
    fields("host", host);
    fields("mode", mode);
    fields("rank", rank);
    fields("players", players);
    fields("created", created);
    fields("startLoadTime", startLoadTime);
    fields("startMatchTime", startMatchTime);
  }

  std::optional<RoomConfig> roomConfig;
  int host = 0;
  int mode = 0;
  int rank = 0;
  TesNet::List<int> players;
  int64_t created = 0;
  int64_t startLoadTime = 0;
  int64_t startMatchTime = 0;
};

/// A standing as the server stores it. No message carries one.
struct AccountPvPInfo {
  int code = 0;
  PvPMode mode = PvPMode::_1V1;
  int trophy = 0;
  int seasonal = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  int chest = 0;
  int64_t lastReceiveChest = 0;
};

namespace BrimwellTarnel::Network {

/// How a match ended.
struct MatchResult {
  int result = 0;  // 1 is a win, 0 a loss, anything else a draw
  std::optional<PlayerPvPInfo> player;
  std::optional<PlayerPvPInfo> opponent;
};

}  // namespace BrimwellTarnel::Network
