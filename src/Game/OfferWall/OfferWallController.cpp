#include "Game/OfferWall/OfferWallController.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/RectTransform.h"
#include "Game/OfferWall/MissionHandler.h"
#include "Game/OfferWall/RestAPIClient.h"
#include "Game/OfferWall/UIHandler.h"

REGISTER_COMPONENT(OfferWallController);

void OfferWallController::Describe(Engine::Schema<OfferWallController>& schema) {
  schema.Field("canvas", &OfferWallController::canvas).Required();
  schema.Field("panelVertical", &OfferWallController::panelVertical).Required();
  schema.Field("panelHorizontal", &OfferWallController::panelHorizontal);
  schema.Field("eventSystem", &OfferWallController::eventSystem);
  schema.Operation("ShowOfferWall", &OfferWallController::ShowOfferWall);
}

void OfferWallController::OnStart() {
  // The picture is always upright, which is the vertical list's.
  panel = panelVertical;
  isHasOfferWall = false;
  RestAPIClient::WhenHasOfferWall.Subscribe(this, [this](bool available) { isHasOfferWall = available; });
  RestAPIClient::OnRewardClaimed.Subscribe(this, &OfferWallController::PayAcceptedClaim);
  RestAPIClient::Instance()->FirstRequestToServer();
}

void OfferWallController::ShowOfferWall() {
  if (Engine::Scenes::Find<UIHandler>(Engine::Search::IncludeInactive)) return;
  const auto screen = Engine::Instantiate(canvas, {.active = true});
  if (eventSystem && !Engine::Scenes::FindObject(eventSystem->Name()))
    Engine::Instantiate(eventSystem, {.active = true});
  const auto shown = Engine::Instantiate(panel, {.parent = screen, .active = true});
  auto& rect = Engine::RectTransform::Of(*shown);
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  shown->SetLocalScale(1);
}

// Here rather than on the row, so that a claim is paid once even when the screen was closed before the reply came.
void OfferWallController::PayAcceptedClaim(const std::string& package, const std::string& code) {
  if (const std::string reward = RestAPIClient::Instance()->TakeClaimedReward(package, code); !reward.empty())
    MissionHandler::OnRewardClaimed.Raise(reward);
}
