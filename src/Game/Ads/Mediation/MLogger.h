#pragma once

#include <optional>
#include <string>
#include <vector>

/// The mediation module's own logger, which is silent.
namespace MLogger {

using Texts = std::vector<std::string>;

inline void Log(const Texts& /*values*/) {}
inline void LogError(const Texts& /*values*/) {}
inline void LogWarning(const Texts& /*values*/) {}

inline std::optional<std::string> GetFinalString(const Texts& values) {
  std::optional<std::string> joined;
  for (const std::string& value : values) joined = joined ? *joined + ", " + value : value;
  return joined;
}

}  // namespace MLogger
