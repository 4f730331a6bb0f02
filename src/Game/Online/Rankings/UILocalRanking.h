#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Online/Rankings/TempRankInfo.h"

namespace Engine {
class Popup;
class ScrollView;
}  // namespace Engine
class DataLeaderboardSrc;

/// The rankings popup: the server's campaign, assault and intercept rankings, each in two general scopes and among the
/// player's friends. Each tab's first reply is kept while the menu lives, so going back to it asks nothing.
class UILocalRanking : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UILocalRanking>& schema);

  static constexpr int SCOPE_FACEBOOK = 2;
  static constexpr double kCachedDelay = 0.1;  // seconds before a cached tab shows
  static inline Engine::Ref<UILocalRanking> instance;

  void ChooseTypeRanking(int value);
  void ChooseScopeRanking(int value);
  void ReloadLeaderboard();
  void GetLeaderboard();
  void SetupLeaderboard(const std::optional<BrimwellTarnel::Network::RankInfo>& rankInfo,
                        const std::vector<BrimwellTarnel::Network::RankInfo>& listRank, int forType, int forScope);
  void ShowProfile(int index);

  int type = 0, scope = 0;
  std::vector<Engine::Ref<Engine::Object>> typeButtonLights, scopeButtonLights;
  Engine::Ref<Engine::Popup> popupUIRegister, popupProfileRanking;
  Engine::Ref<DataLeaderboardSrc> loopListView;
  Engine::Ref<Engine::Object> LoadingRankingLocal, contentRanking;
  Engine::Ref<Engine::ScrollView> scrollRect;
  std::optional<std::vector<TempRankInfo>> listTempRankInfo;  // made when the popup first starts

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnEnable() override;

 private:
  void UpdateDisplay();
  void Show(const std::optional<BrimwellTarnel::Network::RankInfo>& rankInfo,
            const std::vector<BrimwellTarnel::Network::RankInfo>& listRank);
  Engine::Routine ShowCached(TempRankInfo entry);

  Engine::Task cachedTask_;
  bool showingCache_ = false;
};
