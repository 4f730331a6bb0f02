/*
 * Fills the popup of one lucky box and hands its clicks to the lucky box panel. The type decides
 * throughout which tickets, prices, quotas and ranges are used. OnStart writes the ranges and the
 * price, while OnEnable chooses by UISupplies::InFreeGiftTab between two views: ShowProgress for
 * ads watched, RefreshButtons for tickets. After a click the panel acts first and the matching
 * view is drawn again, so that it shows the result.
 */
#include "Game/Rewards/Boxes/ChestInfo.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"
#include "Game/Rewards/Gifts/FreeGiftTab.h"
#include "Game/Rewards/Supplies/UISupplies.h"

using Vuzad::Data::GameUnit;

REGISTER_COMPONENT(ChestInfo);

void ChestInfo::Describe(Engine::Schema<ChestInfo>& schema) {
  schema.Field("type", &ChestInfo::type);
  schema.Field("title", &ChestInfo::title);
  schema.Field("item1Range", &ChestInfo::item1Range);
  schema.Field("item2Range", &ChestInfo::item2Range);
  schema.Field("item3Range", &ChestInfo::item3Range);
  schema.Field("item4Range", &ChestInfo::item4Range);
  schema.Field("progressContent", &ChestInfo::progressContent);
  schema.Field("progress", &ChestInfo::progress);
  schema.Field("buttonOpenChest", &ChestInfo::buttonOpenChest).Required();
  schema.Field("buttonPriceChest", &ChestInfo::buttonPriceChest).Required();
  schema.Field("numberBoxLeft", &ChestInfo::numberBoxLeft);
  schema.Operation("OnClickOpenBoxChestInfo", &ChestInfo::OnClickOpenBoxChestInfo);
  schema.Operation("OnClickBuyBoxChestInfo", &ChestInfo::OnClickBuyBoxChestInfo);
}

void ChestInfo::OnWake() {
  // Read on waking rather than in OnStart, because OnEnable already needs the quota for its
  // progress.
  const auto& quotas = SupplyFreeGiftChestSheet::Get(0);
  _exchangeAds = IsEpic() ? quotas.numberAd2OpenEpicBox : quotas.numberAd2OpenNormalBox;
}

void ChestInfo::OnStart() {
  // Both events are followed whatever the type, since ShowCount looks up the right tickets itself.
  GameUnit::NormalBoxTicketUpdateSuccess.Subscribe(this, &ChestInfo::ShowCount);
  GameUnit::EpicBoxTicketUpdateSuccess.Subscribe(this, &ChestInfo::ShowCount);
  const auto& row = LuckyBoxSheet::Get(static_cast<int>(type));
  minCraftAircraftX = row.minCraftAircraftX;
  maxCraftAircraftX = row.maxCraftAircraftX;
  minCraftWingmanX = row.minCraftWingmanX;
  maxCraftWingmanX = row.maxCraftWingmanX;
  // The epic box shows the aircraft ranges, and the normal box the wingman ranges.
  const auto& mins = IsEpic() ? minCraftAircraftX : minCraftWingmanX;
  const auto& maxes = IsEpic() ? maxCraftAircraftX : maxCraftWingmanX;
  const Engine::Ref<Engine::Text> ranges[] = {item1Range, item2Range, item3Range, item4Range};
  for (size_t i = 0; i < std::size(ranges); ++i) {
    // Labels and numbers are paired by position, so 5 and 10 at index 0 put "5 - 10" into
    // item1Range. A label without a number in both lists keeps its text.
    if (ranges[i] && i < mins.size() && i < maxes.size())
      ranges[i]->SetText(Engine::Format("{0} - {1}", mins[i], maxes[i]));
  }
  const auto& prices = SupplyFreeGiftChestSheet::Get(0);
  // OnEnable may have hidden the button, so the search has to include inactive labels.
  if (const auto label = buttonPriceChest->GetInChildren<Engine::Text>(Engine::Search::IncludeInactive))
    label->SetNumber(IsEpic() ? prices.gemToBuyEpicBox : prices.gemToBuyNormalBox);
}

