#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// A kind of collider. `layers.yaml` names the kinds and says which of them meet at all.
struct Layer {
  static constexpr int kMost = 32;

  /// Throws `DataError` for a name that the file lacks.
  static Layer FromValue(const Value& from);
  static Layer Named(std::string_view name) { return FromValue(name); }
  Value ToValue() const;

  bool Meets(Layer other) const;

  int index = 0;
};

/// Some of the layers. Content writes one name or a list of them.
struct LayerMask {
  static LayerMask FromValue(const Value& from);
  Value ToValue() const;

  static LayerMask All() { return {~0U}; }
  bool Has(Layer layer) const { return (bits >> layer.index & 1U) != 0; }
  void Add(Layer layer) { bits |= 1U << layer.index; }

  uint32_t bits = 0;
};

}  // namespace Engine
