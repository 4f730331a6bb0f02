#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The card of a player from the PvP leaderboard: name, id, country, level, and per aircraft owned the upgrade values
/// of damage, fuel and wingman.
class ProfilePVPRankingItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ProfilePVPRankingItem>& schema);

  /// The place in the leaderboard's list to show.
  static inline int stItem = 0;

  void ChangePlane(int index);
  void FillData(int index);

  Engine::Ref<Engine::Image> avatar, itemCountry;
  Engine::Ref<Engine::Text> itemName, txtID, txtLevel, itemdmg, itemfuel, itemdrone;
  /// One marker and one lock cover for each aircraft slot.
  std::vector<Engine::Ref<Engine::Object>> itemplayerCurChoosse, itemlistPlane;

  int damageIndex = 0, fuelIndex = 0, wingmanIndex = 0;
  int damageValue = 0, fuelValue = 0, wingmanValue = 0;

 protected:
  void OnEnable() override;

 private:
  void ShowMarker(int index);
  void ShowCovers();
  int Count() const;

  std::optional<BrimwellTarnel::Network::PvPRankInfo> _cachedPlayer;
  std::vector<BrimwellTarnel::Network::PlayerAircraft> playerAircraftInfos;
  int _currentChosen = 0;
};
