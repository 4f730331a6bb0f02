#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

/// Names a sound effect or a piece of music, or none. As a field, content gives a recipe in `sound/`, such as
/// `ui/Click`.
class Sound {
 public:
  Sound() = default;

  /// Throws `DataError`.
  static Sound Load(std::string_view name) { return FromValue(name); }
  static Sound FromValue(const Value& from);
  Value ToValue() const;

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sound&) const = default;

 private:
  std::string name_;
};

}  // namespace Engine
