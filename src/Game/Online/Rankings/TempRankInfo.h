#pragma once

#include <optional>
#include <vector>

#include "Game/Ext/Messages/RankRecords.h"

/// A ranking as the server sent it, kept for its tab while the menu lives.
struct TempRankInfo {
  /// Nothing uses it.
  static int GetIndexByTypeScope(int type, int scope) { return type * (scope + 2); }

  std::optional<BrimwellTarnel::Network::RankInfo> rankInfo;  // the player's own row
  std::vector<BrimwellTarnel::Network::RankInfo> listRankInfo;
  int type = 0;
  int scope = 0;
};

/// The cached ranking of that tab, if any.
inline const TempRankInfo* FindCached(const std::vector<TempRankInfo>& cache, int type, int scope) {
  for (const TempRankInfo& entry : cache)
    if (entry.type == type && entry.scope == scope) return &entry;
  return nullptr;
}

/// The kinds of list that share the ranking view.
enum class LeaderboardType { Normal = 0, Event = 1 };
