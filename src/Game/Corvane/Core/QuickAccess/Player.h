#pragma once

#include "Game/Corvane/Core/QuickAccess/APlayerAttack.h"
#include "Game/Corvane/Core/QuickAccess/APlayerHealth.h"
#include "Game/Corvane/Core/QuickAccess/APlayerMove.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"

/// How everything outside the plane reaches it: the object tagged "Player", and its four parts. Each is searched for
/// only until it is found, and again once it has been destroyed. All are empty while there is no plane.
namespace Corvane::QuickAccess::Player {

/// The plane's object.
Engine::Ref<Engine::Object> transform();

Engine::Ref<APlayerAttack> Attack();
Engine::Ref<APlayerMove> Move();
Engine::Ref<APlayerState> State();
Engine::Ref<APlayerHealth> Health();

/// On the plane's object, or else on its active descendants.
template <class T>
Engine::Ref<T> GetPlayerComponent() {
  const auto plane = transform();
  return plane ? plane->GetInChildren<T>() : nullptr;
}

/// Looks for the four parts anew.
void UpdateRef();
/// Cuts the parts found so far off from their listeners and from the level, before the plane is swapped.
void ClearAllAction();

}  // namespace Corvane::QuickAccess::Player
