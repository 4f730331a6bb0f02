/*
 * Describes the rows of the two kinds of leaderboard, which differ in their base fields but both
 * list the owned aircraft with the same record as the hangar.
 */
#pragma once

#include "Game/Ext/ExtClientData.h"
#include "Game/Ext/Messages/PvPRecords.h"

namespace BrimwellTarnel::Network {

/// A row of a ranking.
struct RankInfo {
  void ListFields(TesNet::Fields& fields) {
    fields("code", code);
    fields("fbId", fbId);
    fields("name", name);
    fields("level", level);
    fields("rank", rank);
    fields("score", score);
    fields("country", country);
    fields("ownedAircrafts", ownedAircrafts);
  }

  int code = 0;
  TesNet::Text fbId;
  TesNet::Text name;
  TesNet::Text level;
  int rank = 0;  // 0 is the first place
  int score = 0;
  TesNet::Text country;
  TesNet::List<PlayerAircraft> ownedAircrafts;
};

/// A row of the PvP leaderboard.
struct PvPRankInfo : PvPPlayer {
  void ListFields(TesNet::Fields& fields) {
    // This ListFields hides the inherited one, so the base is called by name. Without the call,
    // code, name, trophy and the other shared fields would be left out.
    PvPPlayer::ListFields(fields);
    fields("rank", rank);
    fields("level", level);
    fields("ownedAircrafts", ownedAircrafts);
  }

  int rank = 0;
  TesNet::Text level;
  TesNet::List<PlayerAircraft> ownedAircrafts;
};

}  // namespace BrimwellTarnel::Network
