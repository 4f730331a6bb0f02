// The server's texts, read as the client reads them: a WebSocket message decoded as a packet, and an event's argument
// decoded into the message of the event's name, which is then printed for the log, as the network manager does before
// it acts on one. The argument is decoded into a record with a field of each kind as well, for the kinds that no
// message has yet.

#include "Engine/Core/Json.h"
#include "Game/NetSdk/Messages/ServerMessages.h"
#include "Game/NetSdk/Wire/DictionaryUtils.h"
#include "Platform/Net/Packet.h"
#include "Target.h"

namespace {

using namespace Platform;

/// Returns false for an argument that does not fit, which the game drops with a warning.
template <class Record>
bool DecodeAs(Record& record, const Engine::Value& argument) {
  try {
    TesNet::DictionaryUtils::Decode(record, argument);
  } catch (const Engine::DataError&) {
    return false;
  }
  // What is logged of each message that is let in.
  (void)Engine::ToJson(TesNet::DictionaryUtils::encode(record));
  return true;
}

struct Reward {
  void ListFields(TesNet::Fields& fields) {
    fields("id", id);
    fields("amount", amount);
  }
  int id = 0;
  int64_t amount = 0;
};

struct Sample {
  void ListFields(TesNet::Fields& fields) {
    fields("status", status);
    fields("message", message);
    fields("won", won);
    fields("time", time);
    fields("ratio", ratio);
    fields("exact", exact);
    fields("ids", ids);
    fields("names", names);
    fields("rewards", rewards);
    fields("reward", reward);
    fields.Constant("kind", "sample");
  }
  int status = 0;
  TesNet::Text message;
  bool won = false;
  int64_t time = 0;
  float ratio = 0;
  double exact = 0;
  TesNet::List<int> ids;
  TesNet::List<TesNet::Text> names;
  TesNet::List<Reward> rewards;
  std::optional<Reward> reward;
};

/// The message named, or for a name that is not one, another chosen by it, so that every decoder sees every argument.
std::unique_ptr<TesNet::SCMessage> MessageFor(std::string_view name) {
  const auto factories = TesNet::ServerMessages();
  for (const auto make : factories) {
    if (std::unique_ptr<TesNet::SCMessage> message = make(); message->GetEvent() == name) return message;
  }
  return factories[name.size() % factories.size()]();
}

void DecodeArgument(const Packet::Event& event) {
  const std::unique_ptr<TesNet::SCMessage> message = MessageFor(event.name);
  if (DecodeAs(*message, event.argument)) {
    (void)message->ClassName();
    (void)message->ToString();
  }
  Sample sample;
  DecodeAs(sample, event.argument);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Packet::Any packet = Packet::Decode(Fuzz::Text(data, size));
  if (const auto* event = std::get_if<Packet::Event>(&packet)) {
    // What the client sends in the same form comes back the same.
    const Packet::Any again = Packet::Decode(Packet::EncodeEvent(event->name, event->argument));
    const auto* same = std::get_if<Packet::Event>(&again);
    Fuzz::Require(same && same->name == event->name && same->argument == event->argument, "an event survives encoding");
    DecodeArgument(*event);
  }
  return 0;
}
