#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Template.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class RectTransform;
}

/// Spawns the groups of currency icons that fly to the counters of the top bar, and punches a counter as they land.
class PoolSpawnMoney : public Corvane::CrvSingleton<PoolSpawnMoney> {
 public:
  static void Describe(Engine::Schema<PoolSpawnMoney>& schema);

  /// Placed like `clone`, under `parrentStore`, or under the pool when it is empty.
  Engine::Ref<Engine::Object> SpawnUI(Engine::Template objSpawn, Engine::Ref<Engine::Object> parrentStore,
                                      const Engine::RectTransform& clone);
  Engine::Ref<Engine::Object> SpawnUI(Engine::Template objSpawn, const Engine::RectTransform& clone);
  void DespawnUI(Engine::Ref<Engine::Object> group);
  void ScaleStarUI();
  void ScaleGemUI();
  void ScaleDogtagUI();

  std::string namePool = "SpawnGemUIAchievement";
  Engine::Ref<Engine::Object> parrentRootCanvas;
  Engine::Ref<Engine::Object> poolParentT;
  Engine::Ref<Engine::Object> starTransformUI, gemTransformUI, dogtagTransformUI;
  std::string nameTargetStar = "TargetStar";
  std::string nameTargetGem = "TargetGem";
  std::string nameTargetDogtag = "TargetDogtag";
  Engine::Vec2 vtPunchScaleUI{0.25f, 0.25f};

 private:
  void Punch(const Engine::Ref<Engine::Object>& icon) const;
};
