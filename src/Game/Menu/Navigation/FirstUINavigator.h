#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

class NotificationUIAuto;

/// Spares a new player the red dots and the daily rewards on their first visits of the menu.
class FirstUINavigator : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FirstUINavigator>& schema);

  /// Brings back the red dots, if they were held back.
  void TryToNotifyAgain();
  void ResetTest();

  /// The calls that initialise a calendar of daily rewards.
  Engine::Signal<> dailyRewards;
  int dailyAllowLevel = 2;
  /// The red dots' controller.
  Engine::Ref<NotificationUIAuto> notifyAuto;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  bool CheckNewUser();

  bool cacheNewUser = false;
  int cacheHighestNormal = 1;
  bool preventNotify = false;
};
