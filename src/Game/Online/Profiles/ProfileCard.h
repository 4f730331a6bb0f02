#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Ext/ExtClientData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// What a player's card shows of a ranking record, whichever ranking it comes from.
struct CardRecord {
  int code = 0;
  std::string name, fbId, level;
  std::optional<std::string> country;
  std::vector<BrimwellTarnel::Network::PlayerAircraft> ownedAircrafts;

  template <class Record>
  static CardRecord Of(const Record& record) {
    return {record.code,
            record.name.value_or(""),
            record.fbId.value_or(""),
            record.level.value_or(""),
            record.country,
            record.ownedAircrafts.value_or(std::vector<BrimwellTarnel::Network::PlayerAircraft>())};
  }
};

/// A player's card from a ranking: name, id, country, level, and per aircraft owned the upgrade values of damage, fuel
/// and wingman. Each kind of ranking has its own card, which says where its records are.
class ProfileCard : public Engine::Component {
 public:
  template <class Self>
  static void DescribeCard(Engine::Schema<Self>& schema);

  void ChangePlane(int index);
  void FillData(int index);

  Engine::Ref<Engine::Image> avatar, itemCountry;
  Engine::Ref<Engine::Text> itemName, txtID, txtLevel, itemdmg, itemfuel, itemdrone;
  /// One marker and one lock cover for each aircraft slot.
  std::vector<Engine::Ref<Engine::Object>> itemplayerCurChoosse, itemlistPlane;

  int damageIndex = 0, fuelIndex = 0, wingmanIndex = 0;
  int damageValue = 0, fuelValue = 0, wingmanValue = 0;
  std::optional<CardRecord> _cachedPlayer;  // the record shown

 protected:
  /// The record that the list which opened the card holds at the index it was given.
  virtual std::optional<CardRecord> Chosen() const = 0;

  void OnEnable() override;

 private:
  void ShowMarker(int index);
  void ShowCovers();
  int Count() const { return static_cast<int>(playerAircraftInfos.size()); }

  std::vector<BrimwellTarnel::Network::PlayerAircraft> playerAircraftInfos;
  int _currentChosen = 0;
};

template <class Self>
void ProfileCard::DescribeCard(Engine::Schema<Self>& schema) {
  schema.Field("avatar", &Self::avatar).Required();
  schema.Field("itemName", &Self::itemName).Required();
  schema.Field("itemCountry", &Self::itemCountry).Required();
  schema.Field("txtID", &Self::txtID).Required();
  schema.Field("txtLevel", &Self::txtLevel).Required();
  schema.Field("itemdmg", &Self::itemdmg).Required();
  schema.Field("itemfuel", &Self::itemfuel).Required();
  schema.Field("itemdrone", &Self::itemdrone).Required();
  schema.Field("itemplayerCurChoosse", &Self::itemplayerCurChoosse);
  schema.Field("itemlistPlane", &Self::itemlistPlane);
  schema.Operation("ChangePlane", &Self::ChangePlane);
}
