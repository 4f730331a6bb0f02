/*
 * Each enabling passes the object's position to the shared RippleEffect's Explosion.
 */
#include "Game/Effects/EnemyUseRipple.h"

#include "Engine/Scene/Describe.h"
#include "Game/Effects/RippleEffect.h"

REGISTER_COMPONENT(EnemyUseRipple);

void EnemyUseRipple::OnEnable() { RippleEffect::Instance()->Explosion(Owner().Position()); }
