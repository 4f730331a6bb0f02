/*
 * Shows a game's missions as rows stacked at a fixed step, then sizes the bar to hold them.
 * CreateMission first loads the measures for the orientation, which both the row positions and the
 * final size depend on.
 */
#include "Game/OfferWall/UIMissionCreater.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/RectTransform.h"
#include "Game/OfferWall/MissionHandler.h"

REGISTER_COMPONENT(UIMissionCreater);

namespace {

// The tables below fill this by position, and anchorY comes before anchorX.
struct RowLayout {
  float offset, anchorY, anchorX, height, width;
};

constexpr RowLayout kVertical{100, -230, 0, 300, 600};
constexpr RowLayout kHorizontal{90, -40, 190, 100, 0};

}  // namespace

void UIMissionCreater::Describe(Engine::Schema<UIMissionCreater>& schema) {
  schema.Field("appRect", &UIMissionCreater::appRect).Required();
  schema.Field("mission", &UIMissionCreater::mission).Required();
  schema.Field("position_offset", &UIMissionCreater::position_offset);
  schema.Field("firstAnchorPosY", &UIMissionCreater::firstAnchorPosY);
  schema.Field("firstAnchorPosX", &UIMissionCreater::firstAnchorPosX);
  schema.Field("firstHeight", &UIMissionCreater::firstHeight);
  schema.Field("firstWidth", &UIMissionCreater::firstWidth);
}

// Overwrites the five layout fields, so values set through the schema do not survive
// CreateMission.
void UIMissionCreater::FixIndexByOrientation(Orientation ori) {
  const RowLayout& layout = ori == Orientation::Vertical ? kVertical : kHorizontal;
  position_offset = layout.offset;
  firstAnchorPosY = layout.anchorY;
  firstAnchorPosX = layout.anchorX;
  firstHeight = layout.height;
  firstWidth = layout.width;
}

void UIMissionCreater::CreateMission(int amount, const std::vector<MissionInfo>& missions, Orientation ori) {
  FixIndexByOrientation(ori);
  if (missions.empty()) return;
  mission->UpdateInfoOfMission(missions.front());
  // Row 0 is the bar's existing row, so copies start at 1. In the vertical layout they sit at y
  // -330, -430 and so on.
  for (int i = 1; i < amount && i < static_cast<int>(missions.size()); ++i) {
    const auto row = Engine::Instantiate(mission->Owner(), {.parent = appRect->Owner()});
    row->SetLocalScale(1);
    Engine::RectTransform::Of(*row).SetAnchoredPosition({firstAnchorPosX, firstAnchorPosY - position_offset * i});
    row->Get<MissionHandler>()->UpdateInfoOfMission(missions[i]);
  }
  // The first row is already in firstHeight, hence amount - 1: three vertical missions give 300 +
  // 100 * 2 = 500.
  appRect->SetSizeDelta({firstWidth, firstHeight + position_offset * static_cast<float>(amount - 1)});
}
