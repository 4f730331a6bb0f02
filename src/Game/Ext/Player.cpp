/*
 * Copies the player's wallet counts, dog tags, gift flags and best scores into one record, and
 * writes such a record back over them. Both directions walk the same currency table, so a row
 * added there is captured and restored alike. For the currencies and dog tags, each direction goes
 * through the live handler when it is awake and otherwise straight to the value stored under that
 * handler's key.
 */
#include "Game/Ext/ExtClientData.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Platform/Storage/Preferences.h"

namespace BrimwellTarnel::Network {

namespace {

using Vuzad::Data::GameUnit;

constexpr int kMostMedals = 450;
constexpr int kFallbackDogTags = 150;

/// A count of the wallet, and how to reach it with and without the wallet awake.
struct Currency {
  int Player::*field;
  int (GameUnit::*live)() const;
  void (GameUnit::*setLive)(int);
  std::string_view key;
  // A static setter, so it can be called while no wallet exists.
  void (*setStored)(int);
  // Used when nothing is stored under the key; rows that name none start from zero.
  int fallback = 0;
};

// The rows must pair up a field with the getter, setters and key of the same count. In the first,
// the record's gold is what the wallet calls stars: it is read with StarNumber or from KEY_STAR.
constexpr Currency kCurrencies[] = {
    {&Player::gold, &GameUnit::StarNumber, &GameUnit::SetGoldAfter, GameUnit::KEY_STAR, GameUnit::SetGold,
     GameUnit::kStartingGold},
    {&Player::gem, &GameUnit::GemNumber, &GameUnit::SetGemAfter, GameUnit::KEY_GEM, GameUnit::SetGem},
    {&Player::module, &GameUnit::ModuleNumber, &GameUnit::SetModuleAfter, GameUnit::KEY_MODULE, GameUnit::SetModule},
    {&Player::totalMedal, &GameUnit::MedalNumber, &GameUnit::SetMedalAfter, GameUnit::KEY_MEDAL, GameUnit::SetMedal},
    {&Player::numberTicket, &GameUnit::SpinTicketNumber, &GameUnit::SetTicketAfter, GameUnit::KEY_SPIN_TICKET,
     GameUnit::SetTicket},
    {&Player::numberNormalBox, &GameUnit::NormalBoxTicketNumber, &GameUnit::SetNormalBoxAfter,
     GameUnit::KEY_NORMAL_BOX_TICKET, GameUnit::SetNormalBox},
    {&Player::numberEpicBox, &GameUnit::EpicBoxTicketNumber, &GameUnit::SetEpicBoxAfter, GameUnit::KEY_EPIC_BOX_TICKET,
     GameUnit::SetEpicBox},
};

}  // namespace

Player Player::GetCurPlayer() {
  Player player{
      .dogtag = DogTagHandler::Initialized ? DogTagHandler::Instance()->NumberOfDogTag()
                                           : AntiCheat::GetInt(DogTagHandler::KEY_LOAD_DOG_TAG, kFallbackDogTags),
      .recievedFreeGem = ClientDataCache::First_Time_Free_Gems() == 1,
      .recievedFreeModule = ClientDataCache::Menu_AdvancedUpgrade_First_Time() == 1,
      .endlessScore = OnlineCache::EndlessScore(),
      .interceptScore = OnlineCache::InterceptScore(),
      .score = OnlineCache::ScoreLocal(),
      .numberMedalWithoutReward = ClientDataCache::TotalStarRemaining(),
  };
  // The pointers to members let one loop serve every row. The test matters because calling
  // Instance() is left to the case where the wallet is already awake.
  for (const Currency& currency : kCurrencies) {
    player.*currency.field = GameUnit::Initialized ? std::invoke(currency.live, *GameUnit::Instance())
                                                   : AntiCheat::GetInt(currency.key, currency.fallback);
  }
  // Caps the record and leaves the wallet alone: with 470 medals held, the record says 450.
  player.totalMedal = std::min(player.totalMedal, kMostMedals);
  return player;
}

void Player::Recovery(const Player& player) {
  Platform::Preferences::SetInt("Key_Demo", 1);
  for (const Currency& currency : kCurrencies) {
    if (GameUnit::Initialized) {
      std::invoke(currency.setLive, *GameUnit::Instance(), player.*currency.field);
    } else {
      currency.setStored(player.*currency.field);
    }
  }
  // Without a handler, the count goes under the same key that GetCurPlayer reads in that case.
  if (DogTagHandler::Initialized) {
    DogTagHandler::Instance()->SetDogTag(player.dogtag);
  } else {
    AntiCheat::SetInt(DogTagHandler::KEY_LOAD_DOG_TAG, player.dogtag);
  }

  // Whatever the record says, a restored account has had its first-time gifts.
  ClientDataCache::SetFirst_Time_Free_Gems(1);
  ClientDataCache::SetMenu_AdvancedUpgrade_First_Time(1);
  // These setters do not keep the higher score, so a restored score replaces a better local one.
  OnlineCache::SetEndlessScore(player.endlessScore);
  OnlineCache::SetInterceptScore(player.interceptScore);
  OnlineCache::SetScoreLocal(player.score);
  ClientDataCache::SetTotalStarRemaining(player.numberMedalWithoutReward);
}

}  // namespace BrimwellTarnel::Network
