#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Task.h"

namespace Engine {
class CanvasGroup;
}
class TutorialManager;

/// One step of the menu tutorial: it rings its target and waits for a tap on it, or on a claim button, which it passes
/// on, since the tutorial's layer lies over the menu and catches the press.
class Notify : public Engine::Component {
 public:
  static constexpr char kClaimName[] = "btnClaim";

  static void Describe(Engine::Schema<Notify>& schema);

  void TakeAction();
  void Hit();
  /// Makes sure that the menu takes input again, and that nothing of this step is still waiting.
  void ForceEventOn();

  Engine::Ref<Engine::Object> target;
  bool mustBeHitTarget = true;
  bool haveBoxInformation = true;
  float timeShowBoxInformation = 1;  // real seconds
  Engine::Ref<Engine::Object> boxInformation;
  float timeShowResultAfter = 0;  // real seconds
  Engine::Ref<TutorialManager> mother;
  /// The canvas whose controls a tap is looked for in.
  Engine::Ref<Engine::Object> raycaster;
  /// Lets the menu's input through while it is interactable.
  Engine::Ref<Engine::CanvasGroup> eventSystem;
  bool hit = false;

 private:
  void OnUpdate() override;

  /// Whether a press at the pointer lands on the target or on a claim button, which it then presses.
  bool PressFound();
  void ShowBox();
  void HideBox();
  void SetInput(bool on) const;
  void Leave();
  Engine::Routine ShowResult();

  Engine::Task boxTimer_;
};
