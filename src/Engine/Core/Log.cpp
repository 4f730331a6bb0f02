#include "Engine/Core/Log.h"

#include <cstdio>
#include <exception>
#include <utility>

#include <fmt/format.h>

namespace Engine::Log {
namespace {

bool infoEnabled = true;

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

void Write(Level level, std::string_view label, std::string_view text) {
  if (CurrentSink()) {
    CurrentSink()(level, text);
  } else {
    std::fputs(fmt::format("{}{}\n", label, text).c_str(), stderr);
  }
}

}  // namespace

void Info(std::string_view text) {
  if (infoEnabled) Write(Level::Info, "", text);
}

void Warning(std::string_view text) { Write(Level::Warning, "warning: ", text); }

void Error(std::string_view text) { Write(Level::Error, "error: ", text); }

void SetEnabled(bool enabled) { infoEnabled = enabled; }

bool IsEnabled() { return infoEnabled; }

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void CurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Error(where.empty() ? exception.what() : fmt::format("{}: {}", where, exception.what()));
  } catch (...) {
    Error(fmt::format("{}: unknown exception", where));
  }
}

}  // namespace Engine::Log
