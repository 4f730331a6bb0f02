/*
 * Declares the popup that ties the event's total, countdown, rank and milestones together. Its
 * enable and disable hooks form a pair that takes and releases the rank signal and the map camera.
 * The public methods without a return value are mostly offered to the scene as operations, while
 * Tracking answers a caller in code.
 */
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
class Popup;
class MapCamera;
}  // namespace Engine

class ButtonPlay;
class ShowPopUpChoose;
class UITimeManager;
class EventItemProgress;

/// The special event's popup: the items collected, the time left, each mode's cap for one play, the milestones in
/// segments, and the player's event rank.
class EventItemUI : public Engine::Component {
 public:
  // Stands for no stored rank; being so large, it loses against an ordinary rank.
  static constexpr int kNoRank = 9999999;
  static constexpr float kModeDelay = 0.1f;

  static void Describe(Engine::Schema<EventItemUI>& schema);

  void AddAllListener();
  void ClearAllListener();
  bool Tracking();
  void ResetAllData();
  void UpdateButtonRanking(int rank);
  void ShowEventRankingUI();
  void Close();
  void GoCampain();
  void GoInfinity();
  void GoIntercept();
  void PlaySoundClick();
  void IncreaseItemCount(int amount);
  void ResetItemCount();

  std::vector<Engine::Ref<Engine::Text>> upToNumberList;
  Engine::Ref<Engine::Text> numberItemCollectedText;
  std::vector<Engine::Ref<EventItemProgress>> listProgress;
  Engine::Ref<ButtonPlay> btnPlay;
  Engine::Ref<ShowPopUpChoose> show;
  Engine::Ref<Engine::Text> rankButtonText;
  Engine::Ref<Engine::Object> rankUp, rankDown;
  // Looked up in OnWake, like _mapCam, not assigned through the schema; both may be empty.
  Engine::Ref<UITimeManager> _timeManager;
  Engine::Ref<Engine::MapCamera> _mapCam;
  Engine::Ref<Engine::Popup> EventRankingUI;
  Engine::Ref<Engine::Popup> uiRegister;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void LeaveForMode();
};
