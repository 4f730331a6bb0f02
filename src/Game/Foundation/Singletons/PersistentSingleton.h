#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

/// A service that is created on first use and lives until the process ends. The first copy to wake stays.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
 public:
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindOrCreateInstance(); }

  /// Whether the service has woken. Unlike `Instance`, asking does not create it.
  static inline bool Initialized = false;

 private:
  bool AgreesToWake() final {
    Initialized = true;
    if (!this->BecomeInstanceIfFirst()) return false;
    this->Owner().KeepAcrossScenes();
    return true;
  }
};
