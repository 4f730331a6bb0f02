/*
 * Sets the two drones left and right of the aircraft, plays their entry tweens after a short wait,
 * then starts an endless up-and-down move on each. The moves are kept in `d1` and `d2` so that a
 * new start or OnDisable can kill them.
 */
#include "Game/Menu/Hangar/SwitchControlPlane.h"

#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace {

constexpr Engine::Vec2 kLeftPlace{-180, -180};
constexpr Engine::Vec2 kRightPlace{180, -180};
constexpr float kEntryDelay = 0.15f;
constexpr float kBobDelay = 0.28f;
constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 0.5f;

// The move is relative and runs back on every second loop: a drone at height h swings between h
// and h + 10, half a second each way.
Engine::Tween Bob(Engine::RectTransform& drone) {
  return Engine::Tweens::LocalMoveY(drone.Owner(), kBobHeight, kBobSeconds)
      .Relative()
      .Loops(Engine::Tween::kEndless, Engine::Loop::Yoyo);
}

}  // namespace

REGISTER_COMPONENT(SwitchControlPlane);

void SwitchControlPlane::Describe(Engine::Schema<SwitchControlPlane>& schema) {
  using Self = SwitchControlPlane;
  schema.Field("drone1", &Self::drone1).Required();
  schema.Field("drone2", &Self::drone2).Required();
  schema.Field("droneOneTween", &Self::droneOneTween);
  schema.Field("droneTwoTween", &Self::droneTwoTween);
  schema.Operation("StartControlPlane", &Self::StartControlPlane);
}

void SwitchControlPlane::OnEnable() {
  // A tween already set is kept; only an empty field is looked up on the drone.
  if (!droneOneTween) droneOneTween = drone1->Owner().Get<Engine::TweenAnimation>();
  if (!droneTwoTween) droneTwoTween = drone2->Owner().Get<Engine::TweenAnimation>();
}

void SwitchControlPlane::OnDisable() { KillBobbing(); }

void SwitchControlPlane::KillBobbing() {
  d1.Kill();
  d2.Kill();
}

void SwitchControlPlane::StartControlPlane() {
  KillBobbing();
  for (const auto& tween : {droneOneTween, droneTwoTween}) {
    // Rewinding can move a drone, so it comes before the placing.
    if (tween) tween->Rewind();
  }
  drone1->SetAnchoredPosition(kLeftPlace);
  drone2->SetAnchoredPosition(kRightPlace);
  Engine::DelayedCall(this, kEntryDelay, [this] {
    for (const auto& tween : {droneOneTween, droneTwoTween}) {
      if (tween) tween->Play();
    }
    // Counted from the entry's start, so the bobbing begins 0.43 seconds after the call, from
    // wherever the entry has brought the drones.
    Engine::DelayedCall(this, kBobDelay, [this] {
      d1 = Bob(*drone1);
      d2 = Bob(*drone2);
    });
  });
}
