/*
 * Turns each report into a Record, keeps it in a bounded queue, optionally appends it to a file
 * and then tells the subscribers of Added.
 */
#include "Platform/Analytics/Recorder.h"

#include <filesystem>
#include <fstream>

#include "Engine/Core/Json.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"

namespace Platform::Analytics {
namespace {

constexpr size_t kMostRecords = 1000;

std::deque<Record> recent;

void AppendToFile(const Record& record) {
  using std::filesystem::perms;
  const std::string path = DataFolder::PathOf("analytics.jsonl");
  std::ofstream file(path, std::ios::app);
  std::error_code ignored;
  // The file must be open, and so exist, before its permissions can be narrowed to the owner. A
  // failure here is ignored and the record is still written.
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write, ignored);
  file << record.ToJson() << '\n';
}

}  // namespace

std::string Record::ToJson() const {
  return Engine::ToJson(Engine::Value::Map{{"service", service}, {"name", name}, {"parameters", parameters}});
}

void Recorder::Add(std::string_view service, std::string_view name, const Parameters& parameters) {
  Engine::Value::Map entries;
  for (const Parameter& parameter : parameters) entries.emplace_back(parameter.name, parameter.value);
  const Record record{std::string(service), std::string(name), std::move(entries)};

  // Making room first keeps the queue at 1000 at most: record 1001 pushes out the first.
  if (recent.size() == kMostRecords) recent.pop_front();
  recent.push_back(record);
  if (Settings::Bool("analytics.write")) AppendToFile(record);
  // Raised last, so a handler that calls Recent() finds this record at the end.
  Added.Raise(record);
}

const std::deque<Record>& Recorder::Recent() { return recent; }

}  // namespace Platform::Analytics
