/*
 * Holds the game's share of an account as plain records that the wire layer can walk. Each
 * record's ListFields pairs wire names with members, so one list describes the whole record.
 * Player, PlayerProfile and PlayerLevelProgress each offer a static getter and a static Recovery,
 * and ExtAccountManager drives both directions. PlayerAircraft is nested in the profile and used
 * again by the ranking rows.
 */
#pragma once

#include "Game/Ext/EventInfo.h"
#include "Game/NetSdk/Wire/Fields.h"

namespace BrimwellTarnel::Network {

/// The wallet, play energy and best scores of an account.
struct Player {
  static Player GetCurPlayer();
  static void Recovery(const Player& player);

  // The strings are the names on the wire, so renaming a member must leave its string alone:
  // recievedFreeGem travels with exactly that spelling.
  void ListFields(TesNet::Fields& fields) {
    fields("gold", gold);
    fields("gem", gem);
    fields("module", module);
    fields("totalMedal", totalMedal);
    fields("numberNormalBox", numberNormalBox);
    fields("numberEpicBox", numberEpicBox);
    fields("numberTicket", numberTicket);
    fields("dogtag", dogtag);
    fields("recievedFreeGem", recievedFreeGem);
    fields("recievedFreeModule", recievedFreeModule);
    fields("endlessScore", endlessScore);
    fields("interceptScore", interceptScore);
    fields("score", score);
    fields("numberMedalWithoutReward", numberMedalWithoutReward);
    fields("offline", offline);
  }

  int gold = 0;
  int gem = 0;
  int module = 0;
  int totalMedal = 0;
  int numberNormalBox = 0;
  int numberEpicBox = 0;
  int numberTicket = 0;
  int dogtag = 0;
  bool recievedFreeGem = false;
  bool recievedFreeModule = false;
  int endlessScore = 0;
  int interceptScore = 0;
  int score = 0;
  int numberMedalWithoutReward = 0;
  bool offline = false;
};

/// One aircraft of an account: what is owned, the crafts collected, and its upgrade levels.
struct PlayerAircraft {
  // Declaring the constructor below suppresses the implicit default one, so it is asked for here.
  // It gives a locked aircraft with no crafts and every level at 0.
  PlayerAircraft() = default;
  /// The wingman of a locked aircraft counts as locked.
  PlayerAircraft(bool aircraftUnlocked, int aircraftCrafts, bool wingmanUnlocked, int wingmanCrafts, int damage = 0,
                 int fuel = 0, int wingman = 0);

  void ListFields(TesNet::Fields& fields) {
    fields("isUnlockAircraft", isUnlockAircraft);
    fields("currentACCraft", currentACCraft);
    fields("isUnlockWingman", isUnlockWingman);
    fields("currentWMCraft", currentWMCraft);
    fields("damageLv", damageLv);
    fields("fuelLv", fuelLv);
    fields("wingmanLv", wingmanLv);
  }

  bool isUnlockAircraft = false;
  int currentACCraft = 0;
  // The rule that a locked aircraft has a locked wingman belongs to the constructor. Values
  // assigned to the members directly do not pass through it.
  bool isUnlockWingman = false;
  int currentWMCraft = 0;
  int damageLv = 0;
  int fuelLv = 0;
  int wingmanLv = 0;
};

/// The hangar of an account.
struct PlayerProfile {
  static PlayerProfile GetCurProfile();
  static void Recovery(const PlayerProfile& profile);

  void ListFields(TesNet::Fields& fields) {
    fields("lvFocusWeapon", lvFocusWeapon);
    fields("lvSpreadWeapon", lvSpreadWeapon);
    fields("lvFlameWeapon", lvFlameWeapon);
    fields("lvRocketWeapon", lvRocketWeapon);
    fields("playerAircafts", playerAircafts);
  }

  int lvFocusWeapon = 0;
  int lvSpreadWeapon = 0;
  int lvFlameWeapon = 0;
  int lvRocketWeapon = 0;
  // A TesNet::List can be absent as well as empty, so it needs a test before it is read.
  TesNet::List<PlayerAircraft> playerAircafts;
};

/// The campaign of an account.
struct PlayerLevelProgress {
  static PlayerLevelProgress GetLevelProgress();
  /// The level and its result codes in the three difficulties: "12_111_100_0".
  static std::string GetLvConfig(int level);
  static void Recovery(const PlayerLevelProgress& progress);

  void ListFields(TesNet::Fields& fields) {
    fields("highestNormal", highestNormal);
    fields("highestHard", highestHard);
    fields("highestCrazy", highestCrazy);
    fields("levelProgress", levelProgress);
  }

  int highestNormal = 0;
  int highestHard = 0;
  int highestCrazy = 0;
  TesNet::List<TesNet::Text> levelProgress;
};

}  // namespace BrimwellTarnel::Network

/// The game's part of an account.
struct ExtClientData {
  void ListFields(TesNet::Fields& fields) {
    fields("player", player);
    fields("profile", profile);
    fields("lvProgress", lvProgress);
    fields("eventInfos", eventInfos);
  }

  // Optional, so that an absent part differs from one full of zeros: RequiredPart rejects the
  // first, while a Player with gold 0 is passed on to Recovery.
  std::optional<BrimwellTarnel::Network::Player> player;
  std::optional<BrimwellTarnel::Network::PlayerProfile> profile;
  std::optional<BrimwellTarnel::Network::PlayerLevelProgress> lvProgress;
  // GetEventInfoList supplies exactly one entry here, and SetAccountData does not read the list
  // back.
  TesNet::List<EventInfo> eventInfos;
};

/// Marks that the server may put on an account.
struct ExtServerData {
  // GetExtServerData supplies no such record, and SetAccountData reads none of these marks.
  void ListFields(TesNet::Fields& fields) {
    fields("blacklist", blacklist);
    fields("whitelist", whitelist);
    fields("reset", reset);
  }

  bool blacklist = false;
  bool whitelist = false;
  bool reset = false;
};
