#include "Game/BattleShip/BattleShip.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(BattleShip);
