/*
 * Turns the text of one WebSocket message into a typed packet, and an event into such a text.
 * Decode chooses by the first character and passes messages on to DecodeMessage, which chooses by
 * the second; the helpers below them check the JSON they need. Nothing is kept between calls, and
 * a DataError from parsing comes back as Invalid.
 */
#include "Platform/Net/Packet.h"

#include <algorithm>

#include "Engine/Core/Json.h"

namespace Platform::Packet {
namespace {

using Engine::Value;

// The first character of a packet is its Engine.IO type. A message goes on with its Socket.IO type.
constexpr char kOpen = '0', kClose = '1', kPing = '2', kMessage = '4';
constexpr char kConnect = '0', kDisconnect = '1', kEvent = '2', kConnectError = '4';

Any DecodeOpen(const Value& greeting) {
  const Value& interval = greeting["pingInterval"];
  const Value& timeout = greeting["pingTimeout"];
  // Each time must be a positive int, so the 64-bit sum below cannot overflow: 25000 and 20000
  // give a longest silence of 45000 ms.
  const auto isDuration = [](const Value& value) {
    return value.GetKind() == Value::Kind::Integer && value.AsInt64() > 0 && std::in_range<int>(value.AsInt64());
  };
  if (!isDuration(interval) || !isDuration(timeout)) return Invalid{"a greeting without its ping times"};
  return Open{std::chrono::milliseconds(interval.AsInt64() + timeout.AsInt64())};
}

Any DecodeJoined(const Value& reply) {
  if (!reply["sid"].IsText()) return Invalid{"a connection without an identifier"};
  return Joined{reply["sid"].AsText()};
}

Any DecodeEvent(std::string_view text) {
  // A number before the list asks for an acknowledgement, which this client never gives.
  text.remove_prefix(std::min(text.find_first_not_of("0123456789"), text.size()));
  // Digits alone leave an empty text here, because min turns npos into the full length.
  const Value list = Engine::ParseJson(text);
  if (!list.IsList() || list.Items().empty() || !list.Items()[0].IsText()) return Invalid{"an event without a name"};
  return Event{list.Items()[0].AsText(), list.Items().size() > 1 ? list.Items()[1] : Value()};
}

Any DecodeMessage(std::string_view text) {
  if (text.empty()) return Invalid{"an empty message"};
  std::string_view body = text.substr(1);
  // The default namespace may be spelled out, so "0/,{}" and "0{}" leave the same body.
  if (body.starts_with("/,")) body.remove_prefix(2);
  if (body.starts_with('/')) return Invalid{"a message for another namespace"};
  switch (text[0]) {
    case kConnect:
      return DecodeJoined(Engine::ParseJson(body));
    case kEvent:
      return DecodeEvent(body);
    case kDisconnect:
    case kConnectError:
      return Dismissed{};
    default:
      return Invalid{"a message of an unsupported type"};
  }
}

}  // namespace

Any Decode(std::string_view text) {
  if (text.empty()) return Invalid{"an empty packet"};
  // Checked before any parsing, so an overlong message costs no JSON work.
  if (text.size() > kLargestSize) return Invalid{"an oversized packet"};
  try {
    switch (text[0]) {
      case kOpen:
        return DecodeOpen(Engine::ParseJson(text.substr(1)));
      case kClose:
        return Dismissed{};
      case kPing:
        return Ping{};
      case kMessage:
        return DecodeMessage(text.substr(1));
      default:
        return Invalid{"a packet of an unsupported type"};
    }
  } catch (const Engine::DataError& error) {
    return Invalid{error.what()};
  }
}

// The name "move" with the argument 5 becomes 42["move",5]. A null argument still takes its place
// as the second item.
std::string EncodeEvent(std::string_view name, const Value& argument) {
  return std::string{kMessage, kEvent} + Engine::ToJson(Value::List{name, argument});
}

}  // namespace Platform::Packet
