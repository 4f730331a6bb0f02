/*
 * Runs the lucky box screen: ticket counts, gem purchases, the opening sequence and the weighted
 * pick. A tap with a ticket hands its cost to LuckyBoxRewardUI, shows one ticket fewer and starts
 * Open, which animates the box and opens the reward popup after a delay; the ticket itself is
 * taken only when the prize is paid. The static runUnboxing blocks taps from Open until
 * FinishOpening, which the popup's claim calls. The counts held here are copies of the wallet's,
 * renewed by Refresh.
 */
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Rewards/Boxes/ChestInfo.h"
#include "Game/Rewards/Boxes/LuckyBoxRewardUI.h"
#include "Game/Rewards/Supplies/PoolTicketUI.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;
using Vuzad::Data::GameUnit;

namespace {

constexpr std::string_view kFirstOpenKey = "FirstOpenLuckyBox";
constexpr std::string_view kCheckTimeEndKey = "CHECK_TIME_END_LUCKY_BOX";
constexpr float kOpenSeconds = 1.1f;
constexpr float kEscBackDelay = 0.03f;
// Shorter than kEscBackDelay, so the jump to the shop falls due before the back key is switched on
// again.
constexpr float kShopJumpDelay = 0.01f;
// Open and FinishOpening must use the same track for a box, so that the idle animation replaces
// the opening one instead of running beside it.
constexpr int kNormalTrack = 0, kEpicTrack = 1;

}  // namespace

REGISTER_COMPONENT(TimerLuckyBoxInterface);

void TimerLuckyBoxInterface::Describe(Engine::Schema<TimerLuckyBoxInterface>& schema) {
  schema.Field("groupLuckyBox", &TimerLuckyBoxInterface::groupLuckyBox);
  schema.Field("panelNotEnoughGem", &TimerLuckyBoxInterface::panelNotEnoughGem);
  schema.Field("panelRewardLuckyBox", &TimerLuckyBoxInterface::panelRewardLuckyBox).Required();
  schema.Field("txtNumberFreeNormalBox", &TimerLuckyBoxInterface::txtNumberFreeNormalBox);
  schema.Field("txtNumberFreeEpicBox", &TimerLuckyBoxInterface::txtNumberFreeEpicBox);
  schema.Field("skeBoxNormal", &TimerLuckyBoxInterface::skeBoxNormal);
  schema.Field("skeEpicNormal", &TimerLuckyBoxInterface::skeEpicNormal);
  schema.Field("lockNavigationObj", &TimerLuckyBoxInterface::lockNavigationObj);
  schema.Field("noTicketNotice", &TimerLuckyBoxInterface::noTicketNotice);
  schema.Field("popupBoxInfoNormal", &TimerLuckyBoxInterface::popupBoxInfoNormal);
  schema.Field("popupBoxInfoEpic", &TimerLuckyBoxInterface::popupBoxInfoEpic);
  schema.Field("effectTicketNormalBox", &TimerLuckyBoxInterface::effectTicketNormalBox);
  schema.Field("effectTicketEpicBox", &TimerLuckyBoxInterface::effectTicketEpicBox);
  schema.Field("effectLuckyNornal", &TimerLuckyBoxInterface::effectLuckyNornal);
  schema.Field("effectLuckyEpic", &TimerLuckyBoxInterface::effectLuckyEpic);
  schema.Operation("OnClickNormalBox", &TimerLuckyBoxInterface::OnClickNormalBox);
  schema.Operation("OnClickEpicBox", &TimerLuckyBoxInterface::OnClickEpicBox);
  schema.Operation("ActiveNormalBox", &TimerLuckyBoxInterface::ActiveNormalBox);
  schema.Operation("ActiveEpicBox", &TimerLuckyBoxInterface::ActiveEpicBox);
  schema.Operation("OnClickBuyNormalBoxByGems", &TimerLuckyBoxInterface::OnClickBuyNormalBoxByGems);
  schema.Operation("OnClickBuyEpicBoxByGems", &TimerLuckyBoxInterface::OnClickBuyEpicBoxByGems);
  schema.Operation("OnClickOpenBoxInfo", &TimerLuckyBoxInterface::OnClickOpenBoxInfo);
  schema.Operation("AddOne", &TimerLuckyBoxInterface::AddOne);
  schema.Operation("AddNumberNormalBox", &TimerLuckyBoxInterface::AddNumberNormalBox);
  schema.Operation("AddNumberEpicBox", &TimerLuckyBoxInterface::AddNumberEpicBox);
  schema.Operation("OpenPopUp", &TimerLuckyBoxInterface::OpenPopUp);
  schema.Operation("ClosePopup", &TimerLuckyBoxInterface::ClosePopup);
  schema.Operation("ClosePopupEnoughMoneyAndOpenShop", &TimerLuckyBoxInterface::ClosePopupEnoughMoneyAndOpenShop);
  schema.Operation("OnCanClaim", &TimerLuckyBoxInterface::OnCanClaim);
  schema.Operation("PlaySoundClick", &TimerLuckyBoxInterface::PlaySoundClick);
}

