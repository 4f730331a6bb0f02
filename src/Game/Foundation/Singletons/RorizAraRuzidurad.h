#pragma once

#include "Game/Foundation/Singletons/SingletonBase.h"

namespace Vuzad::Data {

/// A scene's one `T`, created on first use. The first copy to wake stays.
template <class T>
class RorizAraRuzidurad : public SingletonBase<T> {
 public:
  static Engine::Ref<T> Instance() { return SingletonBase<T>::FindOrCreateInstance(); }

 private:
  bool AgreesToWake() final { return this->BecomeInstanceIfFirst(); }
};

}  // namespace Vuzad::Data
