#pragma once

#include "Engine/UI/ScrollView.h"

namespace Engine {

/// A sideways scroll view that comes to rest on a whole page. The pages are the content's children, each as wide as the
/// view, and the content's anchored x is 0 on the first.
class PageSnap final : public ScrollView {
 public:
  static void Describe(Schema<PageSnap>& schema);

  PageSnap();

  /// The page that it rests on or is heading for.
  int CurrentPage() const { return page_; }
  /// Whether it has come to rest on the current page: not held by a finger, and no longer on its way there.
  bool IsAtRest() const { return !content || (!IsDragging() && Offset() == RestingOffset()); }
  int PageCount() const { return content ? content->Owner().ChildCount() : 0; }

  void GoToPage(int page);
  void JumpToPage(int page);
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }

  /// In the frame after the current page changed, by a swipe or by code, also while hidden.
  Signal<int> onPageChanged;

 protected:
  void OnAssembled() override;
  void OnEnable() override { JumpToPage(page_); }
  void OnLateUpdate() override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float Offset() const { return content->AnchoredPosition().x; }
  float RestingOffset() const { return -page_ * Rect().Size().x; }
  void SetOffset(float offset);
  void Report();

  int page_ = 0;
  int reportedPage_ = 0;
};

}  // namespace Engine
