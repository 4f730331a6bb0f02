#pragma once

#include "Game/Foundation/Singletons/CrvSingleton.h"

/// The two backgrounds of a stage, which the transition waves swap.
class Bg : public Corvane::CrvSingleton<Bg> {
 public:
  static void Describe(Engine::Schema<Bg>& schema);

  /// From the first to the second, if there are two.
  void ChangeBackGround();

  Engine::Ref<Engine::Object> BG1;
  Engine::Ref<Engine::Object> BG2;
};
