#pragma once

#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

/// The menu's starter pack: once a day it draws which variant the menu offers, and counts 12 hours down on its button.
class StarterPack : public Corvane::CrvSingleton<StarterPack> {
 public:
  static void Describe(Engine::Schema<StarterPack>& schema);

  static constexpr char kPopupName[] = "PanelStarterPack";

  /// The daily draw, and showing the variant drawn.
  void AutoOpenStartPack();
  void ButtonStarterPack();
  /// An index drawn with the given weights, each above 0; -1 for none. Index 0 also takes a roll of 0, so it comes out
  /// a little more often than its weight says.
  static int GetRandomRewardLuckyBox(const std::vector<int>& Values);

  /// A day as the store keeps it, and back; a text that does not read as one gives nothing.
  static std::string LongDateText(Engine::DateTime date);
  static std::optional<Engine::DateTime> ParseLongDate(std::string_view text);

  std::vector<Engine::Ref<Engine::Object>> Pack;
  std::vector<int> probabilityStarterPack;
  int randomPack = 0;
  int day = 0;
  int checkOpenPopUpStarerPack = 0;
  Engine::DateTime LastDateTime;
  std::string lastOpen;
  Engine::Ref<Engine::Button> buttonStarterPack;
  Engine::Ref<Engine::Text> timeStarerPack;
  Engine::TimeSpan timer;
  int maxTimes = 43200;  // seconds
  Engine::DateTime lastRewardTime;
  Engine::DateTime now;
  bool canClaim = false;
  std::string formatUpdateTextTimer = "{0:D2}:{1:D2}:{2:D2}";

 protected:
  void OnWake() override;
  // Leaving the menu saves too, or a battle would cost the countdown for the rest of the day.
  void OnDisable() override { SaveTime(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveTime(); }

 private:
  void OnUpdate() override;
  void RanDomPack();
  void SaveTime() const;
};
