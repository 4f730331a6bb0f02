#pragma once

#include <string_view>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Starts the social network's client and tells it that the game is running.
class FacebookManager : public PersistentSingleton<FacebookManager> {
 public:
  static void LogCompleteLevel(std::string_view level);
  static void LogCompleteViewVideo();

 protected:
  void OnWake() override;
};
