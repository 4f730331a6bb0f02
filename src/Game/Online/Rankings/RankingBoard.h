#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Online/Rankings/TempRankInfo.h"

namespace Engine {
class Popup;
class ScrollView;
}  // namespace Engine
namespace BrimwellTarnel::Network {
struct CSGetLeaderboard;
}
class DataLeaderboardSrc;

/// What the rankings popup and the event's ranking share: asking the server for a tab, keeping each tab's first reply
/// while the menu lives, and showing a reply in the shared rows and the player's own place.
class RankingBoard : public Engine::Component {
 public:
  using RankInfo = BrimwellTarnel::Network::RankInfo;

  static constexpr int SCOPE_FACEBOOK = 2;
  static constexpr double kCachedDelay = 0.1;  // seconds before a cached tab shows

  /// The friends' scope asks for a social login first.
  void ReloadLeaderboard();
  /// Shows the tab's kept reply, or asks the server for it.
  void GetLeaderboard();
  void ShowProfile(int index);

  int scope = 0;
  Engine::Ref<Engine::Popup> popupUIRegister, popupProfileRanking;
  Engine::Ref<DataLeaderboardSrc> loopListView;
  Engine::Ref<Engine::ScrollView> scrollRect;
  std::optional<std::vector<TempRankInfo>> listTempRankInfo;
  /// Says, in place of the loading display, that a request could not go.
  Engine::Ref<Engine::Object> unreachable;

 protected:
  /// What shows while a request is out.
  virtual Engine::Object& LoadingDisplay() = 0;
  /// The ranking's kind as the server numbers it, for the tab shown now.
  virtual int RankingType() const = 0;
  /// What the request says beyond the tab's type and scope.
  virtual void Address(BrimwellTarnel::Network::CSGetLeaderboard&) const {}
  /// Hides the loading display and shows the rows.
  virtual void ShowRows(const std::vector<RankInfo>& listRank) = 0;

  /// A reply for another tab than the one shown is dropped; one for a closed screen is only kept.
  void Receive(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank, int forType,
               int forScope);
  void ShowList(const std::vector<RankInfo>& listRank, LeaderboardType kind, Engine::Object& content,
                Engine::Object& loading);

 private:
  Engine::Routine ShowCached(TempRankInfo entry);

  Engine::Task cachedTask_;
  bool showingCache_ = false;
};
