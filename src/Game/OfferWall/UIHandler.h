#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/OfferWall/ButtonState.h"

namespace Engine {
class RectTransform;
}

/// The offerwall's list: one bar for each advertised game, rebuilt from the backend at every load.
class UIHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIHandler>& schema);

  static inline Engine::Event<> WhenNoMission;

  /// Closes the screen, which is the canvas that holds the panel.
  void Close();
  void ResetUI(bool isLoaded);
  void UpdateIcon(int index, const Engine::Sprite& sprite);
  void OnRewardClaimed(const std::string& reward);

  Engine::Template AppBar;
  Engine::Ref<Engine::RectTransform> container;
  float offset_between_app = 10;
  float firstPosY = 0;
  float firstPosX = 300;
  Orientation orientation = Orientation::Vertical;
  Engine::Template dialog;
  std::vector<Engine::Ref<Engine::RectTransform>> lstApps;

 protected:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  void CreateHorizontal();
  void CreateVertical();
  /// False when there is nothing to build.
  bool CreateBars();
};
