#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Platform/Storage/SaveTrouble.h"

/// Tells the player, over whatever scene is loaded, that their progress cannot be saved: once when the disk first
/// refuses, and at once when the data folder could not be written at start. The game plays on and keeps trying, and
/// says so again when the disk takes what waited.
class SaveTroubleNotice : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SaveTroubleNotice>& schema);

  /// A banner with a label, which takes no taps.
  Engine::Template banner;
  float seconds = 8;  // on screen, in real time

 protected:
  void OnWake() override;

 private:
  void Show(const char* term);

  Engine::Ref<Engine::Object> shown_;
};
