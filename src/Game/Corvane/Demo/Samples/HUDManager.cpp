/*
 * Writes the level's score and outcome, and the plane's stars, health and bullet level, into text
 * labels. OnStart only subscribes to their events; the handlers do the writing. The two operations
 * stand apart from this: one recolours an image, the other flips the plane's `moveMode`.
 */
#include "Game/Corvane/Demo/Samples/HUDManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Corvane {
namespace {

namespace Player = QuickAccess::Player;

void Show(Engine::Text& label, const char* caption, int value) { label.SetText(caption + std::to_string(value)); }

// Takes all three in 0 to 1. Each channel starts from `value` and is lowered by its place on the
// hue circle, in sixths. For hue 0 with the others at 1, red is at 5, where min(5, -1) clamps to 0
// and gives 1; green at 3 and blue at 1 clamp to 1 and give 0.
Engine::Color FromHsv(float hue, float saturation, float value) {
  const auto channel = [=](float sixthsAhead) {
    const float sixth = std::fmod(sixthsAhead + hue * 6, 6.0f);
    return value * (1 - saturation * Engine::Clamp01(std::min(sixth, 4 - sixth)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

REGISTER_COMPONENT(HUDManager);

void HUDManager::Describe(Engine::Schema<HUDManager>& schema) {
  schema.Field("scoreText", &HUDManager::scoreText).Required();
  schema.Field("liveText", &HUDManager::liveText).Required();
  schema.Field("bulletLevelText", &HUDManager::bulletLevelText).Required();
  schema.Field("starText", &HUDManager::starText).Required();
  schema.Field("endGameNotification", &HUDManager::endGameNotification).Required();
  schema.Operation("ChangeColor", &HUDManager::ChangeColor);
  schema.Operation("ChangeMoveMode", &HUDManager::ChangeMoveMode);
}

void HUDManager::OnStart() {
  const auto level = LevelManagerCore::Instance();
  level->OnScoreChange.Subscribe(this, [this](int score) { Show(*scoreText, "Score: ", score); });
  level->OnGameStateChange.Subscribe(this, &HUDManager::ShowOutcome);
  // The plane's events carry the change, so the totals are asked for.
  Player::State()->onAddStar.Subscribe(this, [this] { Show(*starText, "Star: ", Player::State()->Star()); });
  Player::Health()->onCurrentHPChange.Subscribe(this,
                                                [this] { Show(*liveText, "Live: ", Player::Health()->CurrentHP()); });
  Player::Attack()->onBulletLevelChange.Subscribe(
      this, [this] { Show(*bulletLevelText, "Bullet: ", Player::Attack()->BulletLevel()); });
}

void HUDManager::ShowOutcome(GameStateType state) {
  // Any state but GameOver is shown as a victory below, so Playing must be turned away first.
  if (state == GameStateType::Playing) return;
  endGameNotification->Owner().SetActive(true);
  endGameNotification->SetText(state == GameStateType::GameOver ? "GAME OVER" : "VICTORY");
}

void HUDManager::ChangeColor(Engine::Ref<Engine::Image> image) {
  // Drawn in separate statements, since C++ does not fix the order in which a call's arguments are
  // evaluated.
  const float hue = Engine::Random::Fraction();
  const float saturation = Engine::Random::Fraction();
  image->SetColor(FromHsv(hue, saturation, Engine::Random::Fraction()));
}

void HUDManager::ChangeMoveMode(Engine::Ref<Engine::Text> text) {
  // A reference, so that the assignment reaches the plane and not a copy.
  MoveMode& mode = Player::Move()->moveMode;
  mode = mode == MoveMode::Touch ? MoveMode::Relative : MoveMode::Touch;
  text->SetText(mode == MoveMode::Touch ? "Touch" : "Relative");
}

}  // namespace Corvane
