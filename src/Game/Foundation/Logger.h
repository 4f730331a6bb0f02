#pragma once

/// The game's trace log, which is silent. A message that must be seen goes to `Engine::Log`.
namespace Vorn::Logger {

void Log(const auto& /*message*/) {}
void LogWarning(const auto& /*message*/) {}
void LogError(const auto& /*message*/) {}

}  // namespace Vorn::Logger
