#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Scene/Template.h"

namespace Corvane {
class CrvBullet;
}

namespace NewBoss {

class BossController;

/// One part of a modular boss, with its own HP. It goes dark when shot to pieces, and the last one ends the boss.
class BossChildController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BossChildController>& schema);

  /// 0 gives 1, so that a part is never dead before the fight.
  void SetupHPBossChild(int hp);
  /// A hidden part takes no damage.
  void HitBullet(int damage);
  /// A skill's name begins with its damage, in seven digits.
  void GetDamageSkill(const std::string& inputNameSkill);
  void TestDamage() { HitBullet(kTestDamage); }

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<BossController> bossController;
  Engine::Template explosionTemplate;
  int countSpawnStar = 0;
  Engine::Template starSpawnedTemplate;
  Engine::Template itemSpawnedTemplate;
  Engine::Signal<> _eventDeadSelf;
  /// Raised by the part whose death leaves none active.
  Engine::Signal<> _eventDeadGroupChildActive;
  int HPBossChild = 0;
  int damageSkill = 0;
  Engine::Ref<Corvane::CrvBullet> crvBullet;

 private:
  static constexpr int kTestDamage = 10;
  static constexpr size_t kSkillDigits = 7;

  void Break();
};

}  // namespace NewBoss