int ChestInfo::Tickets() const {
  return IsEpic() ? GameUnit::Instance()->EpicBoxTicketNumber() : GameUnit::Instance()->NormalBoxTicketNumber();
}

void ChestInfo::ShowCount() {
  if (numberBoxLeft) numberBoxLeft->SetText("x" + std::to_string(Tickets()));
}

void ChestInfo::OnEnable() {
  const bool freeGifts = UISupplies::InFreeGiftTab;
  if (numberBoxLeft) numberBoxLeft->Owner().SetActive(!freeGifts);
  if (title) title->SetTerm(IsEpic() ? "elite_aircraft" : "elite_wingman");
  ShowCount();
  // Read anew on each showing, so ads watched while the popup was closed are counted.
  _viewBoxSeen = IsEpic() ? ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Seen()
                          : ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Seen();
  freeGifts ? ShowProgress() : RefreshButtons();
  // ShowProgress leaves this button alone, so it has to be hidden here.
  if (freeGifts) buttonPriceChest->SetActive(false);
}

void ChestInfo::ShowProgress() {
  // With a quota of 10, 3 ads fill the bar to 0.3 and show "(3/10)". At 10 the open button takes
  // the bar's place.
  const bool ready = _viewBoxSeen >= _exchangeAds;
  buttonOpenChest->SetActive(ready);
  ShowProgressBar(!ready);
  if (ready) return;
  // The cast keeps the fraction, which a division of two ints would drop.
  if (progress && _exchangeAds > 0) progress->SetFillAmount(static_cast<float>(_viewBoxSeen) / _exchangeAds);
  if (progressContent) progressContent->SetText(Engine::Format("({0}/{1})", _viewBoxSeen, _exchangeAds));
}

void ChestInfo::RefreshButtons() {
  // Exactly one of the two buttons shows: open with a ticket, buy without.
  const bool hasTicket = Tickets() > 0;
  buttonOpenChest->SetActive(hasTicket);
  buttonPriceChest->SetActive(!hasTicket);
  ShowProgressBar(false);
}

void ChestInfo::ShowProgressBar(bool shown) const {
  if (progressContent) progressContent->Owner().SetActive(shown);
  if (!progress) return;
  progress->Owner().SetActive(shown);
  // A fill and a label on one track make a bar, whose empty track would otherwise be left behind.
  const auto track = progress->Owner().Parent();
  // Only a parent that holds both parts is taken for the track. Any other may hold more than the
  // bar and is left as it is.
  if (track && progressContent && progressContent->Owner().Parent().Get() == track.Get()) track->SetActive(shown);
}

void ChestInfo::OnClickOpenBoxChestInfo() {
  const auto panel = TimerLuckyBoxInterface::Instance();
  if (!panel) return;
  // Cleared before ShowProgress, which then draws the bar from the start. This is the popup's own
  // copy, and the next OnEnable reads the cached count again.
  _viewBoxSeen = 0;
  if (UISupplies::InFreeGiftTab) {
    IsEpic() ? panel->ActiveEpicBox() : panel->ActiveNormalBox();
    ShowProgress();
    FreeGiftTab::OnUpdateBoxUI.Raise(type);
  } else {
    IsEpic() ? panel->OnClickEpicBox() : panel->OnClickNormalBox();
    // Follows the panel's call, as opening may have used up the last ticket.
    RefreshButtons();
  }
}

void ChestInfo::OnClickBuyBoxChestInfo() {
  const auto panel = TimerLuckyBoxInterface::Instance();
  if (!panel) return;
  IsEpic() ? panel->OnClickBuyEpicBoxByGems() : panel->OnClickBuyNormalBoxByGems();
  // A refused purchase has said why in its own popup, and with no ticket the box would only add, behind it, the
  // notice that a box without one stays shut.
  if (Tickets() > 0) IsEpic() ? panel->OnClickEpicBox() : panel->OnClickNormalBox();
  // In the free-gift tab this would bring back the ticket view and its price button.
  if (!UISupplies::InFreeGiftTab) RefreshButtons();
}
