/*
 * Keeps the battle display in step with the plane and runs the two timed abilities. The plane's
 * events drive the gold, health, weapon and special item displays, while the frame update counts
 * down the weapon and a repeating timer counts down the skill. Both countdowns stand still while
 * the player has no control of the plane. OnStart sets up the banner and the mission first and
 * then binds to the plane through UpdateCallback, which can be called again for a new plane.
 */
#include "Game/Stages/Hud/GameplayUI.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/SettingHandler.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Menu/Hangar/AdvancedKind.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/End/LevelResult.h"
#include "Game/Stages/Flow/CampaignPlay.h"

namespace {

namespace Data = Vuzad::Data;
namespace Plane = Corvane::QuickAccess::Player;

constexpr int kSkillDamage = 500;
// The button's visibility is checked on one frame in ten, so it can lag behind the plane by a few
// frames.
constexpr int kFramesPerSkillCheck = 10;

// Seconds.
constexpr float kBanner = 2.5f;
constexpr float kDemoBanner = 8.5f;
constexpr float kDemoFirstLine = 2;
constexpr float kDemoSecondLine = 6;
constexpr float kDemoCoolDown = 20;

/// The later aircraft have none.
constexpr AdvancedKind kBoosterByAircraft[] = {AdvancedKind::Spread, AdvancedKind::Spread, AdvancedKind::Flame,
                                               AdvancedKind::Focus,  AdvancedKind::Rocket, AdvancedKind::Rocket};

bool InScene(std::string_view name) { return Engine::Scenes::ActiveName() == name; }

/// False while the plane flies in or out, and once it is lost.
bool PlayerHasControl() {
  const auto move = Plane::Move();
  return move && !move->LockMove();
}

}  // namespace

REGISTER_COMPONENT(GameplayUI);

void GameplayUI::Describe(Engine::Schema<GameplayUI>& schema) {
  schema.Field("starText", &GameplayUI::starText).Required();
  schema.Field("textLevel", &GameplayUI::textLevel).Required();
  schema.Field("BarHp", &GameplayUI::BarHp).Required();
  schema.Field("RateStar", &GameplayUI::RateStar);
  schema.Field("itemTime", &GameplayUI::itemTime).Required();
  schema.Field("itemIcon", &GameplayUI::itemIcon).Required();
  schema.Field("listIcon", &GameplayUI::listIcon);
  schema.Field("itemCountDownTime", &GameplayUI::itemCountDownTime);
  schema.Field("skillButton", &GameplayUI::skillButton).Required();
  schema.Field("skillButtonRectTransform", &GameplayUI::skillButtonRectTransform).Required();
  schema.Field("timeCountDownItemIcon", &GameplayUI::timeCountDownItemIcon).Required();
  schema.Field("timeCoolDownSkillMax", &GameplayUI::timeCoolDownSkillMax);
  schema.Field("timeCoolDownSkillCur", &GameplayUI::timeCoolDownSkillCur);
  schema.Field("StartLevel", &GameplayUI::StartLevel).Required();
  schema.Field("ShowStartLevel", &GameplayUI::ShowStartLevel);
  schema.Field("introdemo1", &GameplayUI::introdemo1);
  schema.Field("introdemo2", &GameplayUI::introdemo2);
  schema.Field("specialItemUI", &GameplayUI::specialItemUI);
  schema.Field("specialItemCount", &GameplayUI::specialItemCount).Required();
  schema.Field("Bosster", &GameplayUI::Bosster).Required();
  schema.Operation("UpdateCallback", &GameplayUI::UpdateCallback);
  schema.Operation("UpdateStar", &GameplayUI::UpdateStar);
  schema.Operation("UseSkill", &GameplayUI::UseSkill);
  schema.Operation("CountDownTimeSkill", &GameplayUI::CountDownTimeSkill);
  schema.Operation("UseBosster", &GameplayUI::UseBosster);
  schema.Operation("TimeOut", &GameplayUI::TimeOut);
}

