#pragma once

#include "Engine/Core/Event.h"
#include "Game/Ext/Messages/PvPRecords.h"

/// The search for an opponent.
class UIMatchingPVP {
 public:
  static inline Engine::Event<std::optional<PlayerPvPInfo>> OnUpdateMatchingUI;
  /// Raised with the strong index, the weak index, the offset, the base offset and the waves.
  static inline Engine::Event<int, int, int, int, std::vector<int>> OnGenerateMap;
};
