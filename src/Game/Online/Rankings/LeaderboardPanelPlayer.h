/*
 * Holds the player's own record between a ranking reply and its display, and lets the panel
 * enabled last be found through a static reference.
 */
#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The player's own place under a ranking.
class LeaderboardPanelPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LeaderboardPanelPlayer>& schema);

  static inline Engine::Ref<LeaderboardPanelPlayer> instance;

  void UpdateUI();
  // Stores the record without touching the widgets; call UpdateUI afterwards to show it.
  void SetRankInfo(std::optional<BrimwellTarnel::Network::RankInfo> record) { rankInfo = std::move(record); }

  Engine::Ref<Engine::Image> ImgAvatar;
  Engine::Ref<Engine::Text> textName, textRank, textScore;
  std::optional<BrimwellTarnel::Network::RankInfo> rankInfo;

 protected:
  void OnEnable() override { instance = this; }

 private:
  Engine::Task avatarTask_;
};
