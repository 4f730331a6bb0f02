#pragma once

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Popup;
class RecycledList;
}  // namespace Engine

/// Another layout of the rankings, with the endless, the local and the event lists side by side. Content may bind its
/// operations to buttons; nothing else calls them.
class ShowRankingEndLess : public Corvane::CrvSingleton<ShowRankingEndLess> {
 public:
  /// One of the three lists, with what it shows while it waits.
  struct RankingList {
    static void Describe(Engine::Schema<RankingList>& schema);

    Engine::Ref<Engine::RecycledList> scrollView;
    Engine::Ref<Engine::Object> content, loading;
  };

  static void Describe(Engine::Schema<ShowRankingEndLess>& schema);

  void ShowProfile(int index);
  void ShowContentLeaderboard(int count);
  void PlaySoundClick();

  RankingList endless, local, event;
  Engine::Ref<Engine::Popup> profilePopup;
  float waitSeconds = 0.1f;

 private:
  Engine::Routine ShowContent(int count);
};
