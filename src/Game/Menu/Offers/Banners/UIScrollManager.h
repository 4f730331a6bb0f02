#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/Tween.h"
#include "Game/Menu/Offers/Banners/UIScrollData.h"

/// The menu's rotating offer banner: two cells take turns, one sliding out as the other slides in with the next
/// banner. A tap runs the action of the banner that is shown.
class UIScrollManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIScrollManager>& schema);

  static constexpr int kFewestBanners = 3;

  void IgnoreItemAtIndex(int index) { indexIgnore = index; }
  void RestartScroll();
  void TakeAction();
  /// After `index`, wrapping round, and past the skipped one.
  int NextIndex(int index) const;

  ScrollType type = ScrollType::XAxis;
  float freezingTime = 1;
  float movementTime = 0.5f;
  Engine::Ease ease = Engine::Ease::Linear;
  Engine::Ref<UIScrollItem> itemA, itemB;
  Engine::Ref<UIScrollData> theData;
  Engine::Vec2 tempPosition;
  int lengthData = 0;
  std::vector<Engine::Signal<>> allEvent;
  bool valid = true;
  bool isTurnA = true;
  int indexIgnore = -1;
  int currentIndex = 0;
  int nextIndex = 0;
  Engine::Sequence seq;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void StartLoop();
  void MoveNext();
  const ScrollData& Banner(int index) const { return theData->data[index]; }
};
