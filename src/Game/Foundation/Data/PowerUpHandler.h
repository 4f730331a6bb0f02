#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

enum class PowerUpKind { Magnetic, HP, DoubleStar, Booters };

/// The saved record of one kind of booster.
struct PowerUpInfo {
  static void Describe(Engine::Schema<PowerUpInfo>& schema);

  std::string name;
  std::string description;
  int remainNumber = 0;  // in stock
  int starToBuy = 0;
  bool isChoosing = false;  // for the next play
};

/// The stock of boosters that can be chosen before a play. One of each chosen kind is spent as the play begins.
class PowerUpHandler : public PersistentSingleton<PowerUpHandler> {
 public:
  static constexpr int NUMBER_OF_KIND_POWERUP = 4;
  static constexpr std::array<std::string_view, NUMBER_OF_KIND_POWERUP> keys = {"PowerUpMagnetic", "PowerUpHP",
                                                                                "PowerUpDoubleStar", "PowerUpBooters"};
  // The first-run record of each kind. The third description has two blanks.
  static constexpr std::array<std::string_view, NUMBER_OF_KIND_POWERUP> defaultName = {"Magnetic", "HP", "DoubleStar",
                                                                                       "Booters"};
  static constexpr std::array<std::string_view, NUMBER_OF_KIND_POWERUP> defaultDescription = {
      "Full power of magnet", "Increasing 50% HP when start level", "Double stars gain  this stage",
      "Select booters to starts easier"};
  static constexpr std::array<int, NUMBER_OF_KIND_POWERUP> defaultStarToBuy = {250, 1000, 250, 500};
  static constexpr std::array<int, NUMBER_OF_KIND_POWERUP> defaultRemainNumber = {0, 0, 0, 0};

  /// Raised with the change in stock.
  static inline Engine::Event<PowerUpKind, int> PowerUpNumberChanged;

  static void Describe(Engine::Schema<PowerUpHandler>& schema);

  PowerUpInfo& GetPowerUp(PowerUpKind kind);
  /// Toggles the choice.
  void ChoosePowerUp(PowerUpKind kind);
  void AddPowerUpNumber(PowerUpKind kind, int amount);
  /// The stock can go below 0.
  void MinusPowerUpNumber(PowerUpKind kind, int amount);

  void Save(PowerUpKind kind);
  void SaveAll();
  /// Empties the stock of each chosen kind.
  void Reset();
  /// Clears the choices, and gives back one of each.
  void ResetStateToNotChoosing();
  /// Loads a record that is not loaded yet. A choice does not outlast the process.
  void CheckNullPowerUp(int index);

 protected:
  void OnWake() override;

 private:
  void OnSceneChanged(const std::string& scene);
  std::vector<PowerUpKind> ChosenKinds();

  std::array<std::optional<PowerUpInfo>, NUMBER_OF_KIND_POWERUP> powerUps;
};

}  // namespace Vuzad::Data
