/*
 * Calls the same toggle on enabling and on disabling, so the two have to stay in pairs.
 */
#include "Game/Rewards/Boxes/GetTimeHoldOnLuckyBox.h"

#include "Engine/Scene/Describe.h"
#include "Game/Rewards/Timers/TimerHoldOnUI.h"

REGISTER_COMPONENT(GetTimeHoldOnLuckyBox);

void GetTimeHoldOnLuckyBox::Describe(Engine::Schema<GetTimeHoldOnLuckyBox>& /*schema*/) {}

void GetTimeHoldOnLuckyBox::Toggle() { TimerHoldOnUI::Instance()->ToggleLuckyBox(); }
