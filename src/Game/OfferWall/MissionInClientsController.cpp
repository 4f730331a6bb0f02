#include "Game/OfferWall/MissionInClientsController.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Describe.h"
#include "Game/OfferWall/RestAPIClient.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(MissionInClientsController);

namespace {

namespace Preferences = Platform::Preferences;

constexpr std::string_view kQueueKey = MissionInClientsController::key_complete_when_no_internet;

/// The queue's items, oldest first. It is stored as the codes joined by ",".
std::vector<std::string> QueuedCodes() {
  const std::string queue = Preferences::GetString(kQueueKey);
  if (queue.empty()) return {};
  std::vector<std::string> codes;
  for (const std::string_view code : Engine::Split(queue, ',')) codes.emplace_back(code);
  return codes;
}

void StoreQueue(const std::vector<std::string>& codes) {
  std::string text;
  for (size_t i = 0; i < codes.size(); ++i) text += (i == 0 ? "" : ",") + codes[i];
  if (text.empty()) return Preferences::DeleteKey(kQueueKey);
  Preferences::SetString(kQueueKey, text);
}

/// This installation came from another game's offerwall.
bool CameFromOfferWall() {
  const std::string source = Preferences::GetString(RestAPIClient::keySourcePackage);
  return !source.empty() && source != "google-play";
}

}  // namespace

void MissionInClientsController::Describe(Engine::Schema<MissionInClientsController>& schema) {
  schema.Operation("CompleteMission", &MissionInClientsController::CompleteMission);
}

std::string MissionInClientsController::CompletedKey(const std::string& missionCode) {
  return Engine::Format(kCompletedKey, missionCode);
}

void MissionInClientsController::OnStart() {
  const std::string queue = Preferences::GetString(kQueueKey);
  if (Preferences::HasKey(kQueueKey) && !queue.empty() && queue != " ")
    for (std::string& code : QueuedCodes()) CompleteMission(std::move(code));
  RestAPIClient::OnMissionCompletePutSuccess.Subscribe(this, &MissionInClientsController::PutMissionCompleteSuccess);
}

void MissionInClientsController::CompleteMission(std::string missionCode) {
  if (!CameFromOfferWall() || Preferences::HasKey(CompletedKey(missionCode))) return;
  std::vector<std::string> codes = Preferences::HasKey(kQueueKey) ? QueuedCodes() : std::vector<std::string>{};
  if (std::ranges::find(codes, missionCode) == codes.end()) {
    codes.push_back(missionCode);
    StoreQueue(codes);
  }
  RestAPIClient::Instance()->PutMissionComplete(std::move(missionCode));
}

void MissionInClientsController::PutMissionCompleteSuccess(const std::string& missionCode) {
  std::vector<std::string> codes = QueuedCodes();
  if (const auto found = std::ranges::find(codes, missionCode); found != codes.end()) {
    codes.erase(found);
    StoreQueue(codes);
  }
  Preferences::SetInt(CompletedKey(missionCode), 1);
}
