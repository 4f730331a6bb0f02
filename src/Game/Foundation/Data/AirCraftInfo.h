#pragma once

#include <string>

namespace Engine {
template <class T>
class Schema;
}

namespace Vuzad::Data {

/// An aircraft's index. The names are part of the store's keys; the player sees those of the aircraft table.
enum class AirCraftKind {
  F38Lighting,
  GrummanF4FWildcat,
  GrummanF6FHellcat,
  F100,
  Xp55,
  Osprey,
  Aircraft_06,
  Aircraft_07,
  Aircraft_08,
  Aircraft_09
};

/// The saved record of one aircraft.
struct AirCraftInfo {
  static void Describe(Engine::Schema<AirCraftInfo>& schema);

  /// The record of a player who has just begun.
  static AirCraftInfo FromTable(int index);
  /// Takes the table's current texts and prices. The gold price stays as it was first stored.
  void RefreshFromTable(int index);

  std::string name;
  std::string description;
  int starRank = 0;
  bool isUnlocked = false;
  int starToBuy = 0;
  int gemToBuy = 0;
  int craftToBuy = 0;
  int currentCraft = 0;  // parts collected toward `craftToBuy`
  std::string packageNameToBuy;
  float timeCountSkill = 0;
  float ratioExtraDamage = 0;
  float ratioExtraFuel = 0;
};

}  // namespace Vuzad::Data
