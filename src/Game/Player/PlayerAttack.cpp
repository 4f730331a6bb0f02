/*
 * Chooses which of the plane's guns is active and starts or stops it. A table pairs each weapon
 * kind with its list of guns and its rank, so the same code serves the basic gun and the advanced
 * ones. Ranks are clamped to the guns at hand when they are stored, and are read again when the
 * gun changes. The static functions apply skill effects to the shared lists of enemies and
 * bullets.
 */
#include "Game/Player/PlayerAttack.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"

namespace {

using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

constexpr std::array kAdvancedKinds = {AdvancedKind::Focus, AdvancedKind::Spread, AdvancedKind::Flame,
                                       AdvancedKind::Rocket};

// The demo and the trial flight show the plane off, whatever the player owns.
constexpr int kShowRank = 2;
constexpr int kShowSkillPower = 300;

bool IsShowFlight() { return Engine::Scenes::ActiveName() == "Demo" || Engine::Scenes::ActiveName() == "Choithu"; }

}  // namespace

REGISTER_COMPONENT(PlayerAttack);

// The order is a contract: the value of AdvancedKind is the index into this table, and the bullet
// level is that same number.
const std::array<PlayerAttack::Weapon, 5> PlayerAttack::kWeapons = {{
    {&PlayerAttack::_baseShotControls, &PlayerAttack::_lvBullet},
    {&PlayerAttack::_focusControls, &PlayerAttack::_lvBulletFocus},
    {&PlayerAttack::_spreadControls, &PlayerAttack::_lvBulletSpread},
    {&PlayerAttack::_flameControls, &PlayerAttack::_lvBulletFlame},
    {&PlayerAttack::_rocketControls, &PlayerAttack::_lvBulletRocket},
}};

void PlayerAttack::Describe(Engine::Schema<PlayerAttack>& schema) {
  schema.Extends<APlayerAttack>();
  schema.Field("_baseShotControls", &PlayerAttack::_baseShotControls);
  schema.Field("_focusControls", &PlayerAttack::_focusControls);
  schema.Field("_spreadControls", &PlayerAttack::_spreadControls);
  schema.Field("_flameControls", &PlayerAttack::_flameControls);
  schema.Field("_rocketControls", &PlayerAttack::_rocketControls);
}

void PlayerAttack::CheckContent() const {
  if (_baseShotControls.empty()) ReportProblem("a plane needs at least one basic gun");
}

void PlayerAttack::HurtAllEnemies(int damage) {
  // Walks over a copy because damage can change aliveEnemy. The lookup before each hit passes over
  // enemies that have left the list since the copy was made.
  const auto enemies = Corvane::LevelManager::aliveEnemy;
  for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
    // One death can take others with it.
    if (std::ranges::count(Corvane::LevelManager::aliveEnemy, *enemy) > 0 && *enemy) (*enemy)->OnTakeDamage(damage);
  }
}

void PlayerAttack::ReleaseEnemyBullets() {
  const auto bullets = onScreenBulletList;
  for (auto bullet = bullets.rbegin(); bullet != bullets.rend(); ++bullet) {
    if (*bullet && (*bullet)->GetBullet()) (*bullet)->GetBullet()->Release();
  }
}

int PlayerAttack::UpgradedSkillDamage() {
  return UpgradeBulletDamageSheet::Get(UpgradePlayer::GetIndexLevelOfUpgrade(UpgradeKind::BulletDamage)).skillDamage;
}

void PlayerAttack::OnStart() {
  if (IsShowFlight()) {
    // The ranks have to be set before a gun is picked below, since _lvBullet is the index of the
    // first gun.
    _skillPower = kShowSkillPower;
    SetRank(AdvancedKind::Basic, kShowRank);
    for (const AdvancedKind kind : kAdvancedKinds) SetRank(kind, kShowRank);
  } else {
    _skillPower = UpgradedSkillDamage();
    SetRank(AdvancedKind::Basic, UpgradePlayer::GetRankUpgrade(UpgradeKind::BulletDamage));
    CalculateLevelItemBullet();
  }
  // It holds its fire until the end of the fly-in lifts the lock.
  _currentBulletType = 0;
  _currentControl = _baseShotControls.at(_lvBullet);
  _currentControl->Owner().SetActive(true);
  // Kind 0 is already current, so ChangeShotControl returns early and the gun is active but not
  // started. Only the base class's level is set here.
  SetBulletLevel(0);
}

