#include "Game/Menu/Offers/Book/UiIAPHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Book.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Corvane/Core/ExtensionMethods.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Packs/IAPManager.h"
#include "Game/Menu/Offers/Packs/IAPUnit.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;

namespace {

constexpr float kTabScale = 1.15f;
constexpr float kTabSeconds = 0.2f;
constexpr float kArrowSway = 7;
constexpr float kArrowSeconds = 0.1f;
constexpr int kMostLuckyShowings = 5;
constexpr float kLuckyRate = 75;
constexpr float kEarlyLuckyRate = 70;
/// Aircraft that the book can advertise as the next one to get.
constexpr int kAdvertisedAircraft = 6;

std::string ShowingKey(int paper) { return fmt::format("AircraftX_{}_Show", paper); }

}  // namespace

REGISTER_COMPONENT(UiIAPHandler);

void UiIAPHandler::Describe(Engine::Schema<UiIAPHandler>& schema) {
  using Self = UiIAPHandler;
  schema.Field("bookFlip", &Self::bookFlip).Required();
  schema.Field("allIAPPages", &Self::allIAPPages).Required();
  schema.Field("maxPage", &Self::maxPage);
  schema.Field("actionButtons", &Self::actionButtons).Required();
  schema.Field("previousBtn", &Self::previousBtn).Required();
  schema.Field("nextBtn", &Self::nextBtn).Required();
  schema.Field("iconSelected", &Self::iconSelected);
  schema.Field("iconDeselected", &Self::iconDeselected);
  schema.Field("scrollView", &Self::scrollView);
  schema.Field("blocker", &Self::blocker);
  schema.Field("exitBtn", &Self::exitBtn);
  schema.Field("timeFlipPage", &Self::timeFlipPage);
  schema.Field("timeWaitEachPage", &Self::timeWaitEachPage);
  schema.Field("timeWaitChangePage", &Self::timeWaitChangePage);
  schema.Operation("NextPage", &Self::NextPage);
  schema.Operation("PrePage", &Self::PrePage);
  schema.Operation("ShowSpecificPage", &Self::ShowSpecificPage);
  schema.Operation("OnHide", &Self::OnHide);
  schema.Operation("ShowNotes", &Self::ShowNotes);
}

void UiIAPHandler::OnWake() {
  iapManager = Owner().Get<IAPManager>();
  mapCam = Engine::Scenes::Find<Engine::MapCamera>(Engine::Search::IncludeInactive);
  if (maxPage != bookFlip->PaperCount()) {
    Engine::Log::Error("Always have 3 papers. Plz check out!!");
    Owner().SetActive(false);
  } else if (maxPage != std::ssize(actionButtons) || !iapManager || std::ssize(iapManager->listIAP) < maxPage) {
    Engine::Log::Error(
        "Action Buttons is only allowed by 3 items or the IAP's Page have less than 4 iap to show, Always is 4. Plz "
        "check out!!");
    Owner().SetActive(false);
  }
}

void UiIAPHandler::OnStart() {
  previousBtn->onClick.Subscribe(this, &UiIAPHandler::PrePage);
  nextBtn->onClick.Subscribe(this, &UiIAPHandler::NextPage);
  const auto sway = [](const Engine::Ref<Engine::Button>& arrow, float by) {
    const auto object = Engine::Ref<Engine::Object>(&arrow->Owner());
    Engine::Tweens::LocalMoveX(object, object->LocalPosition().x + by, kArrowSeconds)
        .Loops(Engine::Tween::kEndless, Engine::Loop::Yoyo)
        .InRealTime();
  };
  sway(previousBtn, -kArrowSway);
  sway(nextBtn, kArrowSway);
  bookFlip->flipSeconds = timeFlipPage;
}

// ---- Showing

void UiIAPHandler::OnEnable() {
  const auto hangar = Vuzad::Data::AirCraftHandler::Instance();
  const int saturdayLeft = Helper::CalculateTimeForSpecificDay(Engine::Weekday::Saturday);
  if (hangar->IsUnlockAllAircaft()) {
    for (const auto& page : allIAPPages) {
      if (const auto pack = page->Get<IAPUnit>()) pack->DisableIAP();
    }
  } else if (saturdayLeft >= 1) {
    StartBigSale(saturdayLeft);
  } else {
    ChooseWeekdaySales();
  }
  SelectOpeningPaper();
  if (mapCam) mapCam->SetEnabled(false);
  StartAutoChange();
  if (DisableAutoPick) RefreshTabs();
  DisableAutoPick = false;
}

