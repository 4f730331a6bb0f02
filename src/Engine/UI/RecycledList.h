#pragma once

#include <functional>
#include <map>

#include "Engine/Scene/Template.h"
#include "Engine/UI/ScrollView.h"

namespace Engine {

/// A vertical list of any length that holds only the rows in view. Its rows are all of one height. It needs no
/// children. Code fills its rows:
///
///     list->Init(count, [this](int index) {
///       const Ref<Object> row = list->NewRow();
///       row->Get<ScoreRow>()->Show(scores[index]);
///       return row;
///     });
class RecycledList final : public ScrollView {
 public:
  /// Fills a row from `NewRow` and returns it; an empty one leaves a gap.
  using RowProvider = std::function<Ref<Object>(int index)>;

  static void Describe(Schema<RecycledList>& schema);

  void Init(int count, RowProvider provider);
  int Count() const { return count_; }
  /// Asks for the rows in view again. Before `Init` it only stores the count.
  void SetCount(int count, bool resetPosition = true);
  void Refresh();
  /// Brings that row to the top, or as near as the list's end allows.
  void ScrollToRow(int index);

  /// For the provider: an active copy of the template of that name, or of the first. It may have been used before.
  Ref<Object> NewRow(std::string_view templateName = {});
  /// Empty for a row that is out of view.
  Ref<Object> ShownRow(int index) const;

  std::vector<Template> rows;
  /// For a list that content alone fills, until code calls `Init`: that many copies of the first row, in each of which
  /// a label that shows a term takes the row's number, from 1, as its `{0}`.
  int count = 0;
  float spacing = 0;
  /// Above the first row and below the last.
  float padding = 0;

 protected:
  void OnAssembled() override;
  void OnLateUpdate() override;

 private:
  float Pitch() const { return std::max(rowHeight_ + spacing, 1.0f); }
  Ref<Object> NumberedRow(int index);
  void ResizeContent();
  void ShowRowsInView();
  void ShowRow(int index);
  void Recycle(Ref<Object> row);

  RowProvider provider_;
  int count_ = 0;
  float rowHeight_ = 0;
  std::map<int, Ref<Object>> shown_;
  std::vector<Ref<Object>> spare_;
};

}  // namespace Engine
