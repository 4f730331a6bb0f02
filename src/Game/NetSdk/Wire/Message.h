#pragma once

#include <string>
#include <string_view>

#include "Game/NetSdk/Wire/Fields.h"

namespace TesNet {

/// One event between the game and its server.
class IMessage {
 public:
  /// A message seen as one record: its own fields, and then those that all messages of its direction have.
  struct Whole {
    void ListFields(Fields& fields) {
      message.ListFields(fields);
      message.ListCommonFields(fields);
    }

    IMessage& message;
  };

  virtual ~IMessage() = default;

  virtual std::string_view GetEvent() const = 0;
  virtual void ListFields(Fields& /*fields*/) {}
  std::string ClassName() const;

 private:
  virtual void ListCommonFields(Fields& fields) = 0;
};

/// A message from the client to the server.
class CSMessage : public IMessage {
 public:
  CSMessage();

  /// Without a session an important message waits for one, even across launches. Any other is dropped. Says whether
  /// it went out or waits; false for a dropped one.
  bool Send(bool isImportant = false) const;

  /// Milliseconds from 1970 to the local clock's reading, as if that were UTC.
  int64_t clientTime;

 private:
  void ListCommonFields(Fields& fields) final;
};

/// A message from the server to the client.
class SCMessage : public IMessage {
 public:
  static constexpr int SUCCESS = 0;
  static constexpr int ERROR = 1;
  static constexpr std::string_view MESSAGE_SUCCESS = "Success";
  static constexpr std::string_view MESSAGE_ERROR = "Error";

  virtual std::string ToString() const;
  /// Acts on the message, once it has been decoded whole.
  virtual void OnData() = 0;

  int status = SUCCESS;
  Text message;
  int64_t timeServer = 0;
  Text localTimeString;

 private:
  void ListCommonFields(Fields& fields) final;
};

/// Gives a message class its event name.
template <class Direction, const std::string_view& Name>
struct NamedMessage : Direction {
  std::string_view GetEvent() const final { return Name; }
};

template <const std::string_view& Name>
using ClientMessage = NamedMessage<CSMessage, Name>;
template <const std::string_view& Name>
using ServerMessage = NamedMessage<SCMessage, Name>;

}  // namespace TesNet
