#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {

class Slider;

/// Loads a scene behind a loading screen. It needs neither tweens nor scaled time, nor its own object to be active.
class SceneLoader final : public Component {
 public:
  static void Describe(Schema<SceneLoader>& schema);

  /// Does nothing during another load. The new scene starts at time scale 1, also when a paused game asked for it.
  void LoadScene(std::string name);
  bool IsLoading() const { return loading_.IsRunning(); }

  /// Active during a load.
  Ref<Object> screen;
  Ref<Slider> bar;
  /// The bar takes at least this long to fill, so that the screen does not just flash.
  float minSeconds = 0.6f;

 private:
  Routine Load(std::string name);

  Task loading_;
};

}  // namespace Engine
