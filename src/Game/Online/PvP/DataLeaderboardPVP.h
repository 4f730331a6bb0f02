#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class RecycledList;
}

/// Feeds the PvP leaderboard's list with rows for the records it holds.
class DataLeaderboardPVP : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DataLeaderboardPVP>& schema);

  /// The list shown; empty when none is held.
  static inline std::optional<std::vector<BrimwellTarnel::Network::PvPRankInfo>> listProfiles;

  /// The record at a place of the list, if there is one.
  static const BrimwellTarnel::Network::PvPRankInfo* At(int index);

  /// Builds the list the first time, and refreshes its rows after.
  void SetupScroll();
  Engine::Ref<Engine::Object> OnGetItemByIndex(Engine::RecycledList& listView, int index);

  Engine::Ref<Engine::RecycledList> mLoopListView;
  int mListItemTotalCount = 10;

 private:
  bool _isSetup = true;
};
