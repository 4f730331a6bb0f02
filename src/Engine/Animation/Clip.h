#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Time/Ease.h"

namespace Engine {

/// The key frames of one property of one object.
struct Channel {
  enum class Property { Position, Offset, Angle, Scale, Color, Alpha, Sprite, Active };
  using Sample = std::variant<float, Vec2, Color, Sprite, bool>;

  struct Key {
    float time;
    Sample value;
  };

  /// Numbers are blended between two keys; a sprite or a switch holds until the next.
  Sample At(float time, Ease ease) const;

  /// As written, such as "Hull/Rotor.angle".
  std::string name;
  /// From the player's object; empty for that object itself.
  std::string path;
  Property property;
  std::vector<Key> keys;  // in order of time, and never empty
};

/// Key frames and named events. docs/animation.md has the syntax.
struct Clip {
  struct Cue {
    float time;
    std::string name;
  };

  bool Drives(const Channel& channel) const;

  std::string name;
  float length = 0;
  bool loop = false;
  Ease ease = Ease::Linear;
  std::vector<Channel> channels;
  std::vector<Cue> events;  // in order of time

  // What makes it a state of an animator.
  std::string trigger;
  std::map<std::string, float> when;
  std::vector<std::string> from;
  std::string next;
  /// A float parameter that stands in for the time.
  std::string by;
};

using SharedClip = std::shared_ptr<const Clip>;

/// Named clips, cheap to copy. As a field, content writes them in place or names a file in `animations/`.
class ClipSet {
 public:
  /// Throws `DataError`.
  static ClipSet FromValue(const Value& from);
  Value ToValue() const { return written_; }

  /// In the order written.
  const std::vector<SharedClip>& All() const;
  /// Null when there is none.
  SharedClip Find(std::string_view name) const;
  SharedClip First() const;

 private:
  Value written_;
  std::shared_ptr<const std::vector<SharedClip>> clips_;
};

}  // namespace Engine
