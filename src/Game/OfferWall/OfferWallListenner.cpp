#include "Game/OfferWall/OfferWallListenner.h"

#include <charconv>

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/OfferWall/MissionHandler.h"
#include "Game/OfferWall/OfferWallController.h"
#include "Game/OfferWall/RestAPIClient.h"

REGISTER_COMPONENT(OfferWallListenner);

void OfferWallListenner::Describe(Engine::Schema<OfferWallListenner>& schema) {
  schema.Field("btnOfferWall", &OfferWallListenner::btnOfferWall).Required();
  schema.Operation("OpenOfferWall", &OfferWallListenner::OpenOfferWall);
}

void OfferWallListenner::OnStart() {
  MissionHandler::OnRewardClaimed.Subscribe(this, &OfferWallListenner::OnRewardClaim);
  RestAPIClient::WhenHasOfferWall.Subscribe(this, &OfferWallListenner::WhenSomethingChangeInOfferWall);
  WhenSomethingChangeInOfferWall(OfferWallController::Instance()->isHasOfferWall);
}

void OfferWallListenner::WhenSomethingChangeInOfferWall(bool available) { btnOfferWall->SetActive(available); }

void OfferWallListenner::OpenOfferWall() { OfferWallController::Instance()->ShowOfferWall(); }

void OfferWallListenner::OnRewardClaim(const std::string& reward) {
  const size_t blank = reward.rfind(' ');
  if (blank == std::string::npos) return;
  int amount = 0;
  const char* end = reward.data() + blank;
  if (const auto [stop, error] = std::from_chars(reward.data(), end, amount); error != std::errc() || stop != end)
    return;
  const std::string kind = reward.substr(blank + 1);
  const auto wallet = Vuzad::Data::GameUnit::Instance();
  if (kind == "Star") wallet->AddStar(amount);
  if (kind == "Gem") wallet->AddGem(amount);
}
