#pragma once

#include "Game/Corvane/Core/PointerMove.h"
#include "Game/Foundation/Data/SettingHandler.h"

/// Flies the plane by the pointer, in the way and with the sensitivity that the player's settings ask for.
class PlayerController : public Corvane::PointerMove {
 public:
  void TypeMove(Vuzad::Data::ControlType type);
  void OnSensitiveChanged(int obj);

  /// How far the plane goes for a unit that the finger does, in relative mode.
  float relativeScale = 1;

 protected:
  void OnStart() override;
  void FollowDrag() override;
};
