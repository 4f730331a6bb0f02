#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Time/Ease.h"
#include "Engine/Time/Routine.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

class Notify;

/// Walks a new player through the menu, one step at a time: each step rings one control and waits for a tap on it.
/// The back key waits too, until the last step is done.
class TutorialManager : public Corvane::CrvSingleton<TutorialManager> {
 public:
  /// Set once the first run through the tutorial was completed.
  static inline bool OnFirstX = false;

  static void Describe(Engine::Schema<TutorialManager>& schema);

  void FireTutorial();
  void NextNotify();
  /// Rings `position`, and runs `action` once the ring has shrunk.
  void SetFocus(Engine::Vec2 position, std::function<void()> action = {});
  void DisableObjectNotify();
  void OnFirstComplete() { OnFirstX = true; }

  Engine::Ref<Engine::Object> blurFocus;
  float durationTweening = 0.5f;
  Engine::Ease scaleEaseType = Engine::Ease::OutExpo;
  Engine::Vec2 originScale{1, 1};
  Engine::Ref<Engine::Object> objectNotify;
  int currentNotify = -1;
  std::vector<Engine::Ref<Notify>> queueNotify;
  bool firstTimeNotify = false;
  std::function<void()> canTakeActionNotify;
  std::function<void()> onFirstCompleteAchievement;
  bool completed = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Finish();
  void BlockInput(bool on);
  Engine::Routine StartOnTheHomePage();

  bool subscribed_ = false;
  bool running_ = false;
};
