/*
 * Shows a long list with only as many row objects as the view needs. `shown_` maps an index to its
 * row and `spare_` holds hidden rows for reuse. After each scroll `ShowRowsInView` recycles what
 * has left the view and asks the provider for what has come in; the provider gets its objects from
 * `NewRow`. The content is sized as if every row existed, at one height for all, taken from the
 * row placed last.
 */
#include "Engine/UI/RecycledList.h"

#include <stdexcept>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"

namespace Engine {

REGISTER_COMPONENT(RecycledList);

void RecycledList::Describe(Schema<RecycledList>& schema) {
  schema.Field("rows", &RecycledList::rows).Required();
  schema.Field("count", &RecycledList::count);
  schema.Field("spacing", &RecycledList::spacing);
  schema.Field("padding", &RecycledList::padding);
  schema.Extends<ScrollView>();
}

void RecycledList::Init(int count, RowProvider provider) {
  provider_ = std::move(provider);
  SetCount(count);
}

void RecycledList::SetCount(int count, bool resetPosition) {
  count_ = std::max(count, 0);
  ResizeContent();
  SetVerticalPosition(resetPosition ? 1 : Clamp01(VerticalPosition()));
  Refresh();
}

void RecycledList::Refresh() {
  // The rows become spares first, so that the provider can fill the same objects again.
  for (const auto& [index, row] : std::exchange(shown_, {})) Recycle(row);
  ShowRowsInView();
}

void RecycledList::ScrollToRow(int index) {
  const float hidden = content->Size().y - Rect().Size().y;
  // Position 1 is the top. With 1000 units hidden and a pitch of 100, row 3 gives 0.7; rows too
  // near the end to reach the top stop at 0.
  SetVerticalPosition(hidden > 0 ? Clamp01(1 - static_cast<float>(index) * Pitch() / hidden) : 1);
  ShowRowsInView();
}

Ref<Object> RecycledList::NewRow(std::string_view templateName) {
  const auto fits = [&](const Ref<Object>& row) { return row && row->Name() == templateName; };
  // `fits` holds the name by reference, so it sees this default too.
  if (templateName.empty()) templateName = rows.at(0)->Name();

  // A spare comes back as it was left, so a provider must set everything that differs between
  // rows.
  if (const auto spare = std::ranges::find_if(spare_, fits); spare != spare_.end()) {
    const Ref<Object> row = *spare;
    spare_.erase(spare);
    row->SetActive(true);
    return row;
  }
  const auto source = std::ranges::find_if(rows, fits);
  if (source == rows.end()) throw std::invalid_argument("no row template is called " + std::string(templateName));
  return Instantiate(*source, {.parent = content->Owner(), .active = true});
}

Ref<Object> RecycledList::ShownRow(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second;
}

void RecycledList::OnAssembled() {
  ScrollView::OnAssembled();
  if (!content) content = Object::Create("Content", Owner())->Add<RectTransform>();
  content->SetAnchor({{0, 1}, {1, 1}});
  content->SetPivot({0.5f, 1});
  const Ref<RectTransform> firstRow = rows.at(0)->Get<RectTransform>();
  rowHeight_ = firstRow ? firstRow->Size().y : 0;
  // A count given in content lets the list fill itself with numbered rows, without a call to
  // `Init`.
  if (count > 0) {
    provider_ = [this](int index) { return NumberedRow(index); };
    count_ = count;
    ResizeContent();
  }
}

void RecycledList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  ShowRowsInView();
}

Ref<Object> RecycledList::NumberedRow(int index) {
  const Ref<Object> row = NewRow();
  for (const Ref<Text>& label : row->GetAllInChildren<Text>(Search::IncludeInactive)) {
    if (!label->Term().empty()) label->SetTerm(label->Term(), {std::to_string(index + 1)});
  }
  return row;
}

void RecycledList::ResizeContent() {
  // The last row has no spacing after it: 5 rows at a pitch of 110, with spacing 10 and padding
  // 20, make 580.
  content->SetHeight(count_ > 0 ? static_cast<float>(count_) * Pitch() - spacing + 2 * padding : 0);
}

void RecycledList::ShowRowsInView() {
  if (!provider_) return;
  const float pitch = Pitch();
  const float above = content->AnchoredPosition().y - padding;
  // Scrolled by 270 with padding 20, a pitch of 100 and a view of 500, `above` is 250 and rows 2
  // to 7 are shown, partly visible ones included.
  const int first = std::max(static_cast<int>(std::floor(above / pitch)), 0);
  const int end = std::min(static_cast<int>(std::ceil((above + Rect().Size().y) / pitch)), count_);

  // Goes before the new rows are made, so that they can reuse these. An entry without a row is
  // dropped here as well, and its index is asked for again when it returns to view.
  std::erase_if(shown_, [&](const auto& entry) {
    const bool isOutOfView = entry.first < first || entry.first >= end;
    if (isOutOfView) Recycle(entry.second);
    return isOutOfView;
  });
  // `ShowRow` may find another row height, which makes `first` and `end` stale. The loop then
  // stops, and the next call goes on with the new range.
  for (int index = first; index < end && pitch == Pitch(); ++index) {
    if (!shown_.contains(index)) ShowRow(index);
  }
}

void RecycledList::ShowRow(int index) {
  shown_[index] = nullptr;  // so that a provider that throws is not asked again in every frame
  const Ref<Object> row = provider_(index);
  if (!row) return;
  shown_[index] = row;

  RectTransform& rect = RectTransform::Of(*row);
  // Both vertical anchors go to the top edge, so the row's height does not depend on the
  // content's, which is itself worked out from the row.
  rect.SetAnchor({{rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1}});
  rowHeight_ = rect.Size().y;
  ResizeContent();
  const float top = padding + static_cast<float>(index) * Pitch();
  // Steps from the row's top edge down to its pivot: row 0 with padding 20, height 100 and pivot
  // 0.5 lands at -70.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top - rowHeight_ * (1 - rect.Pivot().y)});
}

void RecycledList::Recycle(Ref<Object> row) {
  if (!row) return;
  row->SetActive(false);
  spare_.push_back(row);
}

}  // namespace Engine
