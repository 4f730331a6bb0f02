/*
 * Drives a rankings layout with three recycled lists. ShowContentLeaderboard picks the lists
 * concerned, sets their row count, waits, then reveals the content in place of the loading
 * display. ShowProfile shares the chosen index through a static before it opens the popup.
 */
#include "Game/Online/Rankings/ShowRankingEndLess.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/RecycledList.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Online/Profile/ProfileRankinkItem.h"
#include "Game/Online/Rankings/EventRankingUI.h"

REGISTER_COMPONENT(ShowRankingEndLess);

namespace {

constexpr float kProfileDelay = 0.03f;  // seconds

}  // namespace

void ShowRankingEndLess::RankingList::Describe(Engine::Schema<RankingList>& schema) {
  schema.Field("scrollView", &RankingList::scrollView);
  schema.Field("content", &RankingList::content);
  schema.Field("loading", &RankingList::loading);
}

void ShowRankingEndLess::Describe(Engine::Schema<ShowRankingEndLess>& schema) {
  schema.Field("endless", &ShowRankingEndLess::endless);
  schema.Field("local", &ShowRankingEndLess::local);
  schema.Field("event", &ShowRankingEndLess::event);
  schema.Field("profilePopup", &ShowRankingEndLess::profilePopup);
  schema.Field("waitSeconds", &ShowRankingEndLess::waitSeconds);
  schema.Operation("ShowProfile", &ShowRankingEndLess::ShowProfile);
  schema.Operation("ShowContentLeaderboard", &ShowRankingEndLess::ShowContentLeaderboard);
  schema.Operation("PlaySoundClick", &ShowRankingEndLess::PlaySoundClick);
}

void ShowRankingEndLess::ShowProfile(int index) {
  // Set before the popup opens, because ProfileRankinkItem::Chosen reads this index to find its
  // record.
  ProfileRankinkItem::stItem = index;
  Engine::DelayedCall(this, kProfileDelay, [this] {
    // The popup is an optional field; without it the index is stored and nothing opens.
    if (profilePopup) KivManager::Instance()->OpenPopup(profilePopup);
  });
}

// Returns at once; the reveal happens later, inside the routine.
void ShowRankingEndLess::ShowContentLeaderboard(int count) { Run(ShowContent(count)); }

Engine::Routine ShowRankingEndLess::ShowContent(int count) {
  // The event's list while its ranking is open, else whichever of the other two is shown.
  std::vector<RankingList*> lists;
  // The flag takes precedence: the other two lists are left alone even if they are active.
  if (EventRankingUI::FLAG_EVENT_RANKING) {
    lists = {&event};
  } else {
    // Both lists can be picked if both are active, and none if neither is; the routine then waits
    // and changes nothing.
    for (RankingList* list : {&endless, &local})
      if (list->scrollView && list->scrollView->Owner().IsActiveInHierarchy()) lists.push_back(list);
  }
  // The count goes in before the wait, so the rows are set up by the time the content is revealed.
  for (RankingList* list : lists)
    if (list->scrollView) list->scrollView->SetCount(count);
  co_await Engine::Seconds(waitSeconds);
  // Works on the lists picked before the wait, so switching tabs meanwhile does not change which
  // are revealed. Missing parts are skipped one by one.
  for (RankingList* list : lists) {
    if (list->scrollView) list->scrollView->ScrollToTop();
    if (list->content) list->content->SetActive(true);
    if (list->loading) list->loading->SetActive(false);
  }
}

void ShowRankingEndLess::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }
