#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Online/Rankings/TempRankInfo.h"

namespace Engine {
class RecycledList;
}

/// Feeds a ranking's recycled list, whose row templates are the campaign, assault and intercept rows, or the event row.
class DataLeaderboardSrc : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DataLeaderboardSrc>& schema);

  /// The rows shown by whichever ranking list was set up last.
  static inline std::vector<BrimwellTarnel::Network::RankInfo> listRank;
  /// The record of a row, or nothing outside the list.
  static const BrimwellTarnel::Network::RankInfo* RecordAt(int index);

  void SetupScroll(int index, LeaderboardType type);
  Engine::Ref<Engine::Object> OnGetItemByIndex(Engine::RecycledList& listView, int index);

  Engine::Ref<Engine::RecycledList> mLoopListView;
  int mListItemTotalCount = 40;
  bool setup = true;
  LeaderboardType type = LeaderboardType::Normal;
  std::string listViewItemName;
};
