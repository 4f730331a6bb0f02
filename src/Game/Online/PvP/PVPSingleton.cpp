/*
 * Turns trophies into leagues and looks up the names and art that go with them. A trophy count
 * becomes a league index through PvPRankBaseSheet, and that one index then selects the name and
 * the badge. Indexes run through the tiers of each league in turn, three to a league, up to
 * Marshal at 15. Art comes from two components, PVPAssets by position and IDCountryData by name.
 * Lookups that find nothing give an empty sprite or an empty optional, which callers can test.
 */
#include "Game/Online/PvP/PVPSingleton.h"

#include <algorithm>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Localization.h"
#include "Game/Foundation/Tables/OnlineSheets.h"

namespace {

constexpr const char* kTierNumerals[] = {"I", "II", "III"};
constexpr const char* kUnknownFlag = "unknown";

// An index outside the list, negative ones included, gives an empty sprite instead of reading past
// the end.
Engine::Sprite At(const std::vector<Engine::Sprite>& sprites, int index) {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Engine::Sprite();
}

/// The last part of an art path: "flags/vn" is "vn".
std::string BaseName(const std::string& name) { return name.substr(name.find_last_of('/') + 1); }

}  // namespace

REGISTER_COMPONENT(PVPAssets);
REGISTER_COMPONENT(IDCountryData);
REGISTER_COMPONENT(PVPSingleton);

void PVPAssets::Describe(Engine::Schema<PVPAssets>& schema) {
  schema.Field("listSpriteRank", &PVPAssets::listSpriteRank);
  schema.Field("listArtAircraft", &PVPAssets::listArtAircraft);
  schema.Field("listArtChest", &PVPAssets::listArtChest);
  schema.Field("listArtChestOpened", &PVPAssets::listArtChestOpened);
}

void IDCountryData::Describe(Engine::Schema<IDCountryData>& schema) {
  schema.Field("ListSprites", &IDCountryData::ListSprites);
}

const std::map<std::string, Engine::Sprite>& IDCountryData::Sprites() {
  // The map is created even when the list is empty, so building and logging happen once, and
  // sprites added to ListSprites later are not picked up.
  if (!_sprites) {
    _sprites.emplace();
    if (ListSprites.empty()) {
      Engine::Log::Info("ListSprites is null");
    } else {
      Engine::Log::Info("Init dictionary");
      // If two sprites share a base name, emplace keeps the first.
      for (const auto& sprite : ListSprites) _sprites->emplace(BaseName(sprite.Name()), sprite);
    }
  }
  return *_sprites;
}

void PVPSingleton::Describe(Engine::Schema<PVPSingleton>& schema) {
  schema.Field("_assets", &PVPSingleton::_assets).Required();
  schema.Field("_iDCountryData", &PVPSingleton::_iDCountryData).Required();
}

int PVPSingleton::GetIndexRank(int trophy) {
  if (trophy <= 0) return 0;
  for (int id = 0; id < PvPRankBaseSheet::Count(); ++id) {
    const auto& row = PvPRankBaseSheet::Get(id);
    // Both bounds are inclusive, and the first matching row wins if ranges overlap.
    if (row.minTrophy <= trophy && trophy <= row.maxTrophy) return id;
  }
  // A count that no row covers falls back to the lowest index.
  return 0;
}

std::optional<std::string> PVPSingleton::GetRankNameByRankIndex(int index) {
  std::string name;
  // Marshal has no tiers, so every index from 15 up shares one name without a numeral.
  if (index >= kFirstMarshalIndex) {
    name = Engine::Localization::Get("rank_Marshal");
    if (!Engine::Localization::Has("rank_Marshal")) name.clear();
  } else {
    const std::string term =
        "rank_" + std::string(Engine::EnumName(static_cast<LeagueRank>(std::max(index, 0) / kTiers)));
    if (Engine::Localization::Has(term)) {
      // The localized text takes the tier numeral as its argument. Index 7 gives 7 / 3 = 2, Gold,
      // and 7 % 3 = 1, "II". A negative index is treated as 0.
      name = Engine::Format(Engine::Localization::Get(term), kTierNumerals[std::max(index, 0) % kTiers]);
    }
  }
  if (name.empty()) {
    Engine::Log::Info("Rank Localize Is NULL");
    return std::nullopt;
  }
  return name;
}

std::optional<std::string> PVPSingleton::GetRankNameByTrophy(int trophy) {
  return GetRankNameByRankIndex(GetIndexRank(trophy));
}

std::string PVPSingleton::GetWinRate(int win, int lose, int draw) {
  // Draws count as matches played: 3 wins, 1 loss and 1 draw give 60.00%. No matches at all give
  // 0.00%, without dividing by zero.
  const int total = win + lose + draw;
  const float rate = total > 0 ? static_cast<float>(win) / static_cast<float>(total) * 100 : 0;
  if (rate >= 100) return "100%";
  return Engine::Format("{0:0.00}%", double{rate});
}

int PVPSingleton::GetDeviationBonus(int diff, int baseDeviation) {
  // The difference, capped at baseDeviation, becomes a percentage, and deviationRange in row 0
  // says how many percent each row spans. With a range of 10, a difference of 50 out of 200 is
  // 25%, and 25 / 10 = 2.5 is cut to row 2. Both divisors must be nonzero.
  const float x = static_cast<float>(std::min(diff, baseDeviation)) / static_cast<float>(baseDeviation) * 100 /
                  static_cast<float>(PvPBonusTrophySheet::Get(0).deviationRange);
  return PvPBonusTrophySheet::Get(static_cast<int>(x)).bonus;
}

Engine::Sprite PVPSingleton::GetRankVisual(int index) const { return At(_assets->listSpriteRank, index); }
int PVPSingleton::GetRankVisualLength() const { return static_cast<int>(_assets->listSpriteRank.size()); }
Engine::Sprite PVPSingleton::GetArtAircraft(int id) const { return At(_assets->listArtAircraft, id); }
int PVPSingleton::GetArtAircraftLength() const { return static_cast<int>(_assets->listArtAircraft.size()); }
Engine::Sprite PVPSingleton::GetArtChest(int league) const { return At(_assets->listArtChest, league); }
Engine::Sprite PVPSingleton::GetArtChestOpened(int league) const { return At(_assets->listArtChestOpened, league); }

Engine::Sprite PVPSingleton::GetSpriteCountry(const std::string& code) const {
  const auto& sprites = _iDCountryData->Sprites();
  // The match is case-sensitive, so callers pass lower-case codes, as FlagOf does, and sprite
  // names must be in lower case too.
  if (const auto found = sprites.find(code); found != sprites.end()) return found->second;
  const auto unknown = sprites.find(kUnknownFlag);
  return unknown != sprites.end() ? unknown->second : Engine::Sprite();
}

Engine::Sprite FlagOf(const std::optional<std::string>& country) {
  return PVPSingleton::Instance()->GetSpriteCountry(Engine::ToLower(country.value_or("")));
}
