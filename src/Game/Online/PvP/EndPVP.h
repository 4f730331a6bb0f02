#pragma once

#include "Game/Ext/Messages/PvPRecords.h"

/// The result screen of a PvP match.
class EndPVP {
 public:
  static inline std::optional<BrimwellTarnel::Network::MatchResult> MatchResultIns;
};
