#include "Game/Enemy/Flyers/HurryOff.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr Engine::Bounds kPicture{{-4.5f, -8}, {4.5f, 8}};
/// Far enough out to hide the largest enemy, and for a curve to graze the edge and come back.
constexpr Engine::Bounds kSurroundings{{-6.8f, -9.5f}, {6.8f, 9.5f}};
constexpr float kHurriedSpeed = 25;

}  // namespace

REGISTER_COMPONENT(HurryOff);

void HurryOff::Describe(Engine::Schema<HurryOff>& schema) { schema.Field("follower", &HurryOff::follower).Required(); }

void HurryOff::OnUpdate() {
  const Engine::Vec2 position = Owner().Position();
  wasSeen_ = wasSeen_ || kPicture.Contains(position);
  // A paused follower has left the flying to the enemy's class, which may go by its speed.
  if (wasSeen_ && !kSurroundings.Contains(position) && !follower->IsPaused()) follower->ChangeSpeed(kHurriedSpeed);
}
