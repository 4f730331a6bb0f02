#pragma once

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// A service that testers' scenes keep across scenes; it has nothing of its own.
class GameItemReceiver : public PersistentSingleton<GameItemReceiver> {
 public:
  static void Describe(Engine::Schema<GameItemReceiver>& schema);
};
