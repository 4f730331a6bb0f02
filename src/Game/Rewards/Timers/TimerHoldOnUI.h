#pragma once

#include <string>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Whether the upgrade view, the lucky wheel and the lucky box panel are open. Every scene change closes them all.
class TimerHoldOnUI : public PersistentSingleton<TimerHoldOnUI> {
 public:
  static void Describe(Engine::Schema<TimerHoldOnUI>& schema);

  void ActiveUI();
  void DeactiveUI();
  void ToggleUIUpgrade() { uiUpgradeActive = !uiUpgradeActive; }
  void ToggleUILuckyWheel() { uiLuckyWheelActive = !uiLuckyWheelActive; }
  void ToggleLuckyBox() { uiLuckyBoxActive = !uiLuckyBoxActive; }

  bool uiUpgradeActive = false;
  bool uiLuckyWheelActive = false;
  bool uiLuckyBoxActive = false;

 protected:
  void OnStart() override;

 private:
  void OnSceneChanged(const std::string& scene);
};
