#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"

/// What the singleton bases share: the slot for the one `T`, and the ways to fill it. Each base settles its rule before
/// the component wakes, so a subclass overrides `OnWake` freely, and a copy that loses gets no hook at all.
template <class T>
class SingletonBase : public Engine::Component {
 protected:
  /// The instance, or else the first active `T`, which is woken if its turn has not come yet.
  static Engine::Ref<T> FindInstance() {
    if (_instance) return _instance;
    _instance = Engine::Scenes::Find<T>();
    if (_instance) _instance->WakeNow();
    return _instance;
  }

  static Engine::Ref<T> FindOrCreateInstance() {
    if (!FindInstance()) _instance = Engine::Object::Create()->Add<T>();
    return _instance;
  }

  void BecomeInstance() { _instance = static_cast<T*>(this); }

  /// The first copy stays; a later one destroys its own object.
  bool BecomeInstanceIfFirst() {
    if (!_instance) BecomeInstance();
    if (_instance.Get() == this) return true;
    Owner().Destroy();
    return false;
  }

  static inline Engine::Ref<T> _instance;
};
