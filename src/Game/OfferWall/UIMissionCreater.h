#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/OfferWall/ButtonState.h"
#include "Game/OfferWall/OfferWallRecords.h"

namespace Engine {
class RectTransform;
}
class MissionHandler;

/// Lays out the mission rows of one game's bar: the bar's own first row, and copies of it below.
class UIMissionCreater : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIMissionCreater>& schema);

  void CreateMission(int amount, const std::vector<MissionInfo>& missions, Orientation ori);
  void FixIndexByOrientation(Orientation ori);

  Engine::Ref<Engine::RectTransform> appRect;
  Engine::Ref<MissionHandler> mission;
  float position_offset = 100;
  float firstAnchorPosY = -230;
  float firstAnchorPosX = 0;
  float firstHeight = 300;
  float firstWidth = 600;
};
