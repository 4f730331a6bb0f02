/*
 * Sizes and places a group's children as a row, a column or a grid. A line first resizes its
 * children and then measures the block they form, while a grid computes its block from the cell
 * size. Either way the group may fit itself to the block, which is then aligned within the
 * padding, and the children are placed by their lower left corners. SizedAxes reports the sizes
 * that the group decides, by the same rules as the arranging.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

float GrowthOf(const RectTransform& item) {
  const Ref<LayoutItem> options = item.Owner().Get<LayoutItem>();
  return options ? options->grow : 0;
}

// The unsigned subtraction would wrap round for an empty group.
float Gaps(size_t count) { return count > 0 ? static_cast<float>(count - 1) : 0; }

}  // namespace

REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(LayoutItem);

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("spacing", &LayoutGroup::spacing);
  schema.Field("padding", &LayoutGroup::padding);
  schema.Field("align", &LayoutGroup::align);
  schema.Field("fit", &LayoutGroup::fit);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const auto& child : Owner().ChildList()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    if (rect && Holds(*rect)) items.push_back(rect.Get());
  }
  return items;
}

bool LayoutGroup::Holds(const RectTransform& child) const {
  const Ref<LayoutItem> options = child.Owner().Get<LayoutItem>();
  // SizedAxes passes on whatever rectangle it is asked about, so the parent is checked here too.
  return child.Owner().IsActive() && child.Owner().Parent().Get() == &Owner() && !(options && options->ignore);
}

Bounds LayoutGroup::PlaceBlock(Vec2 size) {
  // The fit comes first, since the room below is read from the new size.
  if (Includes(fit, 0)) Rect().SetWidth(size.x + padding.Total().x);
  if (Includes(fit, 1)) Rect().SetHeight(size.y + padding.Total().y);
  const Bounds room = padding.Inside(Rect().LocalBounds());
  // The point shares out what is left over: at 0.5, a block of 60 in a room of 100 starts 20 in.
  const Vec2 corner = room.min + (room.Size() - size) * align.point;
  return {corner, corner + size};
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
  const int across = 1 - along_;
  const std::vector<RectTransform*> items = Items();
  Resize(items);

  Vec2 size(0);
  size[along_] = spacing[along_] * Gaps(items.size());
  for (const RectTransform* item : items) {
    size[along_] += item->Size()[along_];
    size[across] = std::max(size[across], item->Size()[across]);
  }

  const Bounds block = PlaceBlock(size);
  float used = 0;
  for (RectTransform* item : items) {
    Vec2 corner = block.min + (size - item->Size()) * align.point;
    // A column runs down: from a top at 100, heights of 30 and 20 with a spacing of 5 put the
    // corners at 70 and 45.
    corner[along_] = along_ == 0 ? block.min.x + used : block.max.y - used - item->Size().y;
    item->PlaceCorner(corner);
    used += item->Size()[along_] + spacing[along_];
  }
}

Axes LineLayout::SizedAxes(const RectTransform& child) const {
  if (!Holds(child)) return Axes::None;
  const int across = stretch ? 1 << (1 - along_) : 0;
  const int grows = GrowthOf(child) > 0 ? 1 << along_ : 0;
  return static_cast<Axes>(across | grows);
}

void LineLayout::Resize(const std::vector<RectTransform*>& items) const {
  const Vec2 room = Rect().Size() - padding.Total();
  float spare = room[along_] - spacing[along_] * Gaps(items.size());
  float shares = 0;
  for (const RectTransform* item : items) {
    shares += GrowthOf(*item);
    // A growing child's present size is left out, or it would feed into its next one.
    if (GrowthOf(*item) == 0) spare -= item->Size()[along_];
  }
  for (RectTransform* item : items) {
    Vec2 size = item->Size();
    if (stretch) size[1 - along_] = room[1 - along_];
    // A spare 80 with growths of 1 and 3 gives 20 and 60. If the other children overfill the room,
    // growing ones get 0.
    if (const float growth = GrowthOf(*item); growth > 0) size[along_] = std::max(spare, 0.0f) * growth / shares;
    // A child that stretched with the group along a fitted axis would make it grow for ever.
    if (item->AnchorMin() != item->AnchorMax()) item->SetAnchor({});
    item->SetSize(size);
  }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Field("cell", &GridLayout::cell);
  schema.Field("columns", &GridLayout::columns);
}

Axes GridLayout::SizedAxes(const RectTransform& child) const { return Holds(child) ? Axes::Both : Axes::None; }

void GridLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  // At least 1, as it divides below.
  const Vec2 step = glm::max(cell + spacing, Vec2(1));
  // One spacing is added since the last cell of a row needs none after it: a room of 320 with
  // cells of 100 and a spacing of 10 gives 330 / 110 = 3.
  const int fitting = static_cast<int>((Rect().Size().x - padding.Total().x + spacing.x) / step.x);
  const int perRow = std::max(columns > 0 ? columns : fitting, 1);
  // The rows are rounded up: seven items at three a row take three.
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);

  // Without children, taking off the spacing would make the size negative.
  const Bounds block = PlaceBlock(glm::max(cells * step - spacing, Vec2(0)));
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = Vec2(i % perRow, i / perRow) * step;
    items[i]->SetSize(cell);
    items[i]->PlaceCorner({block.min.x + offset.x, block.max.y - offset.y - cell.y});
  }
}

void LayoutItem::Describe(Schema<LayoutItem>& schema) {
  schema.Field("grow", &LayoutItem::grow);
  schema.Field("ignore", &LayoutItem::ignore);
}

}  // namespace Engine
