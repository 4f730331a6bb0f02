#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

namespace TesNet {

/// The network layer's own base for a service that lives until the process ends. The first copy to wake stays.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
 public:
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindOrCreateInstance(); }

 protected:
  /// True on the copy that stayed.
  bool _enabled = false;

 private:
  bool AgreesToWake() final {
    _enabled = this->BecomeInstanceIfFirst();
    if (_enabled) this->Owner().KeepAcrossScenes();
    return _enabled;
  }
};

}  // namespace TesNet
