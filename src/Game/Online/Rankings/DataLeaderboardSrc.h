#pragma once

#include <optional>
#include <vector>

#include "Game/Ext/Messages/RankRecords.h"

/// The rows shown by the rankings' lists, which their rows and the player's card read by index.
// TODO: the recycled list's adapter itself (its view, row count, SetupScroll and OnGetItemByIndex) comes with the
// rankings screen; until then nothing fills this list.
class DataLeaderboardSrc {
 public:
  static inline std::optional<std::vector<BrimwellTarnel::Network::RankInfo>> listRank;
};
