#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

namespace TessalyGame::Tools {

/// A scene's one `T`, created on first use. The last copy to wake is the instance.
template <class T>
class Singleton : public SingletonBase<T> {
 public:
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindOrCreateInstance(); }

 private:
  bool AgreesToWake() final {
    this->BecomeInstance();
    return true;
  }
};

}  // namespace TessalyGame::Tools
