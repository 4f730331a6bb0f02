/*
 * Fills the wheel's slots from SpinSheet and pays the prize at a given index. OnStart builds data
 * in sheet order and gives the slots their amounts, pictures and weights; CollectReward later
 * takes an index into that same order, pays the prize, logs it and opens the reward popup. Sheet
 * rows, slots and pictures are matched by index alone, so a change to the order of one needs the
 * same change in the others.
 */
#include "Game/Rewards/Wheel/LuckyWheelManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PrizeWheel.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Wheel/TimerLuckyWheelFreeInterface.h"

using Vuzad::Data::GameUnit;

REGISTER_COMPONENT(LuckyWheelManager);

void LuckyWheelManager::Describe(Engine::Schema<LuckyWheelManager>& schema) {
  schema.Field("listImageReward", &LuckyWheelManager::listImageReward);
  schema.Field("listRewardElement", &LuckyWheelManager::listRewardElement);
  schema.Field("_Game", &LuckyWheelManager::_Game).Required();
  schema.Field("indexRewardLucky", &LuckyWheelManager::indexRewardLucky);
  schema.Field("popupRewardSpin", &LuckyWheelManager::popupRewardSpin).Required();
  schema.Field("iconRewardSpin", &LuckyWheelManager::iconRewardSpin);
  schema.Field("textRewardSpin", &LuckyWheelManager::textRewardSpin);
  schema.Field("tileRewardSpin", &LuckyWheelManager::tileRewardSpin);
  schema.Field("tileGems", &LuckyWheelManager::tileGems);
  schema.Field("tileModules", &LuckyWheelManager::tileModules);
  schema.Operation("CollectReward", &LuckyWheelManager::CollectReward);
  schema.Operation("OnClickCloseLuckyWheel", &LuckyWheelManager::OnClickCloseLuckyWheel);
}

void LuckyWheelManager::OnStart() {
  data.clear();
  for (int i = 0; i < SpinSheet::Count(); ++i) {
    const auto& row = SpinSheet::Get(i);
    // Only "Gem", spelt so, is a gem prize.
    data.push_back({row.name == "Gem" ? SpinReward::Gems : SpinReward::Modules, row.numberOfItem});
  }
  // Stops at the shorter list, so extra rows get no slot and extra slots keep what they had.
  for (size_t i = 0; i < data.size() && i < listRewardElement.size(); ++i) {
    const auto& slot = listRewardElement[i];
    // The search includes inactive children, so a text that is hidden at start is still filled.
    if (const auto text = slot->GetInChildren<Engine::Text>(Engine::Search::IncludeInactive))
      text->SetNumber(data[i].values);
    if (const auto image = slot->GetInChildren<Engine::Image>(Engine::Search::IncludeInactive);
        image && i < listImageReward.size())
      image->SetSprite(listImageReward[i]);
    // Replaces the weight the slot had, so the sheet decides it.
    if (const auto weight = slot->Get<Engine::PrizeSlot>())
      weight->weight = static_cast<float>(SpinSheet::Get(static_cast<int>(i)).ratioOfItem);
  }
}

void LuckyWheelManager::CollectReward(int index) {
  // A bad index returns before a ticket is spent or anything is paid.
  if (index < 0 || index >= static_cast<int>(data.size())) return;
  indexRewardLucky = index;
  const SpinRewardData& prize = data[index];
  const bool gems = prize.typeReward == SpinReward::Gems;
  // The held ticket is dealt with before the prize is added; with no panel instance the prize is
  // still paid.
  if (const auto panel = TimerLuckyWheelFreeInterface::Instance()) panel->SpendHeldTicket();
  gems ? GameUnit::Instance()->AddGem(prize.values) : GameUnit::Instance()->AddModule(prize.values);
  // A prize with no matching picture leaves the previous icon in place.
  if (iconRewardSpin && index < static_cast<int>(listImageReward.size()))
    iconRewardSpin->SetSprite(listImageReward[index]);
  if (tileRewardSpin) tileRewardSpin->SetSprite(gems ? tileGems : tileModules);
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_SUPPLY_LUCKYWHEEL,
                          std::to_string(index),
                          gems ? ResourceConstants::CURRENCY_GEM : ResourceConstants::CURRENCY_MODULE, prize.values,
                          ClientDataCache::OpenLevelNormal());
  if (textRewardSpin) textRewardSpin->SetNumber(prize.values);
  // Opened after the icon, tile and amount are set, so the popup does not appear with the last
  // prize's content.
  KivManager::Instance()->OpenPopup(popupRewardSpin);
  if (const auto panel = TimerLuckyWheelFreeInterface::Instance(); panel && panel->bingoEffect)
    panel->bingoEffect->SetActive(true);
}

void LuckyWheelManager::OnClickCloseLuckyWheel() {
  KivManager::Instance()->Back();
  SoundBase::Play(&SoundBase::Click);
}
