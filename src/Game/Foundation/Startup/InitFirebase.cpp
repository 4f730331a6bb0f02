/*
 * Starts the dependency check and takes its answer in a callback, so `firebaseInitialized` stays
 * false until an `Available` status arrives.
 */
#include "Game/Foundation/Startup/InitFirebase.h"

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"

using Platform::Analytics::DependencyStatus;

REGISTER_COMPONENT(InitFirebase);

void InitFirebase::InitializeFirebase() {
  firebaseInitialized = true;
  Engine::Log::Info("Init Firebase Done");
}

void InitFirebase::OnStart() {
  firebaseInitialized = false;
  Platform::Analytics::CheckDependencies(this, std::bind_front(&InitFirebase::OnChecked, this));
}

void InitFirebase::OnChecked(DependencyStatus status) {
  // Stored before the branch, so a failed check also leaves its reason for others to read.
  dependencyStatus = status;
  if (status == DependencyStatus::Available) {
    InitializeFirebase();
  } else {
    Engine::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}", Engine::EnumName(status)));
  }
}