int UiIAPHandler::FocusPaper(bool saturday) const {
  const int level = ClientDataCache::LevelHighestNormalMode();
  int focus = 0;
  if (saturday) {
    if (level >= 5) focus = level / 5 - 1;
  } else if (level + 1 > 9) {
    focus = (level + 1) / 5 - 2;
  }
  return std::min(focus, maxPage - 1);
}

void UiIAPHandler::LayOutPages(int focus) {
  const int pages = static_cast<int>(allIAPPages.size());
  const int offset = pages < maxPage + focus ? pages - maxPage : focus;
  for (const auto& page : allIAPPages) page->SetActive(false);
  for (int paper = 0; paper < maxPage; ++paper) {
    const auto& page = allIAPPages[offset + paper];
    bookFlip->papers[paper]->SetFront(page);
    page->SetActive(true);
  }
}

Engine::Ref<IAPUnit> UiIAPHandler::PackOnPaper(int paper) const {
  const auto front = bookFlip->papers[paper]->Front();
  return front ? front->Get<IAPUnit>() : Engine::Ref<IAPUnit>();
}

void UiIAPHandler::StartBigSale(int seconds) {
  LayOutPages(FocusPaper(true));
  for (int paper = 0; paper < maxPage; ++paper) {
    if (const auto pack = PackOnPaper(paper)) pack->ActiveBigSaleTime(seconds);
  }
  PageIndex = maxPage - 1;
}

void UiIAPHandler::ChooseWeekdaySales() {
  // The opener's choice of paper stands, and the papers keep what they hold.
  if (DisableAutoPick) return;
  const int focus = FocusPaper(false);
  LayOutPages(focus);
  for (int paper = 0; paper < maxPage; ++paper) {
    if (paper == focus) continue;
    if (const auto pack = PackOnPaper(paper)) pack->ActiveOthers();
  }

  const int largestLocked = Vuzad::Data::AirCraftHandler::Instance()->GetLargestAircraftLocked(kAdvertisedAircraft, 0);
  if (focus > 1) {
    PageIndex = ChooseLuckyPaper(focus, largestLocked);
  } else if (PageIndex == 0) {
    int paper = maxPage - 2 + (Helper::IsLucky(kEarlyLuckyRate) ? 1 : 0);
    if (largestLocked != -1 && paper + 1 != largestLocked) paper = std::min(largestLocked - 1, maxPage - 1);
    PageIndex = paper;
  }
  if (const auto pack = PackOnPaper(focus)) pack->ActiveSale(focus, false);
}

int UiIAPHandler::ChooseLuckyPaper(int focus, int largestLocked) const {
  const bool lucky = Helper::IsLucky(kLuckyRate);
  if (largestLocked == -1) return maxPage - 2 + (lucky ? 1 : 0);
  const int advertised = focus + 1 == largestLocked ? focus : std::min(largestLocked - 1, maxPage - 1);
  if (!lucky) return Engine::Random::Range(0, maxPage);
  if (CountShowing(advertised)) return advertised;
  // Shown often enough: one of the last two papers instead.
  const int paper = Engine::Random::Range(maxPage - 2, maxPage);
  if (paper != advertised) CountShowing(paper);
  return paper;
}

bool UiIAPHandler::CountShowing(int paper) {
  const std::string key = ShowingKey(paper);
  if (!Preferences::HasKey(key)) {
    Preferences::SetInt(key, 1);
    return true;
  }
  const int showings = Preferences::GetInt(key);
  if (showings >= kMostLuckyShowings) return false;
  Preferences::SetInt(key, showings + 1);
  return true;
}

void UiIAPHandler::SelectOpeningPaper() {
  if (PageIndex < 0 || PageIndex >= maxPage || AutoChangePage) PageIndex = 0;
  UpdateArrows(PageIndex);
  MarkTab(PageIndex, true, true);
  if (scrollView) scrollView->SetHorizontalPosition(std::clamp(static_cast<float>(PageIndex) / maxPage, 0.f, 1.f));
  if (PageIndex != currentPage) {
    prePage = currentPage;
    currentPage = PageIndex;
    bookFlip->JumpTo(PageIndex);
  }
}

void UiIAPHandler::ShowNotes() {
  if (blocker) blocker->SetActive(true);
  if (exitBtn) exitBtn->Owner().SetActive(true);
}

void UiIAPHandler::OnHide() {
  SoundBase::Play(&SoundBase::Click);
  if (mapCam) mapCam->SetEnabled(true);
  AutoChangePage = false;
  pendingDelay_.Cancel();
  if (currentPage >= 0 && currentPage < maxPage) MarkTab(currentPage, false, false);
  if (currentPage != PageIndex && PageIndex >= 0 && PageIndex < maxPage) {
    prePage = currentPage;
    currentPage = PageIndex;
    bookFlip->JumpTo(PageIndex);
  }
  Engine::Tweens::Kill(bookFlip.Get());
  // A flip cut short never gives the controls back by itself.
  SetControlsInteractable(true);
}

