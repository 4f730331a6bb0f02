#pragma once

#include <vector>

#include "Engine/Motion/Shot.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {

/// A gun. Once started it fires its shots in turn, along its object's top. It fires late in the frame, so that bullets
/// leave from where the muzzle is drawn.
class ShotController : public Component {
 public:
  static void Describe(Schema<ShotController>& schema);

  /// Begins at the first shot, after `startDelay`. Nothing happens while it is shooting or its object is inactive.
  void Start();
  /// Disabling stops it too.
  void Stop() { shooting_ = false; }
  bool IsShooting() const { return shooting_; }

  void CheckContent() const override;

  /// For the shots that name none of their own.
  Template bullet;
  std::vector<Shot> shots;
  bool loop = true;
  float startDelay = 0;
  bool startOnWake = false;
  bool startOnEnable = false;
  /// Raised once in each frame in which it fired: the place for a sound and a muzzle flash.
  Signal<> fired;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void OnLateUpdate() override;
  /// Fires the volley that is due and sets the wait for the next. True when that was the last of the list.
  bool FireVolley();
  Template BulletOf(const Shot& shot) const { return shot.bullet ? shot.bullet : bullet; }

  bool shooting_ = false;
  double wait_ = 0;
  size_t shot_ = 0;
  int volley_ = 0;
  int round_ = 0;
};

}  // namespace Engine
