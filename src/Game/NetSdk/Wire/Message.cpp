/*
 * Supplies what all messages share: a class name for the log, the common fields of each direction
 * and the way from `Send` to `NetManager`.
 */
#include "Game/NetSdk/Wire/Message.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Time/Clock.h"
#include "Game/NetSdk/NetManager.h"

namespace TesNet {

std::string IMessage::ClassName() const { return std::string(Engine::TypeName(typeid(*this))); }

// The time is taken at construction, so a message that waits in the queue still reports when it
// was made.
CSMessage::CSMessage() : clientTime(Engine::Clock::Now().UnixMilliseconds()) {}

bool CSMessage::Send(bool isImportant) const { return NetManager::Instance().Send(GetEvent(), *this, isImportant); }

void CSMessage::ListCommonFields(Fields& fields) { fields("clientTime", clientTime); }

std::string SCMessage::ToString() const { return ClassName() + ": " + message.value_or(""); }

void SCMessage::ListCommonFields(Fields& fields) {
  fields("status", status);
  fields("message", message);
  fields("timeServer", timeServer);
  fields("localTimeString", localTimeString);
}

}  // namespace TesNet
