/*
 * Funnels bullets, named skills and a test call into HitBullet, which lowers the part's HP and
 * breaks the part once none is left. Breaking hides the part, lowers the count of active parts on
 * the shared BossController, raises the events and then leaves the explosion, stars and item.
 * BossController fills in the link back to itself when it wakes.
 */
#include "Game/Enemy/Bosses/BossChildController.h"

#include <charconv>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Enemy/Bosses/BossController.h"

namespace NewBoss {

REGISTER_COMPONENT(BossChildController);

void BossChildController::Describe(Engine::Schema<BossChildController>& schema) {
  schema.Field("explosionTemplate", &BossChildController::explosionTemplate);
  schema.Field("countSpawnStar", &BossChildController::countSpawnStar);
  schema.Field("starSpawnedTemplate", &BossChildController::starSpawnedTemplate);
  schema.Field("itemSpawnedTemplate", &BossChildController::itemSpawnedTemplate);
  schema.Field("_eventDeadSelf", &BossChildController::_eventDeadSelf);
  schema.Field("_eventDeadGroupChildActive", &BossChildController::_eventDeadGroupChildActive);
  schema.Field("HPBossChild", &BossChildController::HPBossChild);
  schema.Operation("SetupHPBossChild", &BossChildController::SetupHPBossChild);
  schema.Operation("HitBullet", &BossChildController::HitBullet);
  schema.Operation("GetDamageSkill", &BossChildController::GetDamageSkill);
  schema.Operation("TestDamage", &BossChildController::TestDamage);
}

void BossChildController::SetupHPBossChild(int hp) { HPBossChild = hp == 0 ? 1 : hp; }

void BossChildController::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag("PlayerBullet")) return;
  crvBullet = other.Owner().Get<Corvane::CrvBullet>();
  if (!crvBullet) return;
  HitBullet(static_cast<int>(crvBullet->power));
  crvBullet->Explosion();
}

void BossChildController::GetDamageSkill(const std::string& inputNameSkill) {
  if (inputNameSkill.size() < kSkillDigits) return;
  damageSkill = 0;
  const char* begin = inputNameSkill.data();
  // The parse stops at the first character that is no digit, so the end is checked as well:
  // "0000250Beam" deals 250, while "12 shots" stops after two characters and deals 0.
  const auto [end, error] = std::from_chars(begin, begin + kSkillDigits, damageSkill);
  if (error != std::errc() || end != begin + kSkillDigits) damageSkill = 0;
  HitBullet(damageSkill);
}

void BossChildController::HitBullet(int damage) {
  if (!Owner().IsActiveInHierarchy()) return;
  HPBossChild -= damage;
  if (HPBossChild > 0) return;
  Break();
}

void BossChildController::Break() {
  // Hidden before any signal goes out, so a listener that hits this part again is turned away by
  // HitBullet and the part cannot break twice.
  Owner().SetActive(false);
  if (bossController) {
    bossController->CountBossChildActive -= 1;
    // With two parts active, the first death leaves 1 and raises nothing here; the second leaves 0
    // and raises the group's event, ahead of the part's own.
    if (bossController->CountBossChildActive <= 0) _eventDeadGroupChildActive.Raise();
  }
  _eventDeadSelf.Raise();
  const Engine::Vec2 place = Owner().Position();
  Corvane::Fu::SpawnExplosion(explosionTemplate, place);
  const auto items = Corvane::Const::ItemPool();
  if (starSpawnedTemplate) {
    for (int coin = 0; coin < countSpawnStar; ++coin) items->Spawn(starSpawnedTemplate, place);
  }
  if (itemSpawnedTemplate) items->Spawn(itemSpawnedTemplate, place);
}

}  // namespace NewBoss
