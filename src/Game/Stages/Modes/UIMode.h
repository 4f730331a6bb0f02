#pragma once

#include <array>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Rewards/Event/EventInit.h"

namespace Engine {
class Text;
}
class RequiredAircarftItem;
class UIScrollRewardModeManager;

/// The popup that starts an assault or an intercept. Four aircraft slots can each be played once a day: the first two
/// aircraft, and two drawn for the day. It also shows the best day's score and the day's milestone track.
class UIMode : public Engine::Component {
 public:
  static constexpr int kSlots = 4;

  static void Describe(Engine::Schema<UIMode>& schema);

  /// Whether the used-slot mask has that slot's digit: 1000 for slot 0 down to 1 for slot 3.
  static bool IsSlotUsed(int mask, int slot);
  static int SlotDigit(int slot);

  void SelectAircraft(int index);
  void Play();
  void OnClose();
  /// A new day: every slot free, and the track back at its start. Not for a popup that was never opened.
  void ResetProcess();
  void ReachEndOfData();
  bool IsAssault() const { return mode == EventInit::kAssault; }

  /// The assault's popup for `INFINITY`, the intercept's for any other mode.
  EventInit::PlayMode mode = EventInit::kAssault;
  /// By aircraft index.
  std::vector<Engine::Sprite> aircratfArtWork;
  Engine::Ref<Engine::Text> highestText;
  std::vector<Engine::Ref<RequiredAircarftItem>> items;
  Engine::Ref<Engine::Object> warningPlayed, warningRequired, reachTheEndObj;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  void CheckContent() const override;

 private:
  void Init();
  void BuildSlots();
  void AutoPick();
  void ShowNotice(Engine::Ref<Engine::Object> notice) const;
  void HideNotices() const;
  int UsedMask() const;
  void SetUsedMask(int mask) const;
  int RandomPair() const;

  Engine::Ref<UIScrollRewardModeManager> _scrollReward;
  int _selectionIndex = -1;
  int _chosenBefore = 0;
  bool _isInitialized = false;
};
