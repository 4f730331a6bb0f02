#pragma once

#include <string>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Reports the offerwall missions that the player finishes in this game, when this game was itself installed from
/// another game's offerwall. Reports wait in a queue in the preference store until the backend has them.
class MissionInClientsController : public PersistentSingleton<MissionInClientsController> {
 public:
  static void Describe(Engine::Schema<MissionInClientsController>& schema);

  static constexpr std::string_view key_complete_when_no_internet = "MissionCompleteWhenNoInternet";
  static constexpr std::string_view kCompletedKey = "offerWall_MissionCompleted_{0}";

  static std::string CompletedKey(const std::string& missionCode);

  void CompleteMission(std::string missionCode);
  void PutMissionCompleteSuccess(const std::string& missionCode);

 protected:
  void OnStart() override;
};
