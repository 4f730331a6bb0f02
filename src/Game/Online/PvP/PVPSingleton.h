#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// The six leagues. Each but the last has three tiers.
enum class LeagueRank { Bronze, Silver, Gold, Platinum, Diamond, Marshal };

/// The art of the PvP screens: league badges by league index, aircraft by id, and chests by league.
class PVPAssets : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PVPAssets>& schema);

  std::vector<Engine::Sprite> listSpriteRank;
  /// In aircraft order; its length is the number of aircraft a squad may hold.
  std::vector<Engine::Sprite> listArtAircraft;
  std::vector<Engine::Sprite> listArtChest;
  std::vector<Engine::Sprite> listArtChestOpened;
};

/// Flags by lower-case country code, and one named "unknown".
class IDCountryData : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IDCountryData>& schema);

  /// By sprite name, built on first use.
  const std::map<std::string, Engine::Sprite>& Sprites();

  std::vector<Engine::Sprite> ListSprites;

 private:
  std::optional<std::map<std::string, Engine::Sprite>> _sprites;
};

/// What every PvP and ranking screen shows the same way: leagues from trophies, win rates, and the art of leagues,
/// aircraft, chests and countries.
class PVPSingleton : public PersistentSingleton<PVPSingleton> {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kFirstMarshalIndex = 15;

  static void Describe(Engine::Schema<PVPSingleton>& schema);

  /// True from the start of a match until the menu starts again.
  static inline bool InPvP = false;

  static int GetIndexRank(int trophy);
  /// Empty when the league's term has no text.
  static std::optional<std::string> GetRankNameByRankIndex(int index);
  static std::optional<std::string> GetRankNameByTrophy(int trophy);
  static std::string GetWinRate(int win, int lose, int draw);
  static int GetDeviationBonus(int diff, int baseDeviation);

  Engine::Sprite GetRankVisual(int index) const;
  int GetRankVisualLength() const;
  Engine::Sprite GetArtAircraft(int id) const;
  int GetArtAircraftLength() const;
  Engine::Sprite GetArtChest(int league) const;
  Engine::Sprite GetArtChestOpened(int league) const;
  /// The flag of a lower-case code, or the "unknown" one.
  Engine::Sprite GetSpriteCountry(const std::string& code) const;

  Engine::Ref<PVPAssets> _assets;
  Engine::Ref<IDCountryData> _iDCountryData;
};

/// The flag of a country code as a server or the cache gives it: any case, or none.
Engine::Sprite FlagOf(const std::optional<std::string>& country);
