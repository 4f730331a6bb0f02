#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Vuzad::Data {

/// An aircraft's upgrade tracks. Fuel is its health.
enum class UpgradeKind { BulletDamage, Fuel, Wingman };

/// The saved record of one track of one aircraft.
struct UpgradePlayerIndex {
  static void Describe(Engine::Schema<UpgradePlayerIndex>& schema);

  std::string name;
  UpgradeKind kind = UpgradeKind::BulletDamage;
  int rank = 0;
  int subRank = 0;
  std::string description;
};

/// The gold and gem prices of the step from each level.
struct UpgradeInfo {
  std::vector<int> star;
  std::vector<int> Gem;
};

/// One upgrade track of the aircraft that was chosen when this was made. A level is rank x 6 + sub-rank, and its row in
/// the track's table is aircraft x 36 + level.
class UpgradePlayer {
 public:
  static constexpr int MAX_SUBRANK = 5;
  static constexpr int MAX_UPGRADE = 36;
  static constexpr int kLevelsPerRank = MAX_SUBRANK + 1;
  static constexpr std::array<std::string_view, 3> upgradeKeys = {"UpgradeBulletDamage", "UpgradeFuel",
                                                                  "UpgradeWingman"};
  static constexpr std::array<std::string_view, 3> defaultName = {"BulletDamage", "Fuel", "Wingman"};
  static constexpr std::array<std::string_view, 3> defaultDescription = defaultName;

  static inline Engine::Event<int> UpgradePlayerSuccess;
  /// Raised with the track and its new rank.
  static inline Engine::Event<UpgradeKind, int> RankChanged;

  /// Loads nothing until `CheckNullUpgradePlayer`.
  UpgradePlayer() = default;
  /// Creates the track's record if it has none.
  explicit UpgradePlayer(UpgradeKind kind);
  void CheckNullUpgradePlayer(UpgradeKind kind);

  const UpgradePlayerIndex& GetUpgrade() const { return upgradePlayerIndex; }
  /// The number of levels.
  int MaxUpgrade() const { return _maxLevelUpgrade; }
  int GetStarToUpgrade() const;
  int GetGemToUpgrade() const;
  /// Reads the chosen aircraft's prices from the track's table.
  void GetUpgradeInfo(UpgradeKind kind);

  /// One level up. The caller has paid.
  void Upgrade();
  /// Goes to the first level of the top rank.
  void UpgradeFull();
  void Reset();
  void Save() const;

  // Of the chosen aircraft, as stored.
  static int GetLevelOfUpgrade(UpgradeKind kind);
  static int GetRankUpgrade(UpgradeKind kind);
  /// The key of the level's table row.
  static int GetIndexLevelOfUpgrade(UpgradeKind kind);

  static int GetLevelUpgradeKindWithAircraft(AirCraftKind aircraftKind, UpgradeKind upgradeKind);
  /// The damage a second, or the health, in a table row.
  static int GetValueUpgrade(UpgradeKind upgradeKind, int index);
  static int GetValueUpgradeAircraft(AirCraftKind aircraftKind, UpgradeKind upgradeKind);
  static void SaveUpgrade(int indexAircraft, UpgradeKind kind, int totalLevelUpgrade);

  int maxRank = 0;
  UpgradePlayerIndex upgradePlayerIndex;
  UpgradeInfo upgradeInfo;

 private:
  void CreateUpgradeInfo(UpgradeKind kind);
  void MigrateSharedRecord(UpgradeKind kind) const;
  int PriceOfNextLevel(const std::vector<int>& prices) const;

  int _maxLevelUpgrade = 0;
  std::string_view upgradeKey;
  /// Where the record was loaded from, and so where it is saved, whichever aircraft is chosen by then.
  std::optional<std::string> recordKey_;
};

}  // namespace Vuzad::Data