void TimerLuckyBoxInterface::OnWake() {
  keyFirstOpen = Preferences::GetInt(kFirstOpenKey, 0);
  // Static, so it outlives the screen: leaving in the middle of an opening would otherwise keep
  // the boxes blocked on the next visit.
  runUnboxing = false;
}

void TimerLuckyBoxInterface::OnStart() {
  GameUnit::NormalBoxTicketUpdateSuccess.Subscribe(this, &TimerLuckyBoxInterface::Refresh);
  GameUnit::EpicBoxTicketUpdateSuccess.Subscribe(this, &TimerLuckyBoxInterface::Refresh);
  // The events tell only of later changes, so the first counts are read directly.
  Refresh();
}

void TimerLuckyBoxInterface::Refresh() {
  numberFreeNormal = GameUnit::Instance()->NormalBoxTicketNumber();
  numberFreeEpic = GameUnit::Instance()->EpicBoxTicketNumber();
  ShowTickets(numberFreeNormal, numberFreeEpic);
}

void TimerLuckyBoxInterface::ShowTickets(int normal, int epic) {
  // Writes labels only. The count fields change in Refresh alone, which lets a tap show a ticket
  // as spent before the wallet gives it up.
  if (txtNumberFreeNormalBox) txtNumberFreeNormalBox->SetText("x" + std::to_string(normal));
  if (txtNumberFreeEpicBox) txtNumberFreeEpicBox->SetText("x" + std::to_string(epic));
}

void TimerLuckyBoxInterface::OnClickNormalBox() {
  if (!runUnboxing && numberFreeNormal > 0) {
    // Held, not charged: Give runs it along with the prize. ActiveNormalBox looks at neither
    // tickets nor cost, so both have to be handled before it.
    LuckyBoxRewardUI::HoldCost([] { GameUnit::Instance()->MinusNormalBox(1); });
    // With 3 tickets the label turns to x2 while numberFreeNormal stays 3 until the next Refresh.
    ShowTickets(numberFreeNormal - 1, numberFreeEpic);
    ActiveNormalBox();
    FirebaseLogger::LogButtonClick("Menu", "Open_Lucky_Normal_Box");
    // Written on the first ticket opening only; the field mirrors the stored flag to spare later
    // writes.
    if (keyFirstOpen == 0) {
      Preferences::SetInt(kFirstOpenKey, 1);
      keyFirstOpen = 1;
    }
  } else if (!runUnboxing && noTicketNotice) {
    // Reached only when no box is opening and the tickets are out. A tap during an opening just
    // plays the click.
    noTicketNotice->SetActive(true);
  }
  PlaySoundClick();
}

void TimerLuckyBoxInterface::OnClickEpicBox() {
  // Same path as the normal box, but without the first-open flag.
  if (!runUnboxing && numberFreeEpic > 0) {
    LuckyBoxRewardUI::HoldCost([] { GameUnit::Instance()->MinusEpicBox(1); });
    ShowTickets(numberFreeNormal, numberFreeEpic - 1);
    ActiveEpicBox();
    FirebaseLogger::LogButtonClick("Menu", "Open_Lucky_Epic_Box");
  } else if (!runUnboxing && noTicketNotice) {
    noTicketNotice->SetActive(true);
  }
  PlaySoundClick();
}

