/*
 * Sets the plane up according to the scene it starts in, then turns pick-ups into gains. OnStart
 * chooses the music and the wingman's place, and either makes the wingman at once or runs an intro
 * first, during which the plane is hidden and locked. From then on PickUpItem passes each item's
 * value to the stars, the gems, the plane's health or its gun. A victory widens the circle that
 * draws items in, after a short delay.
 */
#include "Game/Player/PlayerState.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/CrvItem.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"

namespace {

namespace Player = Corvane::QuickAccess::Player;
using Corvane::ItemType;
using Corvane::LevelManagerCore;

constexpr float kItemSeconds = 15;
constexpr float kIntroSeconds = 20;
constexpr float kFlashSeconds = 0.5f;
constexpr float kGatherDelay = 1;
constexpr float kPickUpVolume = 0.3f;

void Heal(int percent) {
  // The share is of the maximum, not of the present health, and loses its fraction: 25 percent of
  // a maxHP of 105 adds 26. SetCurrentHP does the capping.
  const auto health = Player::Health();
  health->SetCurrentHP(health->CurrentHP() + static_cast<int>(percent / 100.0f * health->maxHP));
}

}  // namespace

REGISTER_COMPONENT(PlayerState);

void PlayerState::Describe(Engine::Schema<PlayerState>& schema) {
  schema.Extends<APlayerState>();
  schema.Field("Anim", &PlayerState::Anim);
  schema.Field("sprite", &PlayerState::sprite).Required();
  schema.Field("box", &PlayerState::box);
  schema.Field("boxImbibe", &PlayerState::boxImbibe).Required();
  schema.Field("ratiusbase", &PlayerState::ratiusbase);
  schema.Field("ratiusPowerUp", &PlayerState::ratiusPowerUp);
  schema.Field("fxItem", &PlayerState::fxItem);
  schema.Field("x2_Star", &PlayerState::x2_Star);
  schema.Field("wingman", &PlayerState::wingman);
  schema.Field("deltaShowOff", &PlayerState::deltaShowOff);
  schema.Operation("CheckAvailableWingman", &PlayerState::CheckAvailableWingman);
}

void PlayerState::OnStart() {
  PlayBattleMusic();
  // Fixed at the start, so a wingman that comes only after the intro still appears at this place.
  _initializePosition = Owner().Position() - Engine::Vec2(0, deltaShowOff);
  itemActiveTime = kItemSeconds;

  const std::string& scene = Engine::Scenes::ActiveName();
  // The two named scenes force a wingman, owned or not, and leave the count of played games alone.
  if (scene == "Choithu") {
    CheckAvailableWingman(true);
  } else if (scene == "Demo") {
    Run(Intro());
  } else {
    Vuzad::Data::AchievementHandler::Instance()->PlusAchievement(Vuzad::Data::AchievementType::TotalPlayedTimes, 1);
    CheckAvailableWingman(false);
  }
  // The radius for battle, which holds until GatherEverything replaces it.
  boxImbibe->SetRadius(ratiusbase);
  SubscribeCallback();
}

// Track 0 is the menu's. A player without battle music keeps to what it plays.
void PlayerState::PlayBattleMusic() {
  const auto player = MusicBase::instance();
  if (!player || player->music.size() < 2) return;
  randomnumber = Engine::Random::Range(1, static_cast<int>(player->music.size()));
  player->Play(randomnumber);
}

Engine::Routine PlayerState::Intro() {
  ShowIntro(true);
  co_await Engine::Seconds(kIntroSeconds);
  // The wingman waits for the end of the intro, as nothing in ShowIntro would hide it.
  CheckAvailableWingman(true);
  ShowIntro(false);
}

// Switches everything in both directions, so the second call undoes the first. Anim and box are
// optional, while sprite is required. Hiding the intro also releases the gun and movement locks,
// whoever set them.
void PlayerState::ShowIntro(bool shown) {
  if (Anim) Anim->SetActive(shown);
  Player::Attack()->SetLockShot(shown);
  Player::Move()->SetLockMove(shown);
  sprite->SetEnabled(!shown);
  if (box) box->SetEnabled(!shown);
}

void PlayerState::CheckAvailableWingman(bool force) {
  // Force only skips the question of ownership. Without a template there is no wingman in either
  // case.
  if (!wingman || !(force || Vuzad::Data::AirCraftHandler::Instance()->IsCurrentWingmanUnlocked())) return;
  // Only the newest wingman is remembered, so call DestroyWingman before making another.
  _wingmanRef = Engine::Instantiate(wingman, {.position = _initializePosition, .angle = 0});
}

void PlayerState::DestroyWingman() {
  if (_wingmanRef) _wingmanRef->Destroy();
}

void PlayerState::SubscribeCallback() {
  if (const auto level = LevelManagerCore::Instance()) {
    level->OnGameStateChange.Subscribe(this, &PlayerState::OnGameStateChange);
  }
}

void PlayerState::DestroyCallback() {
  if (const auto level = LevelManagerCore::Instance()) level->OnGameStateChange.Unsubscribe(this);
}

void PlayerState::OnGameStateChange(Corvane::GameStateType state) {
  if (state != Corvane::GameStateType::Victory) return;
  Engine::Log::Info("One state");
  Run(GatherEverything());
}

Engine::Routine PlayerState::GatherEverything() {
  co_await Engine::Seconds(kGatherDelay);
  // With the default values the radius grows from 2 to 15.
  boxImbibe->SetRadius(ratiusPowerUp);
}

void PlayerState::PickUpItem(Engine::Ref<Corvane::CrvItem> item) {
  APlayerState::PickUpItem(item);
  SoundBase::Play(&SoundBase::PichUpStar, kPickUpVolume);
  switch (item->itemType) {
    case ItemType::Star:
      // With x2_Star a star worth 3 adds 6. Gems are not doubled.
      SetStar(Star() + (x2_Star ? 2 : 1) * item->value);
      break;
    case ItemType::PowerUp:
      Heal(item->value);
      Run(Flash());
      break;
    case ItemType::Weapon:
      // The value is the new bullet level itself, not a step added to the present one.
      Player::Attack()->SetBulletLevel(item->value);
      Run(Flash());
      break;
    case ItemType::Gem:
      SetGem(Gem() + item->value);
      break;
    // Brings no gain here. In this class it is PlayFX that raises onPickUpSpecialItem.
    case ItemType::SpecialItem:
      break;
  }
}

void PlayerState::PlayFX() {
  onPickUpSpecialItem.Raise(1);
  Run(Flash());
}

Engine::Routine PlayerState::Flash() {
  // The effect is optional, and without it the routine ends at once.
  if (!fxItem) co_return;
  fxItem->SetActive(true);
  co_await Engine::Seconds(kFlashSeconds);
  fxItem->SetActive(false);
}