void PlayerAttack::SetLockShot(bool locked) {
  APlayerAttack::SetLockShot(locked);
  // Before OnStart has picked a gun, only the base class takes note of the lock.
  if (!_currentControl) return;
  // Locking stops the gun but leaves its object active; unlocking activates it again in case it
  // was not, and starts it.
  if (locked) return _currentControl->Stop();
  _currentControl->Owner().SetActive(true);
  _currentControl->Start();
}

void PlayerAttack::SetBulletLevel(int level) {
  APlayerAttack::SetBulletLevel(level);
  ChangeShotControl(level, false);
}

void PlayerAttack::UseSkill(int /*damage*/) { APlayerAttack::UseSkill(_skillPower); }

// Changes guns by deactivating the old one's object and starting the new one. Asking for the
// current kind does nothing unless forced, so that picking up the same kind does not restart the
// pattern.
void PlayerAttack::ChangeShotControl(int type, bool forceChange) {
  if (type == _currentBulletType && !forceChange) return;
  _currentBulletType = type;
  if (_currentControl) _currentControl->Owner().SetActive(false);
  // A type outside the table keeps the current gun, which is then switched back on and started.
  if (const Weapon* weapon = WeaponOf(static_cast<AdvancedKind>(type))) _currentControl = ControlOf(*weapon);
  if (!_currentControl) return;
  _currentControl->Owner().SetActive(true);
  _currentControl->Start();
}

// Clamps from above only. With 3 guns, level 5 gives 2 and level 1 stays 1, while -1 stays -1 and
// so still means that the kind is not available.
int PlayerAttack::GetHighestRankPossible(int level, AdvancedKind type) const {
  const Weapon* weapon = WeaponOf(type);
  if (!weapon) return std::min(level, 0);
  const Controls& controls = this->*weapon->controls;
  return controls.empty() ? -1 : std::min(level, static_cast<int>(controls.size()) - 1);
}

// Only stores the ranks. The gun in use stays as it is until the next change of gun reads them.
void PlayerAttack::CalculateLevelItemBullet() {
  for (const AdvancedKind kind : kAdvancedKinds) SetRank(kind, DataUpgradeAdvanced::GetCurrentRank(kind));
}

void PlayerAttack::TestChangeShot(AdvancedKind type, int level) {
  SetRank(type, level);
  SetBulletLevel(static_cast<int>(type));
  // Forced because SetBulletLevel changes nothing when the kind is already in use, and the new
  // rank's gun would not appear.
  ChangeShotControl(static_cast<int>(type), true);
}

const PlayerAttack::Weapon* PlayerAttack::WeaponOf(AdvancedKind type) {
  // A negative value turns into a huge unsigned index, so the one comparison below rejects it as
  // well.
  const auto index = static_cast<size_t>(type);
  return index < kWeapons.size() ? &kWeapons[index] : nullptr;
}

void PlayerAttack::SetRank(AdvancedKind type, int rank) {
  // Stores the clamped rank, so that ControlOf can use it as an index directly; a value that is no
  // kind is ignored.
  if (const Weapon* weapon = WeaponOf(type)) this->*weapon->level = GetHighestRankPossible(rank, type);
}

Engine::Ref<Engine::ShotController> PlayerAttack::ControlOf(const Weapon& weapon) const {
  const int level = this->*weapon.level;
  // A rank of -1 selects the basic gun at its own rank. For example, with _lvBulletFlame at -1 and
  // _lvBullet at 2, the flame kind fires the third basic gun.
  return level >= 0 ? (this->*weapon.controls).at(level) : _baseShotControls.at(_lvBullet);
}