void TimerLuckyBoxInterface::Open(bool epic) {
  // Held until the reward popup's claim, so that a second tap meanwhile spends no ticket for the same roll.
  runUnboxing = true;
  // Must be set before the popup opens, since AutoSelectLuckyBox reads it to choose the reward
  // table.
  LuckyBoxRewardUI::keyOpenLuckyBox = epic ? 1 : 0;
  if (const auto skeleton = epic ? skeEpicNormal : skeBoxNormal) {
    const int track = epic ? kEpicTrack : kNormalTrack;
    skeleton->SetAnimation(track, epic ? "rung_hopvang" : "rung_hopxanh", false);
    // Queued on the same track, so the burst follows the shake instead of cutting it off.
    skeleton->AddAnimation(track, epic ? "open_hopvang" : "open_hopxanh", false);
  }
  // The back key and the navigation stay locked through the opening. The claim undoes both:
  // OnClickClaimReward restores EscIsBack, and FinishOpening hides the lock.
  KivManager::Instance()->EscIsBack = false;
  if (lockNavigationObj) lockNavigationObj->SetActive(true);
  // Counted in real time, so a slowed or paused game clock does not hold up the popup.
  Engine::DelayedCall(this, kOpenSeconds, [this, epic] {
    if (const auto effect = epic ? effectLuckyEpic : effectLuckyNornal) effect->Play();
    KivManager::Instance()->OpenPopup(panelRewardLuckyBox);
  }).InRealTime();
}

void TimerLuckyBoxInterface::FinishOpening() {
  runUnboxing = false;
  // Both boxes go back to idle, which saves remembering which one was opened.
  if (skeBoxNormal) skeBoxNormal->SetAnimation(kNormalTrack, "hopxanh", true);
  if (skeEpicNormal) skeEpicNormal->SetAnimation(kEpicTrack, "hopvang", true);
  if (lockNavigationObj) lockNavigationObj->SetActive(false);
}

void TimerLuckyBoxInterface::BuyTicket(bool epic) {
  const auto& prices = SupplyFreeGiftChestSheet::Get(0);
  // Both prices come from row 0 of the sheet.
  const int price = epic ? prices.gemToBuyEpicBox : prices.gemToBuyNormalBox;
  const auto wallet = GameUnit::Instance();
  // A balance equal to the price is enough: 50 gems at a price of 50 buy the ticket and leave 0.
  // When short, nothing is charged or added.
  if (wallet->GemNumber() < price) {
    if (panelNotEnoughGem) KivManager::Instance()->OpenPopup(panelNotEnoughGem);
  } else {
    wallet->MinusGem(price);
    // Buying only adds a ticket; opening the box takes a separate tap.
    epic ? wallet->AddEpicBox(1) : wallet->AddNormalBox(1);
    // Purely visual: the ticket is already in the wallet, so a missing pool loses nothing.
    if (const auto tickets = PoolTicketUI::Instance())
      epic ? tickets->SpawnTicketEpicBox() : tickets->SpawnTicketNormalBox();
    if (epic) FirebaseLogger::LogButtonClick("Menu", "Buy_Epic_Box_By_Gem");
  }
  PlaySoundClick();
}

void TimerLuckyBoxInterface::OnClickOpenBoxInfo(int num) {
  // Only 1 means the epic box; any other number shows the normal box's info.
  const auto info = num == 1 ? popupBoxInfoEpic : popupBoxInfoNormal;
  if (info) KivManager::Instance()->OpenPopup(info->Owner().Get<Engine::Popup>());
  PlaySoundClick();
}

void TimerLuckyBoxInterface::AddOne() {
  AddNumberNormalBox(1);
  AddNumberEpicBox(1);
}

void TimerLuckyBoxInterface::AddNumberNormalBox(int amount) {
  // Adds tickets without taking gems, although the event is logged as a purchase; the gem price is
  // charged in BuyTicket.
  GameUnit::Instance()->AddNormalBox(amount);
  FirebaseLogger::LogButtonClick("Menu", "Buy_Lucky_Normal_Box");
}

