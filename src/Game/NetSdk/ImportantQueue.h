#pragma once

#include <deque>
#include <functional>
#include <string>

#include "Engine/Core/Value.h"

namespace TesNet {

/// A client message in the form in which it travels.
struct EncodedMessage {
  std::string event;
  std::string className;
  Engine::Value fields;
};

/// The important messages that wait for a session, in memory and in a file. The file is read only once: after that
/// memory holds, so a write that fails neither loses a message nor repeats one.
class ImportantQueue {
 public:
  void Add(EncodedMessage message);
  /// Offers the messages in order, and keeps all from the first that `send` refuses.
  void Replay(const std::function<bool(const EncodedMessage&)>& send);

 private:
  void ReadFile();
  void WriteToFile() const;

  std::deque<EncodedMessage> messages_;
  bool read_ = false;
};

}  // namespace TesNet
