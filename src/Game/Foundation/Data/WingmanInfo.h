#pragma once

#include <string>
#include <string_view>

namespace Engine {
template <class T>
class Schema;
}

namespace Vuzad::Data {

/// One aircraft's wingman: its table row, and the little that is saved of it.
class WingmanInfo {
 public:
  struct SavableWingmanInfo {
    static void Describe(Engine::Schema<SavableWingmanInfo>& schema);

    bool unlocked = false;
    int currentCraft = 0;
  };

  static constexpr std::string_view KEY_PREFIX = "Wingman_{0}";

  /// Writes nothing: until it is first saved, a wingman follows its table row.
  explicit WingmanInfo(int indexAircraft);

  void Unlock();
  void SaveWingman();
  /// Writes a wingman's record straight to the store.
  static void SetWingman(int index, bool isUnlock, int currentCraft);

  std::string name;
  std::string nameToDisplay;
  int starToBuy = 0;
  int gemToBuy = 0;
  int craftToBuy = 0;
  int currentWingmanCraft = 0;
  std::string packageName;
  bool isUnlock = false;

 private:
  int _contraintAircraft;  // the aircraft that it flies with
  std::string _keyWingman;
  SavableWingmanInfo _savable;
};

}  // namespace Vuzad::Data
