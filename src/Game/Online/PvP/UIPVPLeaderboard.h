#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class Image;
class Popup;
class RecycledList;
class Text;
}  // namespace Engine
class DataLeaderboardPVP;

/// The PvP leaderboard: the best players by trophies, and a panel with the player's own place. Each opening asks the
/// server afresh.
class UIPVPLeaderboard : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIPVPLeaderboard>& schema);

  static inline Engine::Ref<UIPVPLeaderboard> Instance;

  void SetUpLeaderboard(const std::optional<std::vector<BrimwellTarnel::Network::PvPRankInfo>>& data,
                        const std::optional<BrimwellTarnel::Network::PvPRankInfo>& player);
  void ShowProfile(int index);
  void OnClose();

  Engine::Ref<Engine::Object> goContent, goLoading;
  /// Says, in place of the loading display, that the request could not go.
  Engine::Ref<Engine::Object> unreachable;
  Engine::Ref<Engine::RecycledList> scrollRect;
  Engine::Ref<Engine::Popup> profilePVP;
  Engine::Ref<Engine::Text> playerName, playerRank, playerTrophy, playerRankPVP;
  Engine::Ref<Engine::Image> playerAvatar, playerRankVisual;
  Engine::Ref<DataLeaderboardPVP> loopListView;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOwnPlace(const BrimwellTarnel::Network::PvPRankInfo& player);
};
