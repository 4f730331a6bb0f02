#include "Game/OfferWall/OfferWallRecords.h"

#include "Engine/Scene/Describe.h"

void ClientMission::Describe(Engine::Schema<ClientMission>& schema) {
  schema.Field("code", &ClientMission::code);
  schema.Field("name", &ClientMission::name);
  schema.Field("command", &ClientMission::command);
  schema.Field("reward", &ClientMission::reward);
  schema.Field("rewardKind", &ClientMission::rewardKind);
}

void ClientGame::Describe(Engine::Schema<ClientGame>& schema) {
  schema.Field("package", &ClientGame::package);
  schema.Field("name", &ClientGame::name);
  schema.Field("avatarUrl", &ClientGame::avatarUrl);
}

void NewClientOfferWall::Describe(Engine::Schema<NewClientOfferWall>& schema) {
  schema.Field("id", &NewClientOfferWall::id);
  schema.Field("mission", &NewClientOfferWall::mission);
  schema.Field("game", &NewClientOfferWall::game);
  schema.Field("finished", &NewClientOfferWall::finished);
  schema.Field("claimed", &NewClientOfferWall::claimed);
  schema.Field("invisibled", &NewClientOfferWall::invisibled);
}

void MissionInfoRequest::Describe(Engine::Schema<MissionInfoRequest>& schema) {
  schema.Field("code", &MissionInfoRequest::code);
  schema.Field("name", &MissionInfoRequest::name);
  schema.Field("command", &MissionInfoRequest::command);
  schema.Field("reward", &MissionInfoRequest::reward);
  schema.Field("finished", &MissionInfoRequest::finished);
  schema.Field("claimed", &MissionInfoRequest::claimed);
  schema.Field("rewardKind", &MissionInfoRequest::rewardKind);
}

void AppInfoRequest::Describe(Engine::Schema<AppInfoRequest>& schema) {
  schema.Field("package", &AppInfoRequest::package);
  schema.Field("name", &AppInfoRequest::name);
  schema.Field("avatarUrl", &AppInfoRequest::avatarUrl);
  schema.Field("invisibled", &AppInfoRequest::invisibled);
  schema.Field("missions", &AppInfoRequest::missions);
}

void OfferWallInfo::Describe(Engine::Schema<OfferWallInfo>& schema) {
  schema.Field("id", &OfferWallInfo::id);
  schema.Field("deviceId", &OfferWallInfo::deviceId);
  schema.Field("gamePackage", &OfferWallInfo::gamePackage);
  schema.Field("installedFromPackage", &OfferWallInfo::installedFromPackage);
  schema.Field("adsGames", &OfferWallInfo::adsGames);
}

void DataCreateOfferWallSuccess::Describe(Engine::Schema<DataCreateOfferWallSuccess>& schema) {
  schema.Field("id", &DataCreateOfferWallSuccess::id);
  schema.Field("deviceId", &DataCreateOfferWallSuccess::deviceId);
  schema.Field("gamePackage", &DataCreateOfferWallSuccess::gamePackage);
  schema.Field("sourceInstalled", &DataCreateOfferWallSuccess::sourceInstalled);
  schema.Field("itemsFinished", &DataCreateOfferWallSuccess::itemsFinished);
  schema.Field("itemsClaimed", &DataCreateOfferWallSuccess::itemsClaimed);
}

void OfferWallReply::Describe(Engine::Schema<OfferWallReply>& schema) {
  schema.Field("status", &OfferWallReply::status);
  schema.Field("code", &OfferWallReply::code);
  schema.Field("message", &OfferWallReply::message);
}

void ClientDataOfferWall::Describe(Engine::Schema<ClientDataOfferWall>& schema) {
  schema.Extends<DataCreateOfferWallSuccess>();
  schema.Field("gamesInvisibled", &ClientDataOfferWall::gamesInvisibled);
  schema.Field("offerWalls", &ClientDataOfferWall::offerWalls);
}

void RequesterInfo::Describe(Engine::Schema<RequesterInfo>& schema) {
  schema.Extends<OfferWallReply>();
  schema.Field("data", &RequesterInfo::data);
}

void CreateOfferWallSuccess::Describe(Engine::Schema<CreateOfferWallSuccess>& schema) {
  schema.Extends<OfferWallReply>();
  schema.Field("data", &CreateOfferWallSuccess::data);
}
