#pragma once

#include "Game/Foundation/Singletons/PersistentSingleton.h"
#include "Platform/Analytics/Dependencies.h"

/// Checks once whether analytics can run. Events are sent only after it has said so.
class InitFirebase : public PersistentSingleton<InitFirebase> {
 public:
  void InitializeFirebase();

  Platform::Analytics::DependencyStatus dependencyStatus = Platform::Analytics::DependencyStatus::UnavailableOther;
  bool firebaseInitialized = false;

 protected:
  void OnStart() override;

 private:
  void OnChecked(Platform::Analytics::DependencyStatus status);
};
