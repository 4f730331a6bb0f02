/*
 * Runs the skill button of a match. The button stays shut until SpawnEnemy is raised, then
 * UseSkill fires the attack and starts CoolDown, which counts down in steps of one second and
 * redraws through ShowCoolDown. When the battle finishes, _allowActiveSkill goes false, which
 * blocks further use and keeps a running cool-down from reopening the button.
 */
#include "Game/Online/PvP/SkillManagerPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Online/PvP/UIManagerPVP.h"

namespace {

namespace Plane = Corvane::QuickAccess::Player;

constexpr int kSkillDamage = 500;

bool MovementLocked() {
  const auto move = Plane::Move();
  return move && move->LockMove();
}

}  // namespace

REGISTER_COMPONENT(SkillManagerPVP);

void SkillManagerPVP::Describe(Engine::Schema<SkillManagerPVP>& schema) {
  schema.Field("skillButton", &SkillManagerPVP::skillButton).Required();
  schema.Field("skillCooldownFill", &SkillManagerPVP::skillCooldownFill).Required();
  schema.Operation("UseSkill", &SkillManagerPVP::UseSkill);
}

void SkillManagerPVP::OnStart() {
  SetUp();
  skillButton->SetInteractable(false);
  skillCooldownFill->Owner().SetActive(false);
  UIManagerPVP::SpawnEnemy.Subscribe(this, &SkillManagerPVP::OnBegin);
  UIManagerPVP::OnFinishBattle.Subscribe(this, &SkillManagerPVP::OnFinish);
}

void SkillManagerPVP::OnDestroy() {
  UIManagerPVP::SpawnEnemy.Unsubscribe(this);
  UIManagerPVP::OnFinishBattle.Unsubscribe(this);
}

// Only the full length is replaced here. A cool-down already running keeps its remaining seconds
// when the backup aircraft takes over.
void SkillManagerPVP::SetUp() {
  using Vuzad::Data::UpgradePlayer;
  const int row = UpgradePlayer::GetIndexLevelOfUpgrade(Vuzad::Data::UpgradeKind::BulletDamage);
  _timeSkillCooldown = UpgradeBulletDamageSheet::GetClamped(row).timeCoolDownSkill;
}

void SkillManagerPVP::OnBegin() { skillButton->SetInteractable(true); }

void SkillManagerPVP::UseSkill() {
  const auto attack = Plane::Attack();
  // A remaining time above 0 is what stops a second use, whatever state the button shows.
  if (!_allowActiveSkill || !attack || MovementLocked() || _timeSkillCooldownCurrent > 0) return;
  attack->UseSkill(kSkillDamage);
  Run(CoolDown());
}

Engine::Routine SkillManagerPVP::CoolDown() {
  _timeSkillCooldownCurrent = _timeSkillCooldown;
  while (_timeSkillCooldownCurrent > 0) {
    // The second is taken off before drawing and waiting. A cool-down of 3 draws 2/3, then 1/3,
    // and the next step reaches 0 and opens the button.
    _timeSkillCooldownCurrent -= 1;
    ShowCoolDown();
    co_await Engine::RealSeconds(1);
  }
}

void SkillManagerPVP::ShowCoolDown() {
  if (_timeSkillCooldownCurrent <= 0) {
    // The flag is used instead of true because a cool-down may run out after the battle has
    // finished.
    skillButton->SetInteractable(_allowActiveSkill);
    skillCooldownFill->Owner().SetActive(false);
    return;
  }
  // While movement is locked the button and fill stay as they are, but CoolDown keeps counting.
  if (MovementLocked()) return;
  skillCooldownFill->Owner().SetActive(true);
  // The divisor is at least 1, which rules out a division by zero.
  skillCooldownFill->SetFillAmount(_timeSkillCooldownCurrent / std::max(_timeSkillCooldown, 1.0f));
  skillButton->SetInteractable(false);
}

void SkillManagerPVP::OnFinish(int /*result*/) {
  if (const auto move = Plane::Move()) move->SetLockMove(true);
  _allowActiveSkill = false;
  skillButton->SetInteractable(false);
}
