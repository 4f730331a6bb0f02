#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Task.h"

namespace Engine {
class Book;
class Button;
class MapCamera;
class ScrollView;
}  // namespace Engine

class IAPManager;
class IAPUnit;

/// The aircraft offer book: three papers of aircraft packs, chosen each time it is shown from how far the player has
/// come, with the sale of the day on one paper and the Saturday big sale on all three.
class UiIAPHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UiIAPHandler>& schema);

  /// The paper on which the book opens, and whether whoever opens it chose that paper.
  static inline int PageIndex = 0;
  static inline bool AutoChangePage = false;
  static inline bool DisableAutoPick = false;

  void NextPage();
  void PrePage();
  void ShowSpecificPage(int index);
  /// Gives the map back its drag, and sets the book back to its opening paper.
  void OnHide();
  void ShowNotes();

  Engine::Ref<Engine::Book> bookFlip;
  std::vector<Engine::Ref<Engine::Object>> allIAPPages;
  int maxPage = 3;
  std::vector<Engine::Ref<Engine::Button>> actionButtons;
  Engine::Ref<Engine::Button> previousBtn, nextBtn;
  Engine::Sprite iconSelected, iconDeselected;
  Engine::Ref<Engine::ScrollView> scrollView;
  Engine::Ref<Engine::Object> blocker;
  Engine::Ref<Engine::Button> exitBtn;
  float timeFlipPage = 0.5f;
  float timeWaitEachPage = 0.2f;
  float timeWaitChangePage = 5;
  int currentPage = -1;
  int prePage = 0;
  bool flagStopChange = false;
  bool dirLeft2Right = true;
  Engine::Ref<Engine::MapCamera> mapCam;
  Engine::Ref<IAPManager> iapManager;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  /// Which packs the papers hold, and which of them sells today.
  int FocusPaper(bool saturday) const;
  void LayOutPages(int focus);
  Engine::Ref<IAPUnit> PackOnPaper(int paper) const;
  void StartBigSale(int seconds);
  void ChooseWeekdaySales();
  int ChooseLuckyPaper(int focus, int largestLocked) const;
  /// Counts how often the book opened on that paper; false once it has done so five times.
  static bool CountShowing(int paper);
  void SelectOpeningPaper();

  void PlayerTurned();
  void FollowPaper(int paper);
  void UpdateArrows(int paper) const;
  void RefreshTabs();
  void MarkTab(int paper, bool selected, bool animated) const;
  void Flip(int pages, bool forward);
  void SetControlsInteractable(bool value) const;
  void StartAutoChange();
  void AutoStep(bool forward);

  Engine::Task pendingDelay_;
};
