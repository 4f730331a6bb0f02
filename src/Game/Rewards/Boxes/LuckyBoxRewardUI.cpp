/*
 * Rolls one prize for an opened lucky box, pays it and reveals it in the popup. AutoSelectLuckyBox
 * picks the box from the static keyOpenLuckyBox, Roll draws a row and waits, Give fills a cell and
 * settles the held cost, and RewardPlayer credits the player. The claim handler pays nothing: it
 * closes the popup and hands control back to TimerLuckyBoxInterface, which refuses further taps
 * until then. A cost has to reach HoldCost before the routine gets to Give.
 */
#include "Game/Rewards/Boxes/LuckyBoxRewardUI.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Schema.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Logger.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;
using Vuzad::Data::GameUnit;

namespace {

// Both ends can come up, which makes 99 possible rolls. With weights 50, 30 and 20 the rows take
// rolls 1 to 50, 51 to 80 and 81 to 99, so the last row has 19 of them.
constexpr int kLowestRoll = 1, kHighestRoll = 99;
constexpr double kSummaryDelay = 0.1;
constexpr int kFirstCraftKind = 6;

}  // namespace

REGISTER_COMPONENT(LuckyBoxShowRewardUIChild);
REGISTER_COMPONENT(LuckyBoxRewardUI);

void UnstableRewardItem::Describe(Engine::Schema<UnstableRewardItem>& schema) {
  schema.Field("percentage", &UnstableRewardItem::percentage);
  // Both bounds are payable: 5 and 10 give any amount from 5 to 10.
  schema.Field("min", &UnstableRewardItem::min);
  schema.Field("max", &UnstableRewardItem::max);
  schema.Field("type", &UnstableRewardItem::type);
}

void LuckyBoxData::Describe(Engine::Schema<LuckyBoxData>& schema) {
  schema.Field("rewardNormalBox", &LuckyBoxData::rewardNormalBox);
  schema.Field("rewardEpicBox", &LuckyBoxData::rewardEpicBox);
  // Indexed by row and shared by both boxes, so row 3 shows the same sprite in either. A row past
  // its end leaves the cell's sprite as it was.
  schema.Field("visualIcon", &LuckyBoxData::visualIcon);
}

void LuckyBoxShowRewardUIChild::Describe(Engine::Schema<LuckyBoxShowRewardUIChild>& schema) {
  schema.Field("icon", &LuckyBoxShowRewardUIChild::icon).Required();
  schema.Field("value", &LuckyBoxShowRewardUIChild::value).Required();
}

void LuckyBoxRewardUI::Describe(Engine::Schema<LuckyBoxRewardUI>& schema) {
  schema.Field("data", &LuckyBoxRewardUI::data);
  schema.Field("panelShowAll", &LuckyBoxRewardUI::panelShowAll).Required();
  schema.Field("listUI", &LuckyBoxRewardUI::listUI);
  schema.Field("btnClaim", &LuckyBoxRewardUI::btnClaim).Required();
  schema.Operation("AutoSelectLuckyBox", &LuckyBoxRewardUI::AutoSelectLuckyBox);
  schema.Operation("ReceivedRewardNormalBox", &LuckyBoxRewardUI::ReceivedRewardNormalBox);
  schema.Operation("ReceivedRewardEpicBox", &LuckyBoxRewardUI::ReceivedRewardEpicBox);
  schema.Operation("DefaultState", &LuckyBoxRewardUI::DefaultState);
  schema.Operation("OnClickSkipReward", &LuckyBoxRewardUI::OnClickSkipReward);
  schema.Operation("OnClickClaimReward", &LuckyBoxRewardUI::OnClickClaimReward);
}

void LuckyBoxRewardUI::OnWake() { _interface = TimerLuckyBoxInterface::Instance(); }

void LuckyBoxRewardUI::AutoSelectLuckyBox() {
  keyOpenLuckyBox == 1 ? ReceivedRewardEpicBox() : ReceivedRewardNormalBox();
}

