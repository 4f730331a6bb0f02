#pragma once

#include <optional>
#include <vector>

#include "Game/Online/Rankings/RankingBoard.h"

/// The rankings popup: the server's campaign, assault and intercept rankings, each in two general scopes and among the
/// player's friends. Each tab's first reply is kept while the menu lives, so going back to it asks nothing.
class UILocalRanking : public RankingBoard {
 public:
  static void Describe(Engine::Schema<UILocalRanking>& schema);

  static inline Engine::Ref<UILocalRanking> instance;

  void ChooseTypeRanking(int value);
  void ChooseScopeRanking(int value);
  void SetupLeaderboard(const std::optional<RankInfo>& rankInfo, const std::vector<RankInfo>& listRank, int forType,
                        int forScope);

  int type = 0;
  std::vector<Engine::Ref<Engine::Object>> typeButtonLights, scopeButtonLights;
  Engine::Ref<Engine::Object> LoadingRankingLocal, contentRanking;

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnEnable() override;

  int RankingType() const override { return type; }
  Engine::Object& LoadingDisplay() override { return *LoadingRankingLocal; }
  void ShowRows(const std::vector<RankInfo>& listRank) override;

 private:
  void UpdateDisplay();
};
