#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

/// The menu's profile panel: the chosen aircraft's upgrade values, the highest level of each difficulty, the avatar and
/// the social login, whose first success pays 1000 gold once and ties the account to the social network.
class PlayerInfo : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerInfo>& schema);

  static constexpr std::string_view CheckLoginfb = "CheckLoginfb";
  static constexpr int kFirstLoginGold = 1000;

  void ChangePlane(int index);
  void ButtonLoginFb();

  Engine::Ref<Engine::Image> avartarInProfile;
  Engine::Ref<Engine::Image> flag;
  Engine::Ref<Engine::Button> btnLoginfb;
  Engine::Ref<Engine::Text> dmg, fuel, drone;
  std::vector<Engine::Ref<Engine::Object>> playerCurChoosse;  // the marker of the aircraft shown
  std::vector<Engine::Ref<Engine::Object>> listPlane;         // the lock covers
  Engine::Ref<Engine::Text> txtLevel;
  std::string fbID;
  int _currentChosen = 0;
  bool isLoaded = false;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  void ShowPlane(int index);
  void ShowOwnAvatar();
  void OnLoginSucceeded();
  Engine::Routine ReloadLeaderboardSoon();

  Engine::Task avatarTask_;
};
