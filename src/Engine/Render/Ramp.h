#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/Core/Codec.h"

namespace Engine {

/// A value that passes through evenly spaced stops. Content writes a list of them, or one for a value that stays.
template <class T>
class Ramp {
 public:
  Ramp() = default;
  Ramp(std::initializer_list<T> stops) : stops_(stops) {}
  /// There must be at least one.
  explicit Ramp(std::vector<T> stops) : stops_(std::move(stops)) {}

  static Ramp FromValue(const Value& from) {
    Ramp ramp{T{}};
    if (from.IsList()) {
      ramp.stops_ = Engine::FromValue<std::vector<T>>(from);
    } else {
      ramp.stops_[0] = Engine::FromValue<T>(from);
    }
    if (ramp.stops_.empty()) from.Fail("expected at least one item");
    return ramp;
  }
  Value ToValue() const { return Engine::ToValue(stops_); }

  /// `t` runs from 0 at the first stop to 1 at the last.
  T At(float t) const {
    const float place = Clamp01(t) * static_cast<float>(stops_.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= stops_.size()) return stops_.back();
    return Lerp(stops_[index], stops_[index + 1], place - static_cast<float>(index));
  }

 private:
  std::vector<T> stops_{T{}};
};

}  // namespace Engine
