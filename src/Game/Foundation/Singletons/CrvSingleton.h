#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

namespace Corvane {

/// A controller that lives and dies with its scene. The last copy to wake is the instance.
template <class T>
class CrvSingleton : public SingletonBase<T> {
 public:
  /// Empty when the scene has no such controller.
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindInstance(); }

 private:
  bool AgreesToWake() final {
    this->BecomeInstance();
    return true;
  }
};

}  // namespace Corvane
