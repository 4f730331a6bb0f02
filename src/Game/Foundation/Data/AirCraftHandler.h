#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Foundation/Data/AirCraftInfo.h"
#include "Game/Foundation/Data/WingmanInfo.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

/// The ten aircraft and their wingmen: which are owned, the crafts collected toward the others, and which aircraft is
/// chosen. The records are read on first use and then stay where they are, so a reference to one can be kept.
class AirCraftHandler : public PersistentSingleton<AirCraftHandler> {
 public:
  using Callback = std::function<void()>;

  static constexpr int NUMBER_OF_AIRCRAFT = 10;
  static constexpr std::array<std::string_view, NUMBER_OF_AIRCRAFT> keys = {"AirCraft_F38Lighting",
                                                                            "AirCraft_GrummanF4FWildcat",
                                                                            "AirCraft_GrummanF6FHellcat",
                                                                            "AirCraft_F100",
                                                                            "AirCraft_Xp55",
                                                                            "AirCraft_Osprey",
                                                                            "AirCraft_Aircraft_06",
                                                                            "AirCraft_Aircraft_07",
                                                                            "AirCraft_Aircraft_08",
                                                                            "AirCraft_Aircraft_09"};

  /// The aircraft chosen since the game started, or -1. It is not saved here.
  static inline int currentAirCraft = 0;

  static inline Engine::Event<AirCraftKind> UnlockAirCraftSuccess;
  /// An aircraft that the player owns was chosen.
  static inline Engine::Event<AirCraftKind> ChooseAirCraftSuccess;
  /// Any aircraft was chosen.
  static inline Engine::Event<> OnCurrentAircraftChange;

  static void Describe(Engine::Schema<AirCraftHandler>& schema);

  AirCraftInfo& GetAirCraft(AirCraftKind kind);
  std::vector<AirCraftInfo>& GetAllAirCraft();
  static int GetNumberOfAirCraft() { return NUMBER_OF_AIRCRAFT; }
  /// Whether an index, such as a stored one, names one of the aircraft.
  static constexpr bool IsAircraft(int index) { return index >= 0 && index < NUMBER_OF_AIRCRAFT; }
  static const std::string& GetAircraftKeyName(AirCraftKind kind);

  /// Brings `currentAirCraft` into range first.
  AirCraftInfo& GetCurrentAircraft();
  /// Likewise, and notes whether the coming play is a trial flight.
  int GetChoosingAirCraft();
  const std::string& GetCurrentAircraftKeyName();
  static int GetChoosingAirCraftOnGamePlay() { return currentAirCraft; }
  /// The chosen aircraft if it is owned, else the best one that is.
  int GetAirCraftUnlockedToShowInMap();

  void ChooseAirCraft(AirCraftKind kind);
  void NextAirCraft();
  void PreAirCraft();

  /// Also chooses it.
  void UnlockAirCraft(AirCraftKind kind);
  bool IsUnlockAircraftAt(int index);
  /// The special event's aircraft does not count.
  bool IsUnlockAllAircaft();
  /// The highest locked aircraft from index `numberCraft` - 2 (- 1 with `includeLast`) down to 1, or -1. The first
  /// aircraft is looked at only when the scan starts there.
  int GetLargestAircraftLocked(int numberCraft, bool includeLast);

  int GetCurrentPlaneCraft(AirCraftKind kind);
  void AddPlaneCraft(AirCraftKind kind, int value);
  void MinusPlaneCraft(AirCraftKind kind, int value, const Callback& actionSuccess = {},
                       const Callback& actionFail = {});

  WingmanInfo& GetWingmanInfo(AirCraftKind kind);
  int GetCurrentWingmanCraft(AirCraftKind kind);
  void AddWingmanCraft(AirCraftKind kind, int value);
  void MinusWingmanCraft(AirCraftKind kind, int value, const Callback& actionSuccess = {},
                         const Callback& actionFail = {});
  void UnlockWingmanKind(AirCraftKind kind);
  void UnlockWingmanKind(int index);
  bool IsCurrentWingmanUnlocked();
  bool IsWingmanUnlockAtIndex(int index);

  // For restoring an account.
  static void SaveAircraftAndWingman(int index, const AirCraftInfo& acInfo, bool isWMUnlock, int currentWMCraft);
  void ReloadListWingman();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CreateAircraftWhenInit();
  WingmanInfo& WingmanAt(int index);
  void SaveAirCraft(AirCraftKind kind);
  int ThisOrBestOwned(int index);

  std::vector<AirCraftInfo> airCraftsInfo;
  std::vector<WingmanInfo> listWingmanInfo;
};

}  // namespace Vuzad::Data
