#include "Game/Player/Wingman.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/UpgradePlayer.h"

REGISTER_COMPONENT(Wingman);

// Opening the upgrade track gives it a record if it has none.
void Wingman::OnStart() { const Vuzad::Data::UpgradePlayer track(Vuzad::Data::UpgradeKind::Wingman); }
