#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// How many coins a drop gives.
struct DropMode {
  static void Describe(Engine::Schema<DropMode>& schema);

  int minDropEach = 1;
  int maxDropEach = 2;
  int minBossDrop = 3;
  int maxBossDrop = 5;
  /// The most that bosses drop in one window.
  int maxInRound = 20;
  /// The length of a window.
  float secondToRecyle = 20;
};

/// Spawns the coins of killed enemies. A boss drops again and again, so its coins are capped for each window of time.
class DropGoldHandler : public PersistentSingleton<DropGoldHandler> {
 public:
  enum class ObjectDropper { Enemy, Boss };

  static void Describe(Engine::Schema<DropGoldHandler>& schema);

  /// Starts the windows, for a new play.
  void Starting();
  void Exit();
  /// There are no coins in PvP.
  void DropGold(Engine::Vec2 position, ObjectDropper dropper);

  DropMode mode;
  Engine::Template coin;

 private:
  Engine::Routine RunWindows();

  /// Boss coins of this window.
  int _counterGoldRoutine = 0;
  bool _flagStopRoutine = true;
  /// The last drop was a boss's.
  bool _except = false;
};
