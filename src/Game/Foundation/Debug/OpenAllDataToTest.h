#pragma once

#include "Engine/Scene/Component.h"

/// Testers' buttons that complete the first levels of a difficulty, or every achievement.
class OpenAllDataToTest : public Engine::Component {
 public:
  static constexpr int kLevels = 11;
  static constexpr int kAchievementPush = 100000;

  static void Describe(Engine::Schema<OpenAllDataToTest>& schema);

  void OpenModeNormal() { OpenMode(0); }
  void OpenModeHard() { OpenMode(1); }
  void OpenModeCrazy() { OpenMode(2); }
  void CompleteAllAchiement();

 private:
  static void OpenMode(int difficulty);
};
