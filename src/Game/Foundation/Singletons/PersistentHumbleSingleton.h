#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

namespace TessalyGame::Tools {

/// A `T` that survives scene loads until a newer copy wakes and replaces it.
template <class T>
class PersistentHumbleSingleton : public SingletonBase<T> {
 public:
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindOrCreateInstance(); }

  /// The game time at which this copy woke, in seconds.
  float InitializationTime = 0;

 private:
  bool AgreesToWake() final {
    InitializationTime = static_cast<float>(Engine::Time::Now());
    this->Owner().KeepAcrossScenes();
    for (const Engine::Ref<T>& other : Engine::Scenes::FindAll<T>()) {
      if (other->InitializationTime < InitializationTime) other->Owner().Destroy();
    }
    if (!this->_instance) this->BecomeInstance();
    return true;
  }
};

}  // namespace TessalyGame::Tools
