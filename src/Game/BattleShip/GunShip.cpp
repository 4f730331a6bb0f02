#include "Game/BattleShip/GunShip.h"

#include "Engine/Scene/Describe.h"
#include "Game/BattleShip/BattleShip.h"

REGISTER_COMPONENT(GunShip);

void GunShip::OnUpdate() { Owner().SetPosition(battleshipBody->Owner().ToWorld().Point(offsetToBody)); }
