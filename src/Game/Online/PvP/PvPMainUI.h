#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/PvPRecords.h"

namespace Engine {
class Image;
class Popup;
class Text;
}  // namespace Engine

/// The PvP panel: the player's league, trophies, wins and win rate, and the row of chest slots with the countdown to
/// their reset.
class PvPMainUI : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PvPMainUI>& schema);

  void OnClickRule();
  void OnClickLeagueInfo();
  void OnClickLeaderboard();
  void OnClickFight();
  void OnClose();

  /// Slot i shows its chest opened when i is below the number already taken.
  static std::vector<bool> OpenedSlots(int slots, int chestRemaining);

  Engine::Ref<Engine::Popup> popupRule, popupLeagueInfo, popupLeaderboard, popupMatching;
  Engine::Ref<Engine::Image> imageRank;
  Engine::Ref<Engine::Text> txtRankName, txtTrophyNumber, txtWinNumber, txtWinRate, txtTimerRemain;
  /// The closed and the opened chest of each slot.
  std::vector<Engine::Ref<Engine::Image>> containers, containerTicks;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowProfile();
  void ShowSlots(int chestRemaining);
  void ReadTimeFormat();

  double _time = 0;  // seconds
  bool _canCountDown = false;
  std::string _timeFormat;
  std::optional<PvPInfo> _info;
  int _index = 0;
};