// ---- Turning pages

void UiIAPHandler::PlayerTurned() {
  SoundBase::Play(&SoundBase::Click);
  flagStopChange = true;
  pendingDelay_.Cancel();
}

void UiIAPHandler::NextPage() {
  PlayerTurned();
  if (currentPage >= maxPage - 1) return;
  FollowPaper(currentPage + 1);
  Flip(1, true);
}

void UiIAPHandler::PrePage() {
  PlayerTurned();
  if (currentPage <= 0) return;
  FollowPaper(currentPage - 1);
  Flip(1, false);
}

void UiIAPHandler::ShowSpecificPage(int index) {
  PlayerTurned();
  if (index < 0 || index >= maxPage) index = 0;
  if (index == currentPage) return;
  Flip(std::abs(currentPage - index), index > currentPage);
  FollowPaper(index);
}

void UiIAPHandler::FollowPaper(int paper) {
  prePage = currentPage;
  currentPage = paper;
  if (scrollView) scrollView->SetHorizontalPosition(std::clamp(static_cast<float>(paper) / maxPage, 0.f, 1.f));
  UpdateArrows(paper);
  RefreshTabs();
}

void UiIAPHandler::UpdateArrows(int paper) const {
  previousBtn->Owner().SetActive(paper > 0);
  nextBtn->Owner().SetActive(paper < maxPage - 1);
}

void UiIAPHandler::RefreshTabs() {
  if (currentPage < 0 || currentPage >= maxPage) currentPage = 0;
  if (currentPage == prePage) return;
  if (prePage >= 0 && prePage < maxPage) MarkTab(prePage, false, true);
  MarkTab(currentPage, true, true);
}

void UiIAPHandler::MarkTab(int paper, bool selected, bool animated) const {
  const auto& tab = actionButtons[paper];
  const auto object = Engine::Ref<Engine::Object>(&tab->Owner());
  const float scale = selected ? kTabScale : 1;
  if (animated) {
    Engine::Tweens::Scale(object, scale, kTabSeconds).InRealTime();
  } else {
    Engine::Tweens::KillOn(object);
    object->SetLocalScale(scale);
  }
  if (const auto image = tab->Owner().Get<Engine::Image>()) image->SetSprite(selected ? iconSelected : iconDeselected);
}

void UiIAPHandler::Flip(int pages, bool forward) {
  SetControlsInteractable(false);
  const auto book = bookFlip;
  Engine::Tweens::NewSequence(bookFlip.Get())
      .AppendCall([book, forward] { forward ? book->FlipForward() : book->FlipBackward(); })
      .AppendInterval(timeFlipPage + timeWaitEachPage)
      .Loops(pages)
      .InRealTime()
      .OnComplete(this, [this] { SetControlsInteractable(true); });
}

void UiIAPHandler::SetControlsInteractable(bool value) const {
  previousBtn->SetInteractable(value);
  nextBtn->SetInteractable(value);
  for (const auto& tab : actionButtons) tab->SetInteractable(value);
}

// ---- Turning by itself, for an owner that switches it on

void UiIAPHandler::StartAutoChange() {
  if (!AutoChangePage) return;
  pendingDelay_.Cancel();
  if (currentPage <= 0) dirLeft2Right = true;
  if (currentPage >= maxPage - 1) dirLeft2Right = false;
  const int steps = dirLeft2Right ? maxPage - 1 - currentPage : currentPage;
  const bool forward = dirLeft2Right;
  pendingDelay_ = Corvane::ExtensionMethods::Delay(*this, timeWaitChangePage, [this, steps, forward] {
    Engine::Tweens::NewSequence(bookFlip.Get())
        .AppendCall([this, forward] { AutoStep(forward); })
        .AppendInterval(timeFlipPage + timeWaitChangePage)
        .Loops(steps)
        .OnComplete(this, [this] {
          dirLeft2Right = !dirLeft2Right;
          StartAutoChange();
        });
  });
}

void UiIAPHandler::AutoStep(bool forward) {
  if (flagStopChange) {
    Engine::Tweens::Kill(bookFlip.Get());
    return;
  }
  forward ? bookFlip->FlipForward() : bookFlip->FlipBackward();
  FollowPaper(std::clamp(currentPage + (forward ? 1 : -1), 0, maxPage - 1));
}
