/*
 * Listens to the boss's damage event while the component lives, and rewrites the text at each hit.
 */
#include "Game/Endless/BossDamageDealt.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Enemy/Intercept/FightBoss.h"
#include "Game/Foundation/Helper.h"

namespace {

constexpr int kDecimals = 3;

}  // namespace

REGISTER_COMPONENT(BossDamageDealt);

void BossDamageDealt::Describe(Engine::Schema<BossDamageDealt>& schema) {
  schema.Field("damageText", &BossDamageDealt::damageText).Required();
}

// The event belongs to the class, not to one boss, so OnDestroy has to take this subscriber off
// again.
void BossDamageDealt::OnStart() { FightBoss::OnBossTakeDamage.Subscribe(this, &BossDamageDealt::Show); }
void BossDamageDealt::OnDestroy() { FightBoss::OnBossTakeDamage.Unsubscribe(this); }

// Each call brings the whole total, so nothing is added up here.
void BossDamageDealt::Show(int total) { damageText->SetText(Helper::GetValueMinified(total, true, kDecimals, true)); }
