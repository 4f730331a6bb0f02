#pragma once

#include <vector>

#include "Engine/Time/DateTime.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Starts the modes' day when the game starts: on the first launch of a calendar day every slot is free again and the
/// day's scores are 0. The best scores are kept.
class OnlineReWardControl : public PersistentSingleton<OnlineReWardControl> {
 public:
  static void Describe(Engine::Schema<OnlineReWardControl>& schema);

  int RandomAC();
  /// The check at start-up.
  void SetupOnlineRewardControl();
  /// Takes today as the modes' day, and stores it.
  void ChangeDay();

  Engine::DateTime LastDateTimeInGame;

 protected:
  void OnStart() override;

 private:
  std::vector<int> _listAvailable;
  std::vector<int> _listCandidate;
};
