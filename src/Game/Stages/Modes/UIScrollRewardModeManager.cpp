/*
 * Runs the score bar through the track's pages with a repeating timer and two views that swap
 * places. Setup picks the page and the score to start from, and has to come before SetProgress or
 * SetProgressAndStart, which draw or animate what it stored. Step then raises the score and stops
 * at a milestone, after which AfterMilestone either resumes or lets MoveNextItem slide the other
 * view in. `_lastMax` and `_currentMax` are the scores at the two ends of the bar, and `_trueMax`
 * is where the current run stops.
 */
#include "Game/Stages/Modes/UIScrollRewardModeManager.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Menu/Popups/KivManager.h"

namespace {

/// Fewer pages than this cannot take turns in the two views.
constexpr int kLeastPages = 3;
constexpr float kStartDelay = 0.1f;
constexpr float kPauseAtMilestone = 0.5f;
constexpr float kMillisecondsPerSecond = 1000;

// Does nothing when there is no menu instance.
void SetBackKey(bool on) {
  if (const auto menu = KivManager::Instance()) menu->EscIsBack = on;
}

}  // namespace

REGISTER_COMPONENT(UIScrollRewardModeManager);

void UIScrollRewardModeManager::Describe(Engine::Schema<UIScrollRewardModeManager>& schema) {
  schema.Field("type", &UIScrollRewardModeManager::type);
  schema.Field("movementTime", &UIScrollRewardModeManager::movementTime);
  schema.Field("interval", &UIScrollRewardModeManager::interval);
  schema.Field("delta", &UIScrollRewardModeManager::delta);
  schema.Field("ease", &UIScrollRewardModeManager::ease);
  schema.Field("itemA", &UIScrollRewardModeManager::itemA).Required();
  schema.Field("itemB", &UIScrollRewardModeManager::itemB).Required();
  schema.Field("theProgress", &UIScrollRewardModeManager::theProgress).Required();
  schema.Field("theData", &UIScrollRewardModeManager::theData).Required();
}

// A step larger than a gap between two milestones would pass one without stopping at it.
void UIScrollRewardModeManager::CheckContent() const {
  if (delta < 1) ReportProblem("delta must be at least 1");
  // Carried over from page to page, so a page's first milestone is measured against the last one
  // of the page before. With a delta of 10, milestones 100 and 105 are reported, and so is a
  // milestone lower than the one before it.
  int previous = 0;
  for (const RewardAndMilestone& page : theData.allData) {
    if (page.rewards.size() != page.milestones.size()) ReportProblem("a page needs a reward for each milestone");
    for (const int milestone : page.milestones) {
      if (milestone - previous < delta)
        ReportProblem(fmt::format("delta {} is larger than the gap from {} to {}", delta, previous, milestone));
      previous = milestone;
    }
  }
}

void UIScrollRewardModeManager::OnWake() {
  _lengthData = static_cast<int>(theData.allData.size());
  if (_lengthData < kLeastPages) _valid = false;
}

void UIScrollRewardModeManager::OnStart() {
  // The point opposite itemB's waiting place, where a page goes when it leaves: with itemB waiting
  // at x = 800, the old page slides to -800. itemB records its origin in its own OnWake, so this
  // cannot be read before that.
  _tempPosition = -itemB->GetOriginPosition();
  _timeSpan = static_cast<float>(interval) / kMillisecondsPerSecond;
  itemA->SetUpMovement(type, movementTime, ease);
  itemB->SetUpMovement(type, movementTime, ease);
}

