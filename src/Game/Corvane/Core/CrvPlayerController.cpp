/*
 * Prepares the plane's movement at the start, with equal margins and a speed of 10 where the set
 * one is not positive.
 */
#include "Game/Corvane/Core/CrvPlayerController.h"

#include "Engine/Scene/Describe.h"

namespace Corvane {
namespace {

constexpr Engine::Vec2 kMargin{0.3f, 0.3f};
constexpr float kDefaultSpeed = 10;

}  // namespace

REGISTER_COMPONENT(CrvPlayerController);

void CrvPlayerController::OnStart() {
  SetMargins(kMargin, kMargin);
  if (speed <= 0) speed = kDefaultSpeed;
}

}  // namespace Corvane
