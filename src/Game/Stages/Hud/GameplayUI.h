#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vuzad::Data {
enum class SkillPosition;
}

/// The HUD of a battle. It also keeps the time of a picked-up weapon and of the air strike's cool-down.
class GameplayUI : public Corvane::CrvSingleton<GameplayUI> {
 public:
  /// The tag of the cool-down's repeating call.
  static constexpr std::string_view CountDownTime = "CountDownTimeSkill";
  static inline const Engine::Vec2 leftGroupSkillPosition{-280, -250};
  static inline const Engine::Vec2 rightGroupSkillPosition{280, -250};

  static void Describe(Engine::Schema<GameplayUI>& schema);

  /// Follows the plane that is in play now.
  void UpdateCallback();
  void UpdateStar();
  void UseSkill();
  /// One second of the cool-down.
  void CountDownTimeSkill();
  void UseBosster();
  /// Hides the start banner.
  void TimeOut();
  void ChangePositionButtonSkill(Vuzad::Data::SkillPosition pos);

  Engine::Ref<Engine::Text> starText, textLevel;
  Engine::Ref<Engine::Image> BarHp;
  /// Marks for what is still to be achieved: the level, its health goal and its kill goal.
  std::vector<Engine::Ref<Engine::Image>> RateStar;

  Engine::Ref<Engine::Text> itemTime;
  Engine::Ref<Engine::Image> itemIcon;
  /// By the plane's bullet level.
  std::vector<Engine::Sprite> listIcon;
  float itemCountDownTime = 0;

  Engine::Ref<Engine::Button> skillButton;
  Engine::Ref<Engine::RectTransform> skillButtonRectTransform;
  Engine::Ref<Engine::Image> timeCountDownItemIcon;
  float timeCoolDownSkillMax = 0;
  float timeCoolDownSkillCur = 0;

  Engine::Ref<Engine::Object> StartLevel;
  /// What the start banner shows in a level, and in the demo. Either may be missing.
  std::vector<Engine::Ref<Engine::Object>> ShowStartLevel;
  std::array<std::string, 2> introdemo;
  Engine::Ref<Engine::Text> introdemo1, introdemo2;

  Engine::Ref<Engine::Object> specialItemUI;
  Engine::Ref<Engine::Text> specialItemCount;
  Engine::Ref<Engine::Button> Bosster;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void ShowBanner(size_t which, float seconds);
  void BeginDemo();
  void ShowMission();
  void ShowHealth();
  void ShowWeapon();
  void CountDownWeapon();
  void CountSpecialItems(int count);

  int _counterSpecialItem = 0;
};