void TimerLuckyBoxInterface::AddNumberEpicBox(int amount) {
  GameUnit::Instance()->AddEpicBox(amount);
  FirebaseLogger::LogButtonClick("Menu", "Buy_Lucky_Epic_Box");
}

// Opens nothing itself: it only turns the back key off, and ClosePopup turns it on again.
void TimerLuckyBoxInterface::OpenPopUp() { KivManager::Instance()->EscIsBack = false; }

void TimerLuckyBoxInterface::ClosePopup() {
  // Delayed, so a back press handled in the closing frame still finds the flag as it was.
  Engine::DelayedCall(this, kEscBackDelay, [] { KivManager::Instance()->EscIsBack = true; }).InRealTime();
}

void TimerLuckyBoxInterface::ClosePopupEnoughMoneyAndOpenShop() {
  if (panelNotEnoughGem && !panelNotEnoughGem->Owner().IsActive()) KivManager::Instance()->OpenPopup(panelNotEnoughGem);
  ClosePopup();
  Engine::DelayedCall(this, kShopJumpDelay, [] {
    // Looked up when the call fires, not when it is scheduled; with no menu in the scene the jump
    // is skipped.
    if (const auto menu = Engine::Scenes::Find<ShowPopUpChoose>()) menu->ButtonAddGem();
  }).InRealTime();
}

void TimerLuckyBoxInterface::OnCanClaim() {
  // The exchange returns the old value: with waitInGame false the call only sets it and leaves.
  // Later calls find it true and each add a normal ticket.
  if (!std::exchange(waitInGame, true)) return;
  GameUnit::Instance()->AddNormalBox(1);
  Refresh();
  Preferences::SetInt(kCheckTimeEndKey, 1);
}

void TimerLuckyBoxInterface::PlaySoundClick() { SoundBase::Play(&SoundBase::Click, 1); }

int TimerLuckyBoxInterface::PickWeighted(const std::vector<int>& values, int roll) {
  int sum = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    sum += values[i];
    // Weights 50, 30 and 20 make running sums 50, 80 and 100: roll 50 gives index 0, 51 gives 1,
    // 81 gives 2, and 101 gives -1. For rolls of 1 or more a zero weight never wins, as it leaves
    // the sum below the roll.
    if (sum >= roll) return static_cast<int>(i);
  }
  return -1;
}

// A roll of 0 also goes to the first entry, and no roll reaches the total, so the entry at i takes the rolls from the
// running sum before it, plus 1, up to its own running sum or the total - 1. The last entry thus needs a weight of 2.
std::string TimerLuckyBoxInterface::UndrawableWeight(const std::vector<int>& values) {
  // Summed in 64 bits, so large int weights cannot overflow the check.
  const int64_t total = std::accumulate(values.begin(), values.end(), int64_t{0});
  int64_t before = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] <= 0) return fmt::format("weight {} is {}: every weight must be above 0", i, values[i]);
    // For {1, 1} the total is 2: entry 0 takes rolls 0 and 1, entry 1 would start at 2, past the
    // highest roll of 1, and is reported. {1, 2} passes, as entry 1 gets roll 2. A single weight
    // of 1 passes too, since it takes roll 0.
    const int64_t lowest = i == 0 ? 0 : before + 1;
    before += values[i];
    if (lowest > std::min(before, total - 1))
      return fmt::format(
          "entry {} can never be drawn: the first entry also takes a roll of 0, so the last weight "
          "must be 2 or more",
          i);
  }
  return "";
}

int TimerLuckyBoxInterface::GetRandomRewardLuckyBox(const std::vector<int>& values) {
  for (const int value : values) {
    // Weights above 0 keep the total positive and the running sums rising, so the pick below
    // always finds an index.
    if (value <= 0) throw std::invalid_argument("Chưa có bộ giá trị để tính xác suất");
  }
  // An empty list is not an error: it gives -1 and never reaches the draw, whose range would be
  // empty.
  if (values.empty()) return -1;
  const int total = std::accumulate(values.begin(), values.end(), 0);
  // The upper end is left out. With {50, 50} rolls run from 0 to 99: the first entry takes 0 to
  // 50, which is 51 rolls, and the second the other 49.
  return PickWeighted(values, Engine::Random::Range(0, total));
}
