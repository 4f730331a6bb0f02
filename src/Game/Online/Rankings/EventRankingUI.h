#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Online/Rankings/RankingBoard.h"

/// The special event's ranking: players by the event items that they collected, in the same three scopes as the other
/// rankings. Each scope's first reply is kept while the menu lives.
class EventRankingUI : public RankingBoard {
 public:
  static void Describe(Engine::Schema<EventRankingUI>& schema);

  static constexpr int type = 3;
  static inline Engine::Ref<EventRankingUI> instance;
  /// While the popup is open.
  static inline bool FLAG_EVENT_RANKING = false;

  void ChooseEventRankingScope(int value);
  void SetupLeaderboard(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank, int forScope);

  std::vector<Engine::Ref<Engine::Object>> Lights;
  Engine::Ref<Engine::Object> contentEvent, loadingEvent;
  std::string eventName;

 protected:
  void OnWake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { FLAG_EVENT_RANKING = false; }

  int RankingType() const override { return type; }
  Engine::Object& LoadingDisplay() override { return *loadingEvent; }
  void Address(BrimwellTarnel::Network::CSGetLeaderboard& request) const override;
  void ShowRows(const std::vector<RankInfo>& listRank) override;
};
