/*
 * Takes icon groups from a named pool, places them like a given rectangle and puts them back, and
 * punches the counters of the top bar. `AnimMoneyUICtrl` flies the icons, calls a `Scale` method
 * as one lands, then hands its group to `DespawnUI`.
 */
#include "Game/Menu/Effects/PoolSpawnMoney.h"

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace {

constexpr float kPunchSeconds = 0.07f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

}  // namespace

REGISTER_COMPONENT(PoolSpawnMoney);

void PoolSpawnMoney::Describe(Engine::Schema<PoolSpawnMoney>& schema) {
  using Self = PoolSpawnMoney;
  schema.Field("namePool", &Self::namePool);
  schema.Field("parrentRootCanvas", &Self::parrentRootCanvas).Required();
  schema.Field("poolParentT", &Self::poolParentT).Required();
  schema.Field("starTransformUI", &Self::starTransformUI).Required();
  schema.Field("gemTransformUI", &Self::gemTransformUI).Required();
  schema.Field("dogtagTransformUI", &Self::dogtagTransformUI).Required();
  schema.Field("nameTargetStar", &Self::nameTargetStar);
  schema.Field("nameTargetGem", &Self::nameTargetGem);
  schema.Field("nameTargetDogtag", &Self::nameTargetDogtag);
  schema.Field("vtPunchScaleUI", &Self::vtPunchScaleUI);
  schema.Operation("ScaleStarUI", &Self::ScaleStarUI);
  schema.Operation("ScaleGemUI", &Self::ScaleGemUI);
  schema.Operation("ScaleDogtagUI", &Self::ScaleDogtagUI);
}

Engine::Ref<Engine::Object> PoolSpawnMoney::SpawnUI(Engine::Template objSpawn, Engine::Ref<Engine::Object> parrentStore,
                                                    const Engine::RectTransform& clone) {
  // Makes the pool on first use, so no setup call is needed before spawning.
  const Engine::Ref<Engine::Object> group =
      Engine::Pool::NamedOrNew(namePool)->Spawn(objSpawn, {.parent = parrentStore});
  group->SetLocalScale(1);
  Engine::RectTransform& rect = Engine::RectTransform::Of(*group);
  // The anchored position is relative to the anchors, so both are copied, anchors first.
  rect.SetAnchor({clone.AnchorMin(), clone.AnchorMax()});
  rect.SetAnchoredPosition(clone.AnchoredPosition());
  return group;
}

Engine::Ref<Engine::Object> PoolSpawnMoney::SpawnUI(Engine::Template objSpawn, const Engine::RectTransform& clone) {
  return SpawnUI(objSpawn, {}, clone);
}

void PoolSpawnMoney::DespawnUI(Engine::Ref<Engine::Object> group) {
  starTransformUI->SetLocalScale(1);
  gemTransformUI->SetLocalScale(1);
  // `Named` may give nothing, and no pool is made just to return a group. `IsSpawned` makes
  // repeated calls harmless: a group of five icons can ask five times and is despawned once.
  const Engine::Ref<Engine::Pool> pool = Engine::Pool::Named(namePool);
  if (pool && pool->IsSpawned(group)) pool->Despawn(group, poolParentT);
}

void PoolSpawnMoney::Punch(const Engine::Ref<Engine::Object>& icon) const {
  // Back to rest first, then any running punch is ended, so that quick landings neither build on a
  // swollen scale nor leave two tweens driving one icon.
  icon->SetLocalScale(1);
  Engine::Tweens::KillOn(icon, Engine::Ending::Complete);
  Engine::Tweens::PunchScale(icon, vtPunchScaleUI, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

void PoolSpawnMoney::ScaleStarUI() { Punch(starTransformUI); }
void PoolSpawnMoney::ScaleGemUI() { Punch(gemTransformUI); }
// `PunchCounter` falls back to this one for a target named neither `nameTargetGem` nor
// `nameTargetStar`.
void PoolSpawnMoney::ScaleDogtagUI() { Punch(dogtagTransformUI); }
