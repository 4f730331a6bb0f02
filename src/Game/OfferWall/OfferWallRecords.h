#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Schema.h"
#include "Engine/Render/Sprite.h"

// The offerwall backend's replies, whose keys are the field names as spelled, and what the client makes of them.

/// The backend's reply codes. The client acts on Success and OfferWallNotExist; the others are logged.
enum class RequestCode {
  Failed = 0,
  Success = 1,
  DeviceIdEmpty = 101,
  PackageEmpty = 102,
  OfferWallNotExist = 103,
  NoSourceInstall = 104,
  MissionNotComplete = 105,
  MissionCodeEmpty = 106,
};

struct ClientMission {
  static void Describe(Engine::Schema<ClientMission>& schema);

  std::string code;     // "install" for the install mission
  std::string name;     // shown
  std::string command;  // the row's button state while unfinished
  std::string reward;   // such as "150 Star"
  std::string rewardKind;
};

struct ClientGame {
  static void Describe(Engine::Schema<ClientGame>& schema);

  std::string package;  // the store's package id
  std::string name;
  std::string avatarUrl;
};

/// One offer of the wall: a mission in an advertised game.
struct NewClientOfferWall {
  static void Describe(Engine::Schema<NewClientOfferWall>& schema);

  std::string id;
  ClientMission mission;
  ClientGame game;
  bool finished = false;
  bool claimed = false;
  bool invisibled = false;
};

/// A status, a code and a message: what every reply of the backend starts with.
struct OfferWallReply {
  static void Describe(Engine::Schema<OfferWallReply>& schema);

  std::string status;
  int code = 0;
  std::string message;
};

/// The device's record on the backend, as the create request makes it.
struct DataCreateOfferWallSuccess {
  static void Describe(Engine::Schema<DataCreateOfferWallSuccess>& schema);

  std::string id;
  std::string deviceId;
  std::string gamePackage;
  std::string sourceInstalled;
  std::vector<int> itemsFinished;
  std::vector<int> itemsClaimed;
};

/// The device's record with the offers that it is shown.
struct ClientDataOfferWall : DataCreateOfferWallSuccess {
  static void Describe(Engine::Schema<ClientDataOfferWall>& schema);

  std::vector<std::string> gamesInvisibled;
  std::vector<NewClientOfferWall> offerWalls;  // the only part that the client reads
};

/// The reply to the offerwall query and to the create request.
struct RequesterInfo : OfferWallReply {
  static void Describe(Engine::Schema<RequesterInfo>& schema);

  std::optional<ClientDataOfferWall> data;
};

/// The reply to a claim and to an install.
struct ResultWhenPostOrPut : OfferWallReply {};

// Further shapes of the backend's replies, which the client does not read.

struct MissionInfoRequest {
  static void Describe(Engine::Schema<MissionInfoRequest>& schema);

  std::string code;
  std::string name;
  std::string command;
  std::string reward;
  bool finished = false;
  bool claimed = false;
  std::string rewardKind;
};

struct AppInfoRequest {
  static void Describe(Engine::Schema<AppInfoRequest>& schema);

  std::string package;
  std::string name;
  std::string avatarUrl;
  bool invisibled = false;
  std::vector<MissionInfoRequest> missions;
};

struct OfferWallInfo {
  static void Describe(Engine::Schema<OfferWallInfo>& schema);

  std::string id;
  std::string deviceId;
  std::string gamePackage;
  std::string installedFromPackage;
  std::vector<AppInfoRequest> adsGames;
};

struct CreateOfferWallSuccess : OfferWallReply {
  static void Describe(Engine::Schema<CreateOfferWallSuccess>& schema);

  DataCreateOfferWallSuccess data;
};

/// A mission as the screen shows it.
struct MissionInfo {
  std::string name;
  std::string packageName;  // the advertised game's
  std::string reward;
  std::string rewardKind;
  std::string command;
  bool isFinish = false;
  bool isClaimed = false;
  std::string code;
};

/// An advertised game, with its missions in the backend's order.
struct AppInfo {
  Engine::Sprite icon;  // none until it is downloaded
  std::string name;
  std::string packageName;
  bool isInvisible = false;
  std::vector<MissionInfo> missions;  // never empty
};
