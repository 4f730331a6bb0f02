/*
 * Keeps three flags that can be set or cleared together or toggled singly, and clears them when
 * the scene-change event arrives.
 */
#include "Game/Rewards/Timers/TimerHoldOnUI.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TimerHoldOnUI);

void TimerHoldOnUI::Describe(Engine::Schema<TimerHoldOnUI>& schema) {
  schema.Operation("ActiveUI", &TimerHoldOnUI::ActiveUI);
  schema.Operation("DeactiveUI", &TimerHoldOnUI::DeactiveUI);
  schema.Operation("ToggleUIUpgrade", &TimerHoldOnUI::ToggleUIUpgrade);
  schema.Operation("ToggleUILuckyWheel", &TimerHoldOnUI::ToggleUILuckyWheel);
  schema.Operation("ToggleLuckyBox", &TimerHoldOnUI::ToggleLuckyBox);
}

// Only the flags change here; no view is shown or hidden by this call.
void TimerHoldOnUI::ActiveUI() { uiUpgradeActive = uiLuckyWheelActive = uiLuckyBoxActive = true; }
void TimerHoldOnUI::DeactiveUI() { uiUpgradeActive = uiLuckyWheelActive = uiLuckyBoxActive = false; }

void TimerHoldOnUI::OnStart() { Engine::Scenes::Changed.Subscribe(this, &TimerHoldOnUI::OnSceneChanged); }

void TimerHoldOnUI::OnSceneChanged(const std::string& /*scene*/) { DeactiveUI(); }
