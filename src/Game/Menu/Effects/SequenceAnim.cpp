/*
 * Restarts the owner's skeleton on each enable: the tracks are cleared, the first animation plays
 * once on track 0, and the last one is queued behind it to loop. Without a skeleton nothing
 * happens.
 */
#include "Game/Menu/Effects/SequenceAnim.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(SequenceAnim);

void SequenceAnim::Describe(Engine::Schema<SequenceAnim>& schema) {
  schema.Field("firstAnimationName", &SequenceAnim::firstAnimationName);
  schema.Field("lastAnimationName", &SequenceAnim::lastAnimationName);
}

void SequenceAnim::OnEnable() {
  const auto figure = Owner().Get<Engine::Skeleton>();
  if (!figure) return;
  figure->ClearTracks();
  figure->SetAnimation(0, firstAnimationName, false);
  figure->AddAnimation(0, lastAnimationName, true);
}
