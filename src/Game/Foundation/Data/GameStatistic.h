#pragma once

#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

/// The values that the remote configuration can tune, and one flag of the aircraft choice.
class GameStatistic : public PersistentSingleton<GameStatistic> {
 public:
  static constexpr int kDefaultRevivePrice = 20;

  /// The gem price of a revive.
  int GemThemMang = kDefaultRevivePrice;
  /// Whether an aircraft may be offered for sale after its trial flight.
  bool isRemoteBuyPlaneTry = false;
  /// The aircraft chosen for the next play is not owned, which makes that play a trial flight.
  bool isChoosingLockingAirCraft = false;

 protected:
  void OnStart() override;

 private:
  void ReadRemoteValues();
};

}  // namespace Vuzad::Data
