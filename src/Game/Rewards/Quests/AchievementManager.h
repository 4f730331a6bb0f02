/*
 * Declares an engine component that publishes itself through a static instance and holds the tab's
 * row list, four sprites and two container objects, with its state tied to the wake, enable,
 * disable and destroy hooks.
 */
#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

class AchievementBar;

/// The achievements tab: the seven rows, those that can be claimed first.
class AchievementManager : public Engine::Component {
 public:
  static inline Engine::Ref<AchievementManager> instance;

  static void Describe(Engine::Schema<AchievementManager>& schema);

  void GetStackBarAchivements();
  void PlaySound();

  Engine::Ref<Engine::Object> contentT, hideContentT;
  Engine::Sprite iconGem, iconStar, iconAComplete, iconAUnComplete;
  std::vector<Engine::Ref<AchievementBar>> listABar;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
