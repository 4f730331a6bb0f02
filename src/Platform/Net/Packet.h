#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/Value.h"

/// The texts that travel in WebSocket messages: Socket.IO protocol 5 on Engine.IO 4, default namespace only.
namespace Platform::Packet {

inline constexpr size_t kLargestSize = 1 << 20;

/// The server's greeting.
struct Open {
  /// The link is dead when nothing, not even a ping, has come for this long.
  std::chrono::milliseconds longestSilence;
};
struct Ping {};
/// The server has let us into the namespace.
struct Joined {
  std::string id;
};
/// The server has refused us, or is sending us away.
struct Dismissed {};
struct Event {
  std::string name;
  /// The first argument; null when there is none.
  Engine::Value argument;
};
/// Something to drop. The reason never quotes the packet.
struct Invalid {
  std::string reason;
};

using Any = std::variant<Invalid, Open, Ping, Joined, Dismissed, Event>;

/// Takes any bytes at all, in time that is linear in their number.
Any Decode(std::string_view text);

inline constexpr std::string_view kPong = "3";
inline constexpr std::string_view kJoin = "40";
inline constexpr std::string_view kLeave = "41";
std::string EncodeEvent(std::string_view name, const Engine::Value& argument);

}  // namespace Platform::Packet
