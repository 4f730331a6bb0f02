/*
 * Changes the speed of the plane in the scene by a fixed step and writes the new value to a label.
 * The buttons are connected at the start, but the plane is looked up later, so presses before then
 * do nothing.
 */
#include "Game/Foundation/Debug/TestSpeedPlayer.h"

#include <sstream>

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Player/PlayerController.h"

REGISTER_COMPONENT(TestSpeedPlayer);

void TestSpeedPlayer::Describe(Engine::Schema<TestSpeedPlayer>& schema) {
  using Self = TestSpeedPlayer;
  schema.Field("text", &Self::text).Required();
  schema.Field("btnIncrease", &Self::btnIncrease).Required();
  schema.Field("btnDecrease", &Self::btnDecrease).Required();
  schema.Operation("IncreaseSpeed", &Self::IncreaseSpeed);
  schema.Operation("DecreaseSpeed", &Self::DecreaseSpeed);
}

void TestSpeedPlayer::OnStart() {
  btnIncrease->onClick.Subscribe(this, &TestSpeedPlayer::IncreaseSpeed);
  btnDecrease->onClick.Subscribe(this, &TestSpeedPlayer::DecreaseSpeed);
  // The routine writes to a member after its wait, so it must not outlive this component.
  Engine::RunUntilDestroyed(this, FindPlayer());
}

Engine::Routine TestSpeedPlayer::FindPlayer() {
  // The plane is made in the first frame of the battle.
  co_await Engine::EndOfFrame();
  player = Engine::Scenes::Find<PlayerController>();
}

// Both callers check `player` first, as it is used here without a test.
void TestSpeedPlayer::ShowSpeed() const {
  std::ostringstream speed;
  speed << player->speed;
  text->SetText(speed.str());
}

void TestSpeedPlayer::IncreaseSpeed() {
  if (!player) return;
  player->speed += kStep;
  ShowSpeed();
}

void TestSpeedPlayer::DecreaseSpeed() {
  // A speed of 10 can still drop to 0, but 5 stays 5, so a step never takes it below zero.
  if (!player || player->speed < kStep) return;
  player->speed -= kStep;
  ShowSpeed();
}