void UIScrollRewardModeManager::Setup(int starter, int max) {
  const auto& pages = theData.allData;
  const auto page = std::ranges::find_if(
      pages, [starter](const RewardAndMilestone& each) { return starter >= each.starter && starter < each.Max(); });
  // The score and the maximum are left alone here. On a first Setup both are still 0, so
  // SetProgressAndStart only draws, and the zero length keeps the bar full.
  if (page == pages.end()) {
    _reachedLast = true;
    _currentItem = itemA;
    ShowFinished();
    return;
  }
  _lastMax = page->starter;
  // Has to be set before FindStarterTrigger below, which reads it.
  _currentScore = starter;
  _maximum = max;
  _currentIndex = static_cast<int>(page - pages.begin());
  Engine::Log::Info(fmt::format("Index to start: {}", _currentIndex));
  itemA->SetContent(page->rewards, page->milestones, page->starter);
  _currentItem = itemA;
  _currentMin = itemA->MinMilestone();
  _currentMax = itemA->MaxMilestone();
  _indexTrigger = FindStarterTrigger(page->milestones);
  Engine::Log::Info(fmt::format("Index to start trigger: {}", _indexTrigger));
  for (int passed = 0; passed < _indexTrigger; ++passed) itemA->SetRewarded(passed);
}

// A day past the last milestone shows the last page full, every reward received.
void UIScrollRewardModeManager::ShowFinished() const {
  if (theData.allData.empty()) return;
  const RewardAndMilestone& last = theData.allData.back();
  itemA->SetContent(last.rewards, last.milestones, last.starter);
  for (int reward = 0; reward < std::ssize(last.rewards); ++reward) itemA->SetRewarded(reward);
  theProgress->SetFillAmount(1);
}

int UIScrollRewardModeManager::FindStarterTrigger(const std::vector<int>& milestones) const {
  // With milestones 100, 200 and 300, a score of 200 lies between the last two and gives 2, so
  // Setup marks rewards 0 and 1. A score at or past the last milestone matches no pair and gives 0
  // as well.
  for (size_t k = 0; k + 1 < milestones.size(); ++k)
    if (milestones[k] <= _currentScore && _currentScore < milestones[k + 1]) return static_cast<int>(k + 1);
  return 0;
}

// On a bar from 300 to 600, a score of 450 fills 150 / 300 = 0.5.
void UIScrollRewardModeManager::ShowFill() const {
  // A page without a span, as an invalid track can slide to, shows full.
  theProgress->SetFillAmount(_length > 0 ? static_cast<float>(_currentScore - _lastMax) / static_cast<float>(_length)
                                         : 1.0f);
}

void UIScrollRewardModeManager::SetProgress() {
  _length = _currentMax - _lastMax;
  ShowFill();
}

void UIScrollRewardModeManager::SetProgressAndStart() {
  // Nothing was gained since the last showing, so the bar is drawn at once and the buttons stay
  // usable.
  if (_currentScore >= _maximum) return SetProgress();
  _preventTouch = true;
  SetBackKey(false);
  _trueMax = std::min(_maximum, _currentMax);
  _length = _currentMax - _lastMax;
  Engine::DelayedCall(this, kStartDelay, [this] { StartProgress(true); });
}

void UIScrollRewardModeManager::StartProgress(bool ignoreConfig) {
  // Within a page the limits still hold and the run just resumes. After a slide both ends of the
  // bar have changed, so the stopping point and the length are worked out again.
  if (!ignoreConfig) {
    _trueMax = std::min(_maximum, _currentMax);
    Stop();
    _length = _currentMax - _lastMax;
  }
  // Reached after the pause when the milestone just paid was also the end of the run.
  if (_currentScore >= _trueMax) return;
  _disposable = Engine::Repeat(this, _timeSpan, _timeSpan, [this] { Step(); });
}

void UIScrollRewardModeManager::Stop() { _disposable.Cancel(); }

const std::vector<int>& UIScrollRewardModeManager::PageMilestones() const {
  static const std::vector<int> kNone;
  return _currentIndex < _lengthData ? theData.allData[_currentIndex].milestones : kNone;
}