void GameplayUI::OnStart() {
  // BeginDemo has to run first, because it sets the cooldown copied below and the level and mode
  // that ShowMission puts in the caption.
  InScene("Demo") ? BeginDemo() : ShowBanner(0, kBanner);
  Bosster->Owner().SetActive(false);
  timeCoolDownSkillCur = timeCoolDownSkillMax;
  ChangePositionButtonSkill(Data::SettingHandler::Instance()->skillPosition);
  // Trial, endless and boss plays have no campaign goals to show.
  if (!InScene("Choithu") && !InScene("EndLess") && !InScene("Boss")) ShowMission();
  Data::SettingHandler::SkillPositionChanged.Subscribe(this, &GameplayUI::ChangePositionButtonSkill);
  UpdateCallback();
}

void GameplayUI::OnUpdate() {
  CountDownWeapon();
  if (Engine::Time::Frame() % kFramesPerSkillCheck == 0 && skillButtonRectTransform) {
    skillButtonRectTransform->Owner().SetActive(PlayerHasControl());
  }
}

// ---- The start

void GameplayUI::ShowBanner(size_t which, float seconds) {
  // Entry 0 is the normal banner and entry 1 the demo's. A short list or an empty entry is passed
  // over.
  if (which < ShowStartLevel.size() && ShowStartLevel[which]) ShowStartLevel[which]->SetActive(true);
  if (StartLevel->IsActive()) Engine::DelayedCall(this, seconds, [this] { TimeOut(); });
}

void GameplayUI::TimeOut() { StartLevel->SetActive(false); }

void GameplayUI::BeginDemo() {
  // Stays in force because UpdateCallback does not read the upgrade sheet in the demo.
  timeCoolDownSkillMax = kDemoCoolDown;
  ShowPopUpChoose::modePlay = 0;
  ShowPopUpChoose::openLevel = 1;
  ShowBanner(1, kDemoBanner);

  introdemo = {ScriptLocalization::ingame_introdemo_1(), ScriptLocalization::ingame_introdeomo_2()};
  // The second line starts when the first is complete: 2 + 6 = 8 seconds of typing, within the 8.5
  // seconds of the banner.
  Engine::Tweens::TypeOut(introdemo1, introdemo[0], kDemoFirstLine).OnComplete(this, [this] {
    Engine::Tweens::TypeOut(introdemo2, introdemo[1], kDemoSecondLine);
  });
}

void GameplayUI::ShowMission() {
  // Hides the goals already achieved. Code 110 hides entries 0 and 1 and leaves the kill goal,
  // while 101 leaves the health goal. An uncleared level changes none of them.
  if (const auto result = LevelResult::FromCode(ClientDataCache::LevelStarCountConst()); result.cleared) {
    RateStar.at(0)->Owner().SetActive(false);
    RateStar.at(1)->Owner().SetActive(!result.healthGoal);
    RateStar.at(2)->Owner().SetActive(!result.killGoal);
  }
  textLevel->SetText(CampaignPlay::Caption());
}

// ---- Following the plane

void GameplayUI::UpdateCallback() {
  // The subscriptions belong to the parts of the current plane, so a plane that replaces it needs
  // another call. Without a plane this step is skipped.
  if (Plane::transform()) {
    Plane::State()->onAddStar.Subscribe(this, &GameplayUI::UpdateStar);
    Plane::Health()->onCurrentHPChange.Subscribe(this, &GameplayUI::ShowHealth);
    Plane::Attack()->onBulletLevelChange.Subscribe(this, &GameplayUI::ShowWeapon);
    Plane::State()->onPickUpSpecialItem.Subscribe(this, &GameplayUI::CountSpecialItems);
    // A backup aircraft does not inherit the lost one's weapon.
    ShowWeapon();
  }
  if (!InScene("Demo")) {
    const int row = Data::UpgradePlayer::GetIndexLevelOfUpgrade(Data::UpgradeKind::BulletDamage);
    timeCoolDownSkillMax = UpgradeBulletDamageSheet::Get(row).timeCoolDownSkill;
  }
}

void GameplayUI::UpdateStar() { starText->SetNumber(Plane::State()->Star()); }

