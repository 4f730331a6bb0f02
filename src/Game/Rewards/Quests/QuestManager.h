#pragma once

#include <random>
#include <vector>

#include "Engine/Audio/Sound.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {
class Text;
}

class BarQuest;

/// The day's five daily quests: which are open, the day's turn at local midnight, and the milestones at 3 and 5 claims.
/// A new date resets them once, when the menu starts or when the tab is next shown; the reset is stored at once, so
/// that leaving the menu or ending the game neither skips nor repeats it.
class QuestManager : public Engine::Component {
 public:
  static constexpr int kQuestsADay = 5;

  static inline Engine::Ref<QuestManager> instance;
  /// The quests were reset for a new day.
  static inline Engine::Event<> OnResetQuest;

  static void Describe(Engine::Schema<QuestManager>& schema);

  int NumberQuestCompleted() const;
  void SetupProgressQuest();
  void ForceResetQuest();
  void ResetQuest();
  void PlaySound(const Engine::Sound& clip);
  bool CheckValueQuestCom(const std::vector<int>& values) const;
  void SetupQuestUI();

  Engine::Ref<Engine::Object> groupUI;
  Engine::Color colorTxtStateOneProgress = Engine::kWhite;
  Engine::Color colorTxtStateTwoProgress = Engine::kWhite;
  Engine::Sprite sprActiveLightIconQuest, sprNonActiveLightIconQuest;
  Engine::Sprite sprProgress, sprProgressComplete;
  Engine::Ref<Engine::Text> txtTimerResetQuest;
  Engine::TimeSpan timer;
  Engine::Signal<> eventsClaim;
  std::string formatUpdateTextTimer = " {0:D2}:{1:D2}:{2:D2}";
  int numberQuestComplete = 0;
  /// Made with the component, seeded from the game's own source, so that a seed still gives the same day's quests.
  Engine::RandomSource rnd{Engine::Random::Source().Next()};
  std::vector<Engine::Ref<BarQuest>> listQuestBarObject;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void CopyClaimedCount(int count) { numberQuestComplete = count; }
  bool IsNewDay() const;
  void PickTodaysQuests();
};
