/*
 * Fills a card from one ranking record, whose source the derived class decides through Chosen.
 * Showing the card puts the lock covers back, takes a fresh copy of the record and displays it,
 * starting at aircraft 0. FillData turns an aircraft's levels into table rows and shows their
 * values, and ChangePlane reruns it for another unlocked aircraft. Both read playerAircraftInfos,
 * which OnEnable fills.
 */
#include "Game/Online/Profiles/ProfileCard.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/PVPSingleton.h"

namespace {

constexpr int kLevelsPerAircraft = 36;
constexpr const char* kTitles[] = {"upgrade_title_DMG", "upgrade_title_FUEL", "upgrade_title_DRONE"};

std::string Titled(const char* term, const auto& value) {
  return Engine::Format("{0}: {1}", Engine::Localization::Get(term), value);
}

}  // namespace

void ProfileCard::OnEnable() {
  // ShowCovers only takes covers off, so those removed for the previous record must return first.
  for (const auto& cover : itemlistPlane) cover->SetActive(true);
  _cachedPlayer = Chosen();
  if (!_cachedPlayer) return;
  const CardRecord& record = *_cachedPlayer;
  playerAircraftInfos = record.ownedAircrafts;
  _currentChosen = 0;

  itemName->SetText(record.name);
  txtID->SetText(Engine::Format("ID: {0}", record.code));
  if (const auto flag = FlagOf(record.country)) itemCountry->SetSprite(flag);
  Avatar::ShowPanel(*avatar, record.fbId);
  txtLevel->SetText(Titled("name_level", record.level));

  // _currentChosen is 0 here, so this holds just for a record without aircraft: the values read 0
  // and the covers stay on.
  if (_currentChosen >= Count()) {
    for (const auto& [text, term] : {std::pair{itemdmg, kTitles[0]}, {itemfuel, kTitles[1]}, {itemdrone, kTitles[2]}}) {
      text->SetText(Titled(term, 0));
    }
    return;
  }
  FillData(_currentChosen);
  ShowCovers();
}

void ProfileCard::ShowMarker(int index) { Helper::ShowOnly(itemplayerCurChoosse, index); }

void ProfileCard::ShowCovers() {
  int slots = Count();
  // With 12 aircraft and 10 covers the loop stops at 10; with 8 aircraft the last two covers stay
  // on.
  if (slots != std::ssize(itemlistPlane)) {
    Vorn::Logger::LogWarning("Item holder's size is not the same the list");
    slots = std::min(slots, static_cast<int>(itemlistPlane.size()));
  }
  // The first cover comes off without a look at the record's unlock flag.
  if (!itemlistPlane.empty()) itemlistPlane[0]->SetActive(false);
  for (int i = 1; i < slots; ++i) {
    if (playerAircraftInfos[i].isUnlockAircraft) itemlistPlane[i]->SetActive(false);
  }
}

void ProfileCard::FillData(int index) {
  using Vuzad::Data::UpgradeKind;
  using Vuzad::Data::UpgradePlayer;
  ShowMarker(index);
  if (Count() == 0) return;
  index = std::clamp(index, 0, Count() - 1);
  const auto& aircraft = playerAircraftInfos[index];
  // A peer's levels are clamped to the table, so that a bad record cannot reach past it.
  const auto row = [index](int level) {
    // Each aircraft has a block of 36 rows. Aircraft 2 at level 5 gives 2 * 36 + 5 = 77; a level
    // of 40 becomes 35 and gives 107, where unclamped it would give 112, a row of aircraft 3.
    return index * kLevelsPerAircraft + std::clamp(level, 0, kLevelsPerAircraft - 1);
  };
  damageIndex = row(aircraft.damageLv);
  fuelIndex = row(aircraft.fuelLv);
  wingmanIndex = row(aircraft.wingmanLv);
  damageValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::BulletDamage, damageIndex);
  fuelValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Fuel, fuelIndex);
  wingmanValue = UpgradePlayer::GetValueUpgrade(UpgradeKind::Wingman, wingmanIndex);
  itemdmg->SetText(Titled(kTitles[0], damageValue));
  itemfuel->SetText(Titled(kTitles[1], fuelValue));
  itemdrone->SetText(Titled(kTitles[2], wingmanValue));
}

void ProfileCard::ChangePlane(int index) {
  SoundBase::Play(&SoundBase::Click);
  if (index == _currentChosen || index < 0 || index >= Count() || !playerAircraftInfos[index].isUnlockAircraft) return;
  _currentChosen = index;
  FillData(index);
}
