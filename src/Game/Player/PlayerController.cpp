/*
 * Reads the stored control type and sensitivity once at start, then follows their change events,
 * so that a later change of settings reaches the plane without a restart.
 */
#include "Game/Player/PlayerController.h"

#include "Engine/Scene/Describe.h"

namespace {

using Vuzad::Data::ControlType;
using Vuzad::Data::SettingHandler;

/// Fast enough to land on the pointer in every frame.
constexpr float kSpeed = 200;
constexpr Engine::Vec2 kLowerMargin{0, 0.6f};
constexpr Engine::Vec2 kUpperMargin{0, 0.3f};
constexpr float kScalePerNotch = 0.25f;

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::OnStart() {
  SetMargins(kLowerMargin, kUpperMargin);
  speed = kSpeed;
  TypeMove(SettingHandler::Instance()->GetControlType());
  OnSensitiveChanged(SettingHandler::Instance()->GetSensivity());
  SettingHandler::ControlTypeChanged.Subscribe(this, &PlayerController::TypeMove);
  SettingHandler::SensivityChanged.Subscribe(this, &PlayerController::OnSensitiveChanged);
}

void PlayerController::TypeMove(ControlType type) {
  if (type == ControlType::Direct) moveMode = Corvane::MoveMode::Touch;
  if (type == ControlType::Relative) moveMode = Corvane::MoveMode::Relative;
}

// A setting of 0 gives a scale of 1, and a setting of 4 gives 1 + 0.25 * 4 = 2.
void PlayerController::OnSensitiveChanged(int obj) { relativeScale = 1 + kScalePerNotch * obj; }

void PlayerController::FollowDrag() {
  MoveBy((mousePos - lastMousePos) * relativeScale);
  // Without this the next call would add the distance already covered once more.
  lastMousePos = mousePos;
}
