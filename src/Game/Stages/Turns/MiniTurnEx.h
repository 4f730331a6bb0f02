#pragma once

#include "Game/Corvane/Core/MiniTurn.h"

/// How fast and how tough a group's enemies are.
struct ParamTurnEx1 {
  static void Describe(Engine::Schema<ParamTurnEx1>& schema);

  float speedTurn = 4;
  /// Outside the campaign, where no multiplier applies.
  int hpTurn = 4;
};

using ParamTurnEx2 = ParamTurnEx1;

/// A number of enemies of one kind.
struct MiniTurnEx1 : Corvane::MiniTurn {
  static void Describe(Engine::Schema<MiniTurnEx1>& schema);

  int number = 0;
  ParamTurnEx1 ParamEx1;
};

using MiniTurnExBomb = MiniTurnEx1;

/// One enemy of a kind at each offset from the turn.
struct MiniTurnEx2 : Corvane::MiniTurn {
  static void Describe(Engine::Schema<MiniTurnEx2>& schema);

  std::vector<Engine::Vec2> startPosition;
  ParamTurnEx2 ParamEx2;
};