void GameplayUI::ShowHealth() { BarHp->SetFillAmount(Plane::Health()->Share()); }

void GameplayUI::CountSpecialItems(int count) {
  if (specialItemUI) specialItemUI->SetActive(true);
  // The total is kept here and not on the plane, so binding to another plane does not reset it.
  _counterSpecialItem += count;
  specialItemCount->SetNumber(_counterSpecialItem);
}

// ---- The timed weapon

void GameplayUI::ShowWeapon() {
  // Level 0 means that no timed weapon is active, and hides both the icon and the time.
  const int weapon = Plane::Attack()->BulletLevel();
  itemTime->Owner().SetActive(weapon != 0);
  itemIcon->Owner().SetActive(weapon != 0);
  if (weapon == 0) return;
  // The weapon's level is the index of its icon, so the list needs an entry for each level in use;
  // entry 0 is not read here.
  itemIcon->SetSprite(listIcon.at(weapon));
  // Each change to a timed weapon starts its time afresh.
  itemCountDownTime = Plane::State()->itemActiveTime;
}

void GameplayUI::CountDownWeapon() {
  if (itemCountDownTime <= 0 || !PlayerHasControl() || Plane::Attack()->BulletLevel() == 0) return;
  itemCountDownTime -= Engine::Time::Delta();
  itemTime->SetText(Engine::FormatNumber(itemCountDownTime, "0.0"));
  // Back to level 0, the state in which ShowWeapon hides the display.
  if (itemCountDownTime <= 0) Plane::Attack()->SetBulletLevel(0);
}

void GameplayUI::UseBosster() {
  if (const int aircraft = Data::AirCraftHandler::currentAirCraft;
      aircraft >= 0 && aircraft < std::ssize(kBoosterByAircraft)) {
    // The kind's numeric value serves as the bullet level. Aircraft 2, for example, gets the level
    // of Flame; an index beyond the table changes no weapon, yet the button still goes away.
    Plane::Attack()->SetBulletLevel(static_cast<int>(kBoosterByAircraft[aircraft]));
  }
  Bosster->Owner().SetActive(false);
}

// ---- The air strike

void GameplayUI::ChangePositionButtonSkill(Data::SkillPosition pos) {
  skillButtonRectTransform->Owner().SetLocalPosition(pos == Data::SkillPosition::Right ? rightGroupSkillPosition
                                                                                       : leftGroupSkillPosition);
}

// Fires the strike, locks the button and starts the cooldown again from its full length.
void GameplayUI::UseSkill() {
  if (!PlayerHasControl()) return;
  Plane::Attack()->UseSkill(kSkillDamage);
  skillButton->SetInteractable(false);
  timeCountDownItemIcon->Owner().SetActive(true);
  timeCoolDownSkillCur = timeCoolDownSkillMax;
  // The last use's timer is still repeating, since CountDownTimeSkill does not end it. Without the
  // cancel two timers would tick, and the cooldown would run twice as fast.
  Engine::CancelTagged(CountDownTime);
  Engine::Repeat(this, 0, 1, [this] { CountDownTimeSkill(); }).Tagged(std::string(CountDownTime));

  Data::DailyQuestHandler::Instance()->PlusQuest(1, Data::DailyQuestType::Skills);
  Data::AchievementHandler::Instance()->PlusAchievement(Data::AchievementType::ActiveSkills, 1);
}

// Runs once per tick of the timer. With a maximum of 20 the first step leaves 19 and a fill of
// 0.95; after twenty steps the value is 0, and the tick after that unlocks the button.
void GameplayUI::CountDownTimeSkill() {
  if (timeCoolDownSkillCur <= 0) {
    skillButton->SetInteractable(true);
    timeCountDownItemIcon->Owner().SetActive(false);
  } else if (PlayerHasControl()) {
    // Ticks without control take nothing off, so the cooldown is prolonged by that time.
    timeCoolDownSkillCur -= 1;
    timeCountDownItemIcon->SetFillAmount(timeCoolDownSkillCur / timeCoolDownSkillMax);
    skillButton->SetInteractable(false);
  }
}
