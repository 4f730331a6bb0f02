#pragma once

#include <memory>
#include <string>

namespace Engine {

/// The desktop window: it shows the picture, letterboxed, and feeds `Input`.
class Window {
 public:
  /// Throws, with a message for the user, when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  /// Handles what has happened, after waiting up to that long for anything to. Closing the window, SIGINT, SIGTERM and
  /// SIGHUP ask the application to quit.
  void HandleEvents(double waitSeconds = 0);
  /// Minimised, or out of focus.
  bool IsLost() const;

  /// Draws the active scene.
  void Present();

 private:
  class Desktop;

  std::unique_ptr<Desktop> desktop_;
};

}  // namespace Engine
