#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/PvPRecords.h"

namespace Engine {
class Button;
class Image;
class SceneLoader;
class Skeleton;
class Text;
}  // namespace Engine

/// The result of a PvP match: won, lost or drawn, and the trophies before it with the change counted step by step, the
/// league following the count.
class EndPVP : public Engine::Component {
 public:
  static constexpr char PATTERN[] = "{0} {1} {2}";

  static void Describe(Engine::Schema<EndPVP>& schema);

  /// The last match's result, written when the server finishes it.
  static inline std::optional<BrimwellTarnel::Network::MatchResult> MatchResultIns;

  void OnNext();
  void GoHome();

  Engine::Ref<Engine::Skeleton> win;
  Engine::Ref<Engine::Object> lose;
  Engine::Ref<Engine::Image> imageRank;
  Engine::Ref<Engine::Text> txtRank, txtTrophy;
  Engine::Ref<Engine::SceneLoader> bl;
  Engine::Ref<Engine::Button> btnNext;
  /// The time of one counting step.
  int loopInMiniseconds = 40;

 protected:
  void OnStart() override;

 private:
  void ShowOutcome(int result);
  void CountStep();

  int _oldTrophy = 0;
  int _indexRank = 0;
  int _totalBonus = 0;
  int _totalTrophy = 0;
  int _steps = 0;
  Engine::Task _disposable;
  float _timeSpan = 0;  // seconds
};
