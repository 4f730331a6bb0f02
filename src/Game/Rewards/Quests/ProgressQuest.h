#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Slider;
class Image;
class Popup;
}  // namespace Engine

/// The daily quests' milestone bar: five steps, with extra gold after the third claim and after the fifth.
class ProgressQuest : public Engine::Component {
 public:
  static constexpr int kFirstMilestone = 3, kLastMilestone = 5;
  static constexpr int kFirstMilestoneGold = 1000, kLastMilestoneGold = 2500;
  static constexpr std::string_view kFirstMilestoneKey = "RQR1", kLastMilestoneKey = "RQR3";

  static inline Engine::Ref<ProgressQuest> instance;

  static void Describe(Engine::Schema<ProgressQuest>& schema);

  void OpenR1();
  void OpenR3();
  void HideTicks();

  Engine::Ref<Engine::Slider> slideProgressQuest;
  std::vector<Engine::Ref<Engine::Image>> listIcon;
  Engine::Ref<Engine::Object> iconTickR1, iconTickR3;
  Engine::Ref<Engine::Popup> popupReaward;
  Engine::Ref<Engine::Object> rewardR1, rewardR3;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowReward(bool last) const;
};