void UIScrollRewardModeManager::Step() {
  // Capped so that the score lands exactly on the end: with a delta of 5 and an end of 300, 298
  // becomes 300 and not 303. AfterMilestone relies on this when it tests for equality with the
  // page's end.
  _currentScore = std::min(_currentScore + delta, _trueMax);
  ShowFill();
  if (_currentScore >= _trueMax) Stop();

  const std::vector<int>& milestones = PageMilestones();
  if (_indexTrigger < std::ssize(milestones) && _currentScore >= milestones[_indexTrigger] &&
      !_currentItem->IsTriggeredAt(_indexTrigger)) {
    _currentItem->SetTriggerRewardAt(_indexTrigger);
    ++_indexTrigger;
    // The timer has to rest during the pause, or the bar would run on past the milestone before
    // AfterMilestone is called.
    Stop();
    Engine::DelayedCall(this, kPauseAtMilestone, [this] { AfterMilestone(); });
  }
  if (_currentScore >= _maximum) LetGo();
}

void UIScrollRewardModeManager::AfterMilestone() {
  if (_currentScore != _currentMax) return StartProgress(true);
  Engine::Tweens::Fill(theProgress, 0, movementTime);
  MoveNextItem();
}

void UIScrollRewardModeManager::LetGo() {
  // Cleared before the reset below, which would otherwise only mark itself again. A mark means
  // that a reset was asked for while the bar was filling.
  _preventTouch = false;
  SetBackKey(true);
  if (_marked) ResetProgress();
}

void UIScrollRewardModeManager::MoveNextItem() {
  _lastMax = _currentMax;
  _nextIndex = _currentIndex + 1;
  if (_nextIndex >= _lengthData) {
    Engine::Log::Info("Reach the end!");
    _reachedLast = true;
    ReachTheEnd.Raise();
    // A day's score beyond the last milestone is never reached by Step, so LetGo does not run in
    // that case and the buttons and back key are released here.
    _preventTouch = false;
    SetBackKey(true);
    return;
  }
  const RewardAndMilestone& next = theData.allData[_nextIndex];
  const Engine::Ref<UIScrollItemMode> shown = _isTurnA ? itemA : itemB;
  const Engine::Ref<UIScrollItemMode> coming = _isTurnA ? itemB : itemA;
  if (_valid) {
    // Its markers are measured from where the last page ended.
    coming->SetContent(next.rewards, next.milestones, _lastMax);
    _currentMin = coming->MinMilestone();
    _currentMax = coming->MaxMilestone();
  }
  _currentItem = coming;
  shown->Move(_tempPosition.x, _tempPosition.y, [this, shown] {
    const Engine::Vec2 waiting = itemB->GetOriginPosition();
    shown->SetPosition(waiting.x, waiting.y);
  });
  const Engine::Vec2 home = itemA->GetOriginPosition();
  coming->Move(home.x, home.y, [this] {
    // The timer is stopped during the slide, so the page index and the trigger can change together
    // here. Step reads both, so they must be right before StartProgress sets the timer going
    // again.
    _indexTrigger = 0;
    ++_currentIndex;
    StartProgress(false);
  });
  _isTurnA = !_isTurnA;
}

// A finished track starts again as well: a day that collected every reward leaves nothing collected for the next.
void UIScrollRewardModeManager::ResetProgress() {
  // Getting past this line also means that Setup has run, so `_currentItem` is set for the code
  // below.
  if (_currentScore <= 0 && !_reachedLast) return;
  if (_preventTouch) {
    _marked = true;
    return;
  }
  _marked = _reachedLast = false;
  _currentScore = _currentIndex = _nextIndex = _indexTrigger = 0;
  theProgress->SetFillAmount(0);
  const RewardAndMilestone& first = theData.allData.at(0);
  // The first page goes into whichever view is on show, so the two views need not swap back.
  _currentItem->SetContent(first.rewards, first.milestones, first.starter);
  _currentMin = _currentItem->MinMilestone();
  _currentMax = _currentItem->MaxMilestone();
  Stop();
}
