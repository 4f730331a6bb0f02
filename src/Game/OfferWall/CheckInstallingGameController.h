#pragma once

#include <string>

/// Whether another game is on the device, and starting it.
class CheckInstallingGameController {
 public:
  /// False when the package manager has no launch intent for it, cannot be reached, or fails.
  static bool IsAppInstalled(const std::string& bundleID);
  /// False when it could not be started.
  static bool LaunchApp(const std::string& bundleID);
};
