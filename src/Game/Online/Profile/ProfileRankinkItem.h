#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The profile card of a ranking's row: name, id, country, level and, per owned aircraft, the upgrade values of
/// damage, fuel and wingman. It reads the row at `stItem` of the list that the rankings show.
class ProfileRankinkItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ProfileRankinkItem>& schema);

  static constexpr int kLevelsPerAircraft = 36;
  static inline int stItem = 0;

  void ChangePlane(int index);
  void FillData(int index);

  Engine::Ref<Engine::Image> avatar, itemCountry;
  Engine::Ref<Engine::Text> itemName, txtID, txtLevel, itemdmg, itemfuel, itemdrone;
  std::vector<Engine::Ref<Engine::Object>> itemplayerCurChoosse, itemlistPlane;
  int damageIndex = 0, fuelIndex = 0, wingmanIndex = 0;
  int damageValue = 0, fuelValue = 0, wingmanValue = 0;
  std::optional<BrimwellTarnel::Network::RankInfo> _cachedPlayer;
  std::vector<BrimwellTarnel::Network::PlayerAircraft> playerAircraftInfos;
  int _currentChosen = 0;

 protected:
  void OnEnable() override;

 private:
  void ShowMarker(int index);
  Engine::Task avatarTask_;
};
