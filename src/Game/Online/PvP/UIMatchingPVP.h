#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/PvPRecords.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

/// The search for an opponent: it counts the search down, lets the player cancel or try again, and loads the match once
/// the server has sent the waves.
class UIMatchingPVP : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIMatchingPVP>& schema);

  static inline Engine::Event<std::optional<PlayerPvPInfo>> OnUpdateMatchingUI;
  /// Raised with the strong index, the weak index, the offset, the base offset and the waves.
  static inline Engine::Event<int, int, int, int, std::vector<int>> OnGenerateMap;
  /// The opponent of the coming match.
  static inline std::optional<PlayerPvPInfo> OpponentInfo;

  void Cancel();
  void OnUpdateOpponent(const std::optional<PlayerPvPInfo>& opponent);
  void OnGenerateMapInfo(int strongIndex, int weakIndex, int offest, int baseOffset, const std::vector<int>& waves);

  Engine::Ref<Engine::Text> textFinding, textTimer;
  Engine::Ref<Engine::Button> btnCancel;
  Engine::Ref<Engine::Text> textCancel;
  /// Turns while a search runs, and stops with it.
  Engine::Ref<Engine::Object> spinner;
  /// Seconds of one search. The timer shows one less at first, and the search ends when it reaches 0.
  int _limitTimer = 60;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSearch();
  void Find() const;
  Engine::Routine CountDown();

  bool _timedOut = false;
  bool _matching = false;
  int _timer = 0;
  std::vector<int> _squad;
};
