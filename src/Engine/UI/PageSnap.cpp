/*
 * Keeps a target page and eases the content towards that page's offset whenever no drag holds it.
 * Swipes and code both go through `GoToPage`, which only changes `page_`; `OnLateUpdate` does the
 * moving and `Report` raises the signal later.
 */
#include "Engine/UI/PageSnap.h"

#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

/// A swipe turns the page when it would have covered this share of it, coasting on for `kCoastSeconds`.
constexpr float kTurningShare = 0.25f;
constexpr float kCoastSeconds = 0.15f;

constexpr float kApproachPerFrame = 0.22f;
constexpr float kSlowestStep = 1;

}  // namespace

REGISTER_COMPONENT(PageSnap);

void PageSnap::Describe(Schema<PageSnap>& schema) {
  schema.Field("page", &PageSnap::page_);
  schema.Field("onPageChanged", &PageSnap::onPageChanged);
  schema.Extends<ScrollView>();
  schema.Operation("GoToPage", &PageSnap::GoToPage);
  schema.Operation("JumpToPage", &PageSnap::JumpToPage);
}

PageSnap::PageSnap() {
  direction = Axes::Horizontal;
  wheelStep = 0;
}

void PageSnap::GoToPage(int page) {
  // Without pages there is no last one yet: they may be moved in later.
  page_ = std::max(PageCount() > 0 ? std::min(page, PageCount() - 1) : page, 0);
  // Changes made before the call runs are reported once, and going away and back again raises
  // nothing.
  if (page_ != reportedPage_) DelayedCall(this, 0, [this] { Report(); }).InRealTime();
}

void PageSnap::JumpToPage(int page) {
  GoToPage(page);
  if (content) SetOffset(RestingOffset());
}

void PageSnap::OnAssembled() {
  ScrollView::OnAssembled();
  // The page set in content counts as reported already.
  reportedPage_ = page_;
}

void PageSnap::OnLateUpdate() {
  if (!content || IsDragging() || Offset() == RestingOffset()) return;
  // The least step lets it arrive instead of creeping ever closer: it takes over when less than
  // about 4.5 units are left.
  const float step = std::max(std::abs(RestingOffset() - Offset()) * kApproachPerFrame, kSlowestStep);
  SetOffset(MoveTowards(Offset(), RestingOffset(), step));
}

void PageSnap::OnEndDrag(const PointerEvent& event) {
  // At rest on -720 with a width of 720, an offset of -800 and a velocity of -1000 give (80 + 150)
  // / 720 = 0.32, so the next page.
  const float pages = (RestingOffset() - Offset() - Velocity().x * kCoastSeconds) / Rect().Size().x;
  if (std::abs(pages) > kTurningShare) pages > 0 ? NextPage() : PreviousPage();
  StopMovement();
  ScrollView::OnEndDrag(event);
}

void PageSnap::SetOffset(float offset) { content->SetAnchoredPosition({offset, content->AnchoredPosition().y}); }

void PageSnap::Report() {
  if (std::exchange(reportedPage_, page_) != page_) onPageChanged.Raise(page_);
}

}  // namespace Engine
