/*
 * Finds the tagged plane and its four parts on demand and keeps them in references that all
 * callers share. The getters search only while their reference is empty, and the search for a part
 * goes through `transform`.
 */
#include "Game/Corvane/Core/QuickAccess/Player.h"

#include "Engine/Scene/Scenes.h"

namespace Corvane::QuickAccess::Player {
namespace {

Engine::Ref<Engine::Object> plane;
Engine::Ref<APlayerAttack> attack;
Engine::Ref<APlayerMove> move;
Engine::Ref<APlayerState> state;
Engine::Ref<APlayerHealth> health;

template <class T>
Engine::Ref<T> Cached(Engine::Ref<T>& part) {
  if (!part) part = GetPlayerComponent<T>();
  return part;
}

}  // namespace

Engine::Ref<Engine::Object> transform() {
  if (!plane) plane = Engine::Scenes::FindWithTag("Player");
  return plane;
}

Engine::Ref<APlayerAttack> Attack() { return Cached(attack); }
Engine::Ref<APlayerMove> Move() { return Cached(move); }
Engine::Ref<APlayerState> State() { return Cached(state); }
Engine::Ref<APlayerHealth> Health() { return Cached(health); }

// Replaces the kept parts even if they are still set, which the getters would not do. The plane
// itself is searched for only when its reference is empty.
void UpdateRef() {
  attack = GetPlayerComponent<APlayerAttack>();
  move = GetPlayerComponent<APlayerMove>();
  state = GetPlayerComponent<APlayerState>();
  health = GetPlayerComponent<APlayerHealth>();
}

void ClearAllAction() {
  // Reads the kept references, not the getters, so that nothing is searched for here and a part
  // that was not found is skipped.
  if (attack) {
    attack->onBulletLevelChange.ClearSubscribers();
    attack->onUseSkill.ClearSubscribers();
  }
  if (state) {
    state->onPickUpItem.ClearSubscribers();
    state->onPickUpSpecialItem.ClearSubscribers();
    state->onAddStar.ClearSubscribers();
    state->onAddGem.ClearSubscribers();
    state->DestroyCallback();
  }
  if (health) {
    health->onCurrentHPChange.ClearSubscribers();
    health->DestroyCallback();
  }
}

}  // namespace Corvane::QuickAccess::Player
