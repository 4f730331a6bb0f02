#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Online/Rankings/TempRankInfo.h"

namespace Engine {
class Popup;
class ScrollView;
}  // namespace Engine
class DataLeaderboardSrc;

/// The special event's ranking: players by the event items that they collected, in the same three scopes as the other
/// rankings. Each scope's first reply is kept while the menu lives.
class EventRankingUI : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventRankingUI>& schema);

  static constexpr int type = 3;
  static constexpr int SCOPE_FACEBOOK = 2;
  static inline Engine::Ref<EventRankingUI> instance;
  /// While the popup is open.
  static inline bool FLAG_EVENT_RANKING = false;

  void ChooseEventRankingScope(int value);
  void ReloadLeaderboard();
  void GetLeaderboard();
  void SetupLeaderboard(const std::optional<BrimwellTarnel::Network::RankInfo>& rankInfo,
                        const std::vector<BrimwellTarnel::Network::RankInfo>& listRank, int forScope);
  void ShowProfile(int index);

  std::vector<Engine::Ref<Engine::Object>> Lights;
  Engine::Ref<Engine::Object> contentEvent, loadingEvent;
  Engine::Ref<DataLeaderboardSrc> loopListView;
  Engine::Ref<Engine::ScrollView> scrollRect;
  std::optional<std::vector<TempRankInfo>> listTempRankInfo;
  Engine::Ref<Engine::Popup> popupUIRegister, popupProfileRanking;
  std::string eventName;
  int scope = 0;

 protected:
  void OnWake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { FLAG_EVENT_RANKING = false; }

 private:
  Engine::Routine ShowCached(TempRankInfo entry);

  Engine::Task cachedTask_;
  bool showingCache_ = false;
};
