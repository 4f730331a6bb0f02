#include "Game/OfferWall/MissionHandler.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/OfferWall/CheckInstallingGameController.h"
#include "Game/OfferWall/RestAPIClient.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Links.h"
#include "Platform/Net/Url.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(MissionHandler);

namespace {

constexpr std::array<std::string_view, 5> kStateNames = {"Install", "Go", "Check", "Claim", "Done"};
constexpr std::array<std::string_view, 5> kButtonTexts = {"INSTALL", "GO", "CHECK", "CLAIM", "DONE"};

}  // namespace

std::optional<ButtonState> ButtonStateNamed(std::string_view name) {
  const auto found = std::ranges::find(kStateNames, name);
  if (found == kStateNames.end()) return std::nullopt;
  return static_cast<ButtonState>(found - kStateNames.begin());
}

void MissionHandler::Describe(Engine::Schema<MissionHandler>& schema) {
  schema.Field("nameOfMission", &MissionHandler::nameOfMission).Required();
  schema.Field("reward", &MissionHandler::reward).Required();
  schema.Field("buttonEarn", &MissionHandler::buttonEarn).Required();
  schema.Field("textInButton", &MissionHandler::textInButton).Required();
  schema.Field("spriteClaimedButton", &MissionHandler::spriteClaimedButton);
  schema.Field("spriteUnFinishButton", &MissionHandler::spriteUnFinishButton);
  schema.Field("spriteUnClaimButton", &MissionHandler::spriteUnClaimButton);
  schema.Operation("ClickButton", &MissionHandler::ClickButton);
}

std::string MissionHandler::StoreLink(const std::string& package) {
  return std::string(urlPre) + Platform::PercentEncode(package) + std::string(urlSource) +
         Platform::PercentEncode(Platform::Device::PackageId());
}

void MissionHandler::OnStart() {
  OnCheckingMission.Subscribe(this, &MissionHandler::OnGameChecked);
  RestAPIClient::OnRewardClaimed.Subscribe(this, &MissionHandler::OnClaimAccepted);
}

void MissionHandler::UpdateInfoOfMission(const MissionInfo& info) {
  missionInfo = info;
  buttonEarn->SetInteractable(true);
  nameOfMission->SetText(info.name);
  reward->SetText(Engine::Format("Earn {0}", info.reward));
  urlOnGooglePlay = StoreLink(info.packageName);
  if (info.isFinish) return SwitchButtonState(info.isClaimed ? ButtonState::Done : ButtonState::Claim);
  // A command that names no state leaves the row waiting for the backend.
  SwitchButtonState(ButtonStateNamed(info.command).value_or(ButtonState::Check));
}

void MissionHandler::SwitchButtonState(ButtonState state) {
  stateOfButton = state;
  const bool installed =
      state == ButtonState::Install && CheckInstallingGameController::IsAppInstalled(missionInfo.packageName);
  textInButton->SetText(installed ? "OPEN" : std::string(kButtonTexts.at(static_cast<size_t>(state))));
  switch (state) {
    case ButtonState::Install:
    case ButtonState::Go:
      return ShowButton(spriteUnFinishButton);
    case ButtonState::Check:
    case ButtonState::Claim:
      return ShowButton(spriteUnClaimButton);
    case ButtonState::Done:
      ShowButton({spriteClaimedButton});
      buttonEarn->SetInteractable(false);
      return;
  }
}

/// Our buttons show a press by scale and tint, so the second sprite of a pair is not needed.
void MissionHandler::ShowButton(const std::vector<Engine::Sprite>& looks) {
  if (looks.empty() || !looks.front()) return;
  if (const auto image = buttonEarn->Owner().Get<Engine::Image>()) image->SetSprite(looks.front());
}

void MissionHandler::ClickButton() {
  const std::string& package = missionInfo.packageName;
  switch (stateOfButton) {
    case ButtonState::Install:
      OnCheckingMission.Raise(package);
      Platform::Links::Open(urlOnGooglePlay);
      Platform::Preferences::SetInt(RestAPIClient::InstallByThisKey(package), 1);
      return;
    case ButtonState::Go:
      OnCheckingMission.Raise(package);
      return OpenGame();
    case ButtonState::Check:
      return RestAPIClient::Instance()->GetOfferWallInfo(false);
    case ButtonState::Claim:
    case ButtonState::Done:
      return RestAPIClient::Instance()->PutMisisonClaimed(missionInfo.code, package);
  }
}

void MissionHandler::OpenGame() {
  if (!CheckInstallingGameController::LaunchApp(missionInfo.packageName)) Platform::Links::Open(urlOnGooglePlay);
}

void MissionHandler::OnGameChecked(const std::string& package) {
  if (package == missionInfo.packageName) SwitchButtonState(ButtonState::Check);
}

void MissionHandler::OnClaimAccepted(const std::string& package, const std::string& code) {
  if (package == missionInfo.packageName && code == missionInfo.code) SwitchButtonState(ButtonState::Done);
}
