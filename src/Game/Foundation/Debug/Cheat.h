#pragma once

#include "Engine/Scene/Component.h"

/// The testers' cheat menu: five presses in the top left corner open it, over whatever is on the screen.
class Cheat : public Engine::Component {
 public:
  static constexpr int kLastLevel = 50;
  static constexpr int kLevelsAtOnce = 5;
  static constexpr int kPastTheLastLevel = 53;

  static void Describe(Engine::Schema<Cheat>& schema);

  void ResetClicks() { _clickCounter = 0; }
  bool ShouldActivate() const { return _clickCounter >= ClicksCount; }
  /// Whether a press at that point of the picture, from its bottom left, lies in the hot corner.
  bool InHotCorner(Engine::Vec2 point) const;

  // The menu's actions.
  void OpenNextLevels();
  void OpenAllAircraft();
  void AddEventItems();
  void AddCraftsToLastAircraft();
  void AddWingmanCraftsToLastAircraft();

  float ActivateAreaSize = 0.1f;
  int ClicksCount = 5;
  int _clickCounter = 0;
  bool _active = false;
  int _lvIncrease = 1;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void CountPress();
  void DrawMenu();
};
