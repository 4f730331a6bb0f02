#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// One step of `check-content`. Whatever reads a kind of content file defines one, at namespace scope, that loads all
/// such files. A step reports a problem by logging an error or by throwing.
class ContentCheck {
 public:
  explicit ContentCheck(void (*step)());

  /// Runs part of a step, such as one file, so that its failure does not hide the next one's.
  static void Try(const std::function<void()>& part);

  /// Runs every step and returns the problems, each once.
  static std::vector<std::string> RunAll();
};

}  // namespace Engine
