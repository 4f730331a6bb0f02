#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"

namespace Engine {
class BoxCollider;
class CircleCollider;
class SpriteRenderer;
}  // namespace Engine

/// Sets the plane up for its battle, with music and a wingman, and applies what it collects.
class PlayerState : public Corvane::QuickAccess::APlayerState {
 public:
  static void Describe(Engine::Schema<PlayerState>& schema);

  void PickUpItem(Engine::Ref<Corvane::CrvItem> item) override;
  void PlayFX() override;
  void DestroyCallback() override;
  void SubscribeCallback() override;
  void DestroyWingman() override;
  /// This plane has no shield.
  void SetShieldActive(float /*activeTime*/) override {}

  /// Makes the wingman if the player owns it, or if forced.
  void CheckAvailableWingman(bool force);

  /// The demo's intro, which is shown in the plane's place.
  Engine::Ref<Engine::Object> Anim;
  Engine::Ref<Engine::SpriteRenderer> sprite;
  Engine::Ref<Engine::BoxCollider> box;
  /// The circle that draws pick-ups in, and its radius in battle and after a victory.
  Engine::Ref<Engine::CircleCollider> boxImbibe;
  float ratiusbase = 2;
  float ratiusPowerUp = 15;
  /// The flash of a pick-up.
  Engine::Ref<Engine::Object> fxItem;
  /// Gold counts double.
  bool x2_Star = false;
  Engine::Template wingman;
  /// How far below the plane the wingman appears.
  float deltaShowOff = 2;

 protected:
  void OnStart() override;

 private:
  void PlayBattleMusic();
  void OnGameStateChange(Corvane::GameStateType state);
  void ShowIntro(bool shown);
  Engine::Routine Intro();
  Engine::Routine Flash();
  Engine::Routine GatherEverything();

  /// The music track.
  int randomnumber = 0;
  Engine::Ref<Engine::Object> _wingmanRef;
  Engine::Vec2 _initializePosition{0};
};
