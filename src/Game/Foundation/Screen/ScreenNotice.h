#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// A short line over whatever scene is loaded that tells the player why a tap could not do what it asked: a page that
/// no program opened, a login that could not start. It takes no taps, and goes by itself.
class ScreenNotice : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ScreenNotice>& schema);

  /// Shows the term's text in place of any notice still shown. Without the service it is only logged.
  static void Show(const std::string& term);

  /// A banner with a label, which takes no taps.
  Engine::Template banner;
  float seconds = 4;  // on screen, in real time

 protected:
  void OnWake() override;

 private:
  void Put(const std::string& term);

  static inline Engine::Ref<ScreenNotice> instance_;
  Engine::Ref<Engine::Object> shown_;
};
