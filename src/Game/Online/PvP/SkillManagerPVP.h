#pragma once

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// The air-strike button of a match and its cool-down. It opens when the match begins and shuts when it ends.
class SkillManagerPVP : public Corvane::CrvSingleton<SkillManagerPVP> {
 public:
  static void Describe(Engine::Schema<SkillManagerPVP>& schema);

  /// Reads the cool-down of the aircraft now flying; again after the backup arrives.
  void SetUp();
  void UseSkill();

  Engine::Ref<Engine::Button> skillButton;
  Engine::Ref<Engine::Image> skillCooldownFill;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnBegin();
  void OnFinish(int result);
  void ShowCoolDown();
  Engine::Routine CoolDown();

  float _timeSkillCooldown = 0;  // seconds
  float _timeSkillCooldownCurrent = 0;
  bool _allowActiveSkill = true;
};
