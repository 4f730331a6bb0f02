#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Value.h"

namespace Platform::Analytics {

/// A text, an integer or a floating-point number with its name.
struct Parameter {
  Parameter(std::string_view name, std::string_view text) : name(name), value(text) {}
  Parameter(std::string_view name, int number) : name(name), value(number) {}
  Parameter(std::string_view name, int64_t number) : name(name), value(number) {}
  Parameter(std::string_view name, double number) : name(name), value(number) {}

  /// For a service that takes other kinds of value too.
  static Parameter Of(std::string_view name, Engine::Value value) {
    Parameter parameter(name, 0);
    parameter.value = std::move(value);
    return parameter;
  }

  std::string name;
  Engine::Value value;
};

using Parameters = std::vector<Parameter>;

/// One thing that a service was told.
struct Record {
  /// "analytics", "property", "attribution", "social", "ads" or "consent".
  std::string service;
  std::string name;
  /// A map, in the order given.
  Engine::Value parameters;

  /// One line of JSON.
  std::string ToJson() const;
};

/// Where every report ends up on a desktop: in memory, and with the setting "analytics.write" also in the data folder's
/// analytics.jsonl. Nothing leaves the machine.
namespace Recorder {

void Add(std::string_view service, std::string_view name, const Parameters& parameters = {});

/// The latest records, oldest first.
const std::deque<Record>& Recent();

inline Engine::Event<Record> Added;

}  // namespace Recorder
}  // namespace Platform::Analytics
