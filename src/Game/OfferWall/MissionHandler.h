#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/OfferWall/ButtonState.h"
#include "Game/OfferWall/OfferWallRecords.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

/// One mission row of the offerwall, whose button leads through the mission: install the game from the store, open
/// it, check the progress, claim the reward.
class MissionHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MissionHandler>& schema);

  /// A claimed mission's reward text, such as "150 Star", once for each claim that the backend accepted.
  static inline Engine::Event<std::string> OnRewardClaimed;
  /// The package of a game whose store page or app was opened.
  static inline Engine::Event<std::string> OnCheckingMission;

  static constexpr std::string_view urlPre = "market://details?id=";
  static constexpr std::string_view urlSource = "&referrer=utm_source%3D";

  /// The store page of a game, telling the store that this game sent the player.
  static std::string StoreLink(const std::string& package);

  void UpdateInfoOfMission(const MissionInfo& info);
  void SwitchButtonState(ButtonState state);
  void ClickButton();

  Engine::Ref<Engine::Text> nameOfMission;
  Engine::Ref<Engine::Text> reward;
  Engine::Ref<Engine::Button> buttonEarn;
  Engine::Ref<Engine::Text> textInButton;
  Engine::Sprite spriteClaimedButton;
  std::vector<Engine::Sprite> spriteUnFinishButton;  // normal, pressed
  std::vector<Engine::Sprite> spriteUnClaimButton;   // normal, pressed
  std::string urlOnGooglePlay;
  MissionInfo missionInfo;
  ButtonState stateOfButton = ButtonState::Install;

 protected:
  void OnStart() override;

 private:
  void OnGameChecked(const std::string& package);
  void OnClaimAccepted(const std::string& package, const std::string& code);
  void OpenGame();
  void ShowButton(const std::vector<Engine::Sprite>& looks);
};
