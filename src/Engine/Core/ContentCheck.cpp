/*
 * Gathers the steps that ContentCheck objects register, then runs them with the log redirected
 * into a list of distinct errors.
 */
#include "Engine/Core/ContentCheck.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

std::vector<void (*)()>& Steps() {
  // Created on first use, because constructors at namespace scope in different source files run in
  // no fixed order.
  static std::vector<void (*)()> steps;
  return steps;
}

}  // namespace

ContentCheck::ContentCheck(void (*step)()) { Steps().push_back(step); }

void ContentCheck::Try(const std::function<void()>& part) {
  try {
    part();
  } catch (...) {
    Log::CurrentException("");
  }
}

std::vector<std::string> ContentCheck::RunAll() {
  std::vector<std::string> problems;
  Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error && std::ranges::find(problems, text) == problems.end()) problems.emplace_back(text);
  });
  for (const auto step : Steps()) Try(step);
  // The temporary sink refers to the local list, so it must be replaced before returning; Try
  // keeps a throwing step from skipping this.
  Log::SetSink(std::move(previous));
  return problems;
}

}  // namespace Engine
