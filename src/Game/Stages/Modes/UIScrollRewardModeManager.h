#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Ease.h"
#include "Engine/Time/Task.h"
#include "Game/Stages/Modes/ItemModeData.h"
#include "Game/Stages/Modes/UIScrollItemMode.h"

namespace Engine {
class Image;
}

/// A mode popup's milestone track. Coming back from a play, the bar fills step by step from the score that the popup
/// showed last to the day's new score, paying each milestone that it passes; at the end of a page the next slides in.
/// While it fills, the popup's buttons and the back key wait.
class UIScrollRewardModeManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIScrollRewardModeManager>& schema);

  /// Shows the page that holds `starter`, to fill up to `max` later. Marks the page's milestones below it received.
  void Setup(int starter, int max);
  void SetProgress();
  void SetProgressAndStart();
  /// The day is over: back to the first page, once the bar has stopped.
  void ResetProgress();
  bool PreventTouch() const { return _preventTouch; }
  bool ReachedLast() const { return _reachedLast; }
  /// The first milestone above the score; 0 below the first.
  int FindStarterTrigger(const std::vector<int>& milestones) const;

  /// The last page is done.
  Engine::Event<> ReachTheEnd;

  ScrollType type = ScrollType::XAxis;
  /// Seconds for a page to slide, and for the bar to empty.
  float movementTime = 0.5f;
  /// Milliseconds from one step of the bar to the next.
  int interval = 250;
  /// Score a step.
  int delta = 1;
  Engine::Ease ease = Engine::Ease::Linear;
  Engine::Ref<UIScrollItemMode> itemA, itemB;
  Engine::Ref<Engine::Image> theProgress;
  ItemModeData theData;

 protected:
  void OnWake() override;
  void OnStart() override;
  void CheckContent() const override;

 private:
  void StartProgress(bool ignoreConfig);
  void Step();
  void AfterMilestone();
  void Stop();
  void MoveNextItem();
  void ShowFill() const;
  void ShowFinished() const;
  void LetGo();
  const std::vector<int>& PageMilestones() const;

  Engine::Ref<UIScrollItemMode> _currentItem;
  Engine::Vec2 _tempPosition{};
  int _lengthData = 0;
  bool _valid = true;
  bool _isTurnA = true;
  int _currentIndex = 0;
  int _nextIndex = 0;
  int _maximum = 0;
  int _currentScore = 0;
  int _currentMin = 0;
  int _currentMax = 0;
  int _lastMax = 0;
  bool _preventTouch = false;
  bool _reachedLast = false;
  bool _marked = false;
  Engine::Task _disposable;
  /// `interval`, in seconds.
  float _timeSpan = 0;
  int _indexTrigger = 0;
  int _trueMax = 0;
  int _length = 0;
};