void LuckyBoxRewardUI::DefaultState() {
  btnClaim->Owner().SetActive(false);
  panelShowAll->SetActive(false);
}

void LuckyBoxRewardUI::OnClickSkipReward() {
  // Only reveals; the payment is made in Give.
  panelShowAll->SetActive(true);
  btnClaim->Owner().SetActive(true);
}

Engine::Routine LuckyBoxRewardUI::Roll(int box) {
  Vorn::Logger::Log("CalGetKeyLuckyBox: " + std::to_string(box));
  DefaultState();
  for (const auto& entry : listUI) entry->Owner().SetActive(false);
  _rewardCount = 0;

  const int roll = Engine::Random::Range(kLowestRoll, kHighestRoll + 1);
  // Refers into `data`, so the tables must not change while the waits below run.
  const auto& rows = box == 0 ? data.rewardNormalBox : data.rewardEpicBox;
  std::vector<int> percentages;
  percentages.reserve(rows.size());
  for (const auto& row : rows) percentages.push_back(row.percentage);
  // The prize is settled here, before the first wait. Weights 40 and 30 with a roll of 71 give -1:
  // Give is skipped, and neither prize nor held cost is applied.
  const int won = TimerLuckyBoxInterface::PickWeighted(percentages, roll);
  // The walk takes a frame a row up to the one won, or all of them when none is, so that the popup's own reveal has
  // begun before the prize lands.
  const size_t rowsWalked = won < 0 ? rows.size() : static_cast<size_t>(won) + 1;
  for (size_t i = 0; i < rowsWalked; ++i) co_await Engine::NextFrame();
  if (won >= 0) Give(rows[won], won);
  co_await Engine::Seconds(kSummaryDelay);
  OnClickSkipReward();
}

void LuckyBoxRewardUI::Give(const UnstableRewardItem& row, int index) {
  const int amount = Engine::Random::Range(row.min, row.max + 1);
  // Roll resets the count, so the prize lands in the first cell. With no cell left it is still
  // paid, just not shown.
  if (_rewardCount < static_cast<int>(listUI.size())) {
    const auto& entry = listUI[_rewardCount];
    if (index < static_cast<int>(data.visualIcon.size())) entry->icon->SetSprite(data.visualIcon[index]);
    entry->value->SetNumber(amount);
    entry->Owner().SetActive(true);
  }
  // Emptied before the call, so one held cost is charged once; an opening that held none skips it.
  if (const auto cost = std::exchange(heldCost_, nullptr)) cost();
  RewardPlayer(row.type, amount, index);
  ++_rewardCount;
}

void LuckyBoxRewardUI::RewardPlayer(LuckyBoxType type, int amount, int index) {
  const auto wallet = GameUnit::Instance();
  // Rows pair up: indices 0 and 1 give kind 6, 4 and 5 give kind 8. The index is the row's place
  // in its box's table, so reordering rows changes which craft is paid.
  const auto craftKind = static_cast<AirCraftKind>(index / 2 + kFirstCraftKind);
  switch (type) {
    case LuckyBoxType::Gold:
      return wallet->AddStar(amount);
    case LuckyBoxType::Gem:
      return wallet->AddGem(amount);
    case LuckyBoxType::Module:
      return wallet->AddModule(amount);
    case LuckyBoxType::Aircraft:
      return AirCraftHandler::Instance()->AddPlaneCraft(craftKind, amount);
    case LuckyBoxType::Wingman:
      return AirCraftHandler::Instance()->AddWingmanCraft(craftKind, amount);
    case LuckyBoxType::Ticket:
      return wallet->AddSpinTicket(amount);
  }
}

void LuckyBoxRewardUI::OnClickClaimReward() {
  const auto kiv = KivManager::Instance();
  kiv->EscIsBack = true;
  kiv->Back();
  // Looked up again in case no instance existed when OnWake ran. Without FinishOpening the boxes
  // would go on ignoring taps.
  if (!_interface) _interface = TimerLuckyBoxInterface::Instance();
  if (_interface) _interface->FinishOpening();
  SoundBase::Play(&SoundBase::Click);
}
