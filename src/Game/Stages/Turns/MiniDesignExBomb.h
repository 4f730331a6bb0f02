#pragma once

#include "Game/Stages/Turns/MiniDesignEx1.h"

class WarningBomb;

/// A bombardment: a stream in which a marker first follows the player, and the enemy then drops where it has got to.
class MiniDesignExBomb : public MiniDesignEx1 {
 public:
  static void Describe(Engine::Schema<MiniDesignExBomb>& schema);

  /// Seconds from a marker to its enemy.
  float timeDelay = 5;
  Engine::Template Warning;
  Engine::Vec2 posWarning{0, 7.13f};
  /// The marker of the enemy spawned last.
  Engine::Ref<WarningBomb> warningBomb;

 protected:
  void Tick() override;
};
