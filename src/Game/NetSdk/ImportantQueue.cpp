/*
 * Keeps messages in arrival order and mirrors the whole queue to a JSON file. Add and Replay both
 * load the file first, then change the queue, then rewrite the file, so messages left from an
 * earlier run go ahead of new ones.
 */
#include "Game/NetSdk/ImportantQueue.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"

namespace TesNet {
namespace {

using Engine::Value;

std::string FilePath() { return Platform::DataFolder::PathOf("ImportantMessage"); }

std::deque<EncodedMessage> Parse(const std::optional<std::string>& text) {
  // A failed read throws like malformed data, so ReadFile handles both in one place; an empty file
  // is just an empty queue.
  if (!text) throw Engine::DataError({}, "it cannot be opened");
  std::deque<EncodedMessage> messages;
  const Value list = text->empty() ? Value::List() : Engine::ParseJson(*text);
  for (const Value& item : list.Items()) {
    messages.push_back({item["event"].AsText(), item["class"].AsText(), item["fields"].Entries()});
  }
  return messages;
}

}  // namespace

void ImportantQueue::Add(EncodedMessage message) {
  ReadFile();
  messages_.push_back(std::move(message));
  WriteToFile();
}

void ImportantQueue::Replay(const std::function<bool(const EncodedMessage&)>& send) {
  ReadFile();
  while (!messages_.empty() && send(messages_.front())) messages_.pop_front();
  WriteToFile();
}

void ImportantQueue::ReadFile() {
  // The flag is set before the file is tried, so a failed read is not repeated over messages added
  // since.
  if (std::exchange(read_, true) || !Platform::Files::Exists(FilePath())) return;
  try {
    // Parse fills a deque of its own, so an error partway leaves messages_ as it was.
    messages_ = Parse(Platform::Files::Read(FilePath()));
  } catch (const Engine::DataError& error) {
    Engine::Log::Warning("Error read file");
    Platform::Files::SetAside(FilePath(), error.what());
  }
}

void ImportantQueue::WriteToFile() const {
  Value::List list;
  for (const auto& [event, className, fields] : messages_) {
    list.push_back(Value::Map{{"event", event}, {"class", className}, {"fields", fields}});
  }
  if (!Platform::Files::Write(FilePath(), Engine::ToJson(list))) {
    Engine::Log::Warning("Exception caught in process: cannot write " + FilePath());
  }
}

}  // namespace TesNet
