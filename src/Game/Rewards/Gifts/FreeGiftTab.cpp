/*
 * Gives gifts for watched rewarded videos: gems and gold at once, or progress towards a normal or
 * an epic box. Daily allowances sit in view counters that are copied to ClientDataCache when they
 * change, while the videos seen towards a box live in the cache alone. OnEnable loads and, on
 * another day, refills the allowances; OnUpdate counts down to the next refill. A finished video
 * spends one allowance and then pays or adds progress. Opening a box locks the tab, leaves the
 * cost with LuckyBoxRewardUI and opens its popup; ResetAnimation unlocks the tab.
 */
#include "Game/Rewards/Gifts/FreeGiftTab.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Task.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Boxes/LuckyBoxRewardUI.h"
#include "Game/Rewards/Common/MoneyFlyIn.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"
#include "Game/Rewards/Supplies/UISupplies.h"
#include "Game/Rewards/Timers/StoredTime.h"

using Vuzad::Data::GameUnit;

namespace {

constexpr int kSecondsInDay = 86400;
constexpr int kRollTop = 100;  // rows are picked on 0 to 100, both ends included
constexpr float kBoxOpenSeconds = 1.1f;
constexpr int kGoldFlyIn = 0, kGemFlyIn = 1;
// The two skeletons play on different track numbers; idle and opening use the same one for a box,
// so the opening replaces the idle loop.
constexpr int kNormalTrack = 0, kEpicTrack = 1;

// The daily allowances and the box prices are all read from row 0.
const SupplyFreeGiftChestSheet& Quotas() { return SupplyFreeGiftChestSheet::Get(0); }

}  // namespace

REGISTER_COMPONENT(FreeGiftTab);

void FreeGiftTab::Describe(Engine::Schema<FreeGiftTab>& schema) {
  schema.Field("upToGold", &FreeGiftTab::upToGold);
  schema.Field("upToGem", &FreeGiftTab::upToGem);
  schema.Field("buttonWatchAdsGemGold", &FreeGiftTab::buttonWatchAdsGemGold).Required();
  schema.Field("buttonWatchAdsNormalBox", &FreeGiftTab::buttonWatchAdsNormalBox).Required();
  schema.Field("buttonWatchAdsEpicBox", &FreeGiftTab::buttonWatchAdsEpicBox).Required();
  schema.Field("textNormalBoxAds", &FreeGiftTab::textNormalBoxAds);
  schema.Field("textEpicBoxAds", &FreeGiftTab::textEpicBoxAds);
  schema.Field("textButtonGemGoldAds", &FreeGiftTab::textButtonGemGoldAds).Required();
  schema.Field("textButtonNormalBoxAds", &FreeGiftTab::textButtonNormalBoxAds).Required();
  schema.Field("textButtonEpicBoxAds", &FreeGiftTab::textButtonEpicBoxAds).Required();
  schema.Field("buttonClaimNormalBox", &FreeGiftTab::buttonClaimNormalBox);
  schema.Field("buttonClaimEpicBox", &FreeGiftTab::buttonClaimEpicBox);
  schema.Field("FormatUpdateTextTimerHMS", &FreeGiftTab::FormatUpdateTextTimerHMS);
  schema.Field("skeBoxNormal", &FreeGiftTab::skeBoxNormal);
  schema.Field("skeEpicNormal", &FreeGiftTab::skeEpicNormal);
  schema.Field("effectLuckyNornal", &FreeGiftTab::effectLuckyNornal);
  schema.Field("effectLuckyEpic", &FreeGiftTab::effectLuckyEpic);
  schema.Field("lockNavigationObj", &FreeGiftTab::lockNavigationObj);
  schema.Field("panelRewardLuckyBox", &FreeGiftTab::panelRewardLuckyBox).Required();
  schema.Field("panelRewardGemGold", &FreeGiftTab::panelRewardGemGold).Required();
  schema.Field("textGemReward", &FreeGiftTab::textGemReward);
  schema.Field("textGoldReward", &FreeGiftTab::textGoldReward);
  schema.Field("progressNormal", &FreeGiftTab::progressNormal);
  schema.Field("progressEpic", &FreeGiftTab::progressEpic);
  schema.Field("panelNormalBox", &FreeGiftTab::panelNormalBox);
  schema.Field("panelEpicBox", &FreeGiftTab::panelEpicBox);
  schema.Field("warningVideo", &FreeGiftTab::warningVideo);
  schema.Field("typeSpawnUIObj", &FreeGiftTab::typeSpawnUIObj);
  schema.Field("parrentStarSpawnUI", &FreeGiftTab::parrentStarSpawnUI);
  schema.Field("parrentGemSpawnUI", &FreeGiftTab::parrentGemSpawnUI);
  schema.Field("rectCloneGemSpawnUI", &FreeGiftTab::rectCloneGemSpawnUI);
  schema.Field("rectCloneStarSpawnUI", &FreeGiftTab::rectCloneStarSpawnUI);
  schema.Operation("OnClickWatchAdsGemGold", &FreeGiftTab::OnClickWatchAdsGemGold);
  schema.Operation("OnClickWatchAdsNormalBox", &FreeGiftTab::OnClickWatchAdsNormalBox);
  schema.Operation("OnClickWatchAdsEpicBox", &FreeGiftTab::OnClickWatchAdsEpicBox);
  schema.Operation("ActiveNormalBox", &FreeGiftTab::ActiveNormalBox);
  schema.Operation("ActiveEpicBox", &FreeGiftTab::ActiveEpicBox);
  schema.Operation("ResetAnimation", &FreeGiftTab::ResetAnimation);
  schema.Operation("PoolAnimStar", &FreeGiftTab::PoolAnimStar);
  schema.Operation("PoolAnimGem", &FreeGiftTab::PoolAnimGem);
}

// ---- Life

void FreeGiftTab::OnWake() {
  // The prices are read before UpdateUI needs them for its texts, bars and claim buttons.
  _exchangeAdsForNormalBox = Quotas().numberAd2OpenNormalBox;
  _exchangeAdsForEpicBox = Quotas().numberAd2OpenEpicBox;
  PlayIdle();
  // The "up to" texts take their figures from the last row, so that row has to hold the largest
  // amounts.
  const auto& last = FreeGiftSheet::Get(FreeGiftSheet::Count() - 1);
  maxGold = last.maxGold;
  maxGem = last.maxGem;
  if (upToGold) upToGold->SetTerm("supply_freegift_upto", {std::to_string(maxGold)});
  if (upToGem) upToGem->SetTerm("supply_freegift_upto", {std::to_string(maxGem)});
}

void FreeGiftTab::OnEnable() {
  _secondLeftInDay = Helper::CalculateTimeLeftInDay();
  _timeLeft = Engine::TimeSpan::FromSeconds(_secondLeftInDay);
  // The stored allowances are loaded before the day is checked, as a refill below replaces them.
  _viewGemGoldLeft = ClientDataCache::FreeGift_Reward_Ads_Count_GemGold_Left();
  _viewNormalBoxLeft = ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Left();
  _viewEpicBoxLeft = ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Left();
  // Only the day of the month is compared with the last refill.
  const auto refilled = Rewards::ReadStoredTime(ClientDataCache::FreeGift_WatchAds_Time());
  // A missing or unreadable time also leads to a refill, which covers the first visit.
  if (!refilled || refilled->Day() != Engine::Clock::Now().Day()) ResetWatchAds();
  if (IsEnabled()) UpdateUI();
}

void FreeGiftTab::OnStart() {
  OnUpdateBoxUI.Subscribe(this, &FreeGiftTab::OnUpdateBox);
  UpdateUI();
}

// Refills the counters, the store and the buttons together, then stamps the time so that the next
// OnEnable on the same day does not refill again. The videos already seen towards a box are left
// alone and carry over to the new day.
void FreeGiftTab::ResetWatchAds() {
  _viewGemGoldLeft = Quotas().numberAdsGemGoldADay;
  _viewNormalBoxLeft = Quotas().numberAdsNormalBoxADay;
  _viewEpicBoxLeft = Quotas().numberAdsEpicBoxADay;
  ClientDataCache::SetFreeGift_Reward_Ads_Count_GemGold_Left(_viewGemGoldLeft);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_NormalBox_Left(_viewNormalBoxLeft);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_EpicBox_Left(_viewEpicBoxLeft);
  ShowLeft(buttonWatchAdsGemGold, textButtonGemGoldAds, _viewGemGoldLeft);
  ShowLeft(buttonWatchAdsNormalBox, textButtonNormalBoxAds, _viewNormalBoxLeft);
  ShowLeft(buttonWatchAdsEpicBox, textButtonEpicBoxAds, _viewEpicBoxLeft);
  ClientDataCache::SetFreeGift_WatchAds_Time(Engine::Clock::Now().ToPlainText());
}

void FreeGiftTab::OnUpdate() {
  // Real time is used, so a changed or stopped game clock does not slow the countdown.
  _timeLeft -= Engine::TimeSpan::FromSeconds(Engine::Time::RealDelta());
  // The countdown is written just on buttons whose allowance is spent; the others keep their "ads
  // left" text. With 3725 seconds left the three values are 1, 2 and 5.
  if (_viewGemGoldLeft <= 0 || _viewNormalBoxLeft <= 0 || _viewEpicBoxLeft <= 0) {
    _totalHour = static_cast<int>(_timeLeft.TotalHours());
    _minute = _timeLeft.Minutes();
    _second = _timeLeft.Seconds();
    _timeLeftStr = Engine::Format(FormatUpdateTextTimerHMS, _totalHour, _minute, _second);
    if (_viewGemGoldLeft <= 0) textButtonGemGoldAds->SetText(_timeLeftStr);
    if (_viewNormalBoxLeft <= 0) textButtonNormalBoxAds->SetText(_timeLeftStr);
    if (_viewEpicBoxLeft <= 0) textButtonEpicBoxAds->SetText(_timeLeftStr);
  }
  // Midnight was reached with the tab open: the allowances come back without waiting for another
  // OnEnable, and a full day of 86400 seconds starts.
  if (_timeLeft <= Engine::TimeSpan{}) {
    ResetWatchAds();
    _secondLeftInDay = kSecondsInDay;
    _timeLeft = Engine::TimeSpan::FromSeconds(kSecondsInDay);
  }
}

// ---- The view

void FreeGiftTab::ShowLeft(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& text,
                           int left) const {
  button->SetInteractable(left > 0);
  // At zero the text is not touched, since OnUpdate writes the countdown there.
  if (left > 0) text->SetTerm("watch_ads_left", {std::to_string(left)});
}

// Redraws from the view counters for allowances and from the cache for videos seen, so a caller
// has to update both before it.
void FreeGiftTab::UpdateUI() {
  ShowLeft(buttonWatchAdsGemGold, textButtonGemGoldAds, _viewGemGoldLeft);
  ShowLeft(buttonWatchAdsNormalBox, textButtonNormalBoxAds, _viewNormalBoxLeft);
  ShowLeft(buttonWatchAdsEpicBox, textButtonEpicBoxAds, _viewEpicBoxLeft);
  const int normalSeen = ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Seen();
  const int epicSeen = ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Seen();
  if (textNormalBoxAds) textNormalBoxAds->SetText(Engine::Format("{0} / {1}", normalSeen, _exchangeAdsForNormalBox));
  if (textEpicBoxAds) textEpicBoxAds->SetText(Engine::Format("{0} / {1}", epicSeen, _exchangeAdsForEpicBox));
  if (buttonClaimNormalBox) buttonClaimNormalBox->SetActive(normalSeen >= _exchangeAdsForNormalBox);
  if (buttonClaimEpicBox) buttonClaimEpicBox->SetActive(epicSeen >= _exchangeAdsForEpicBox);
  // The price is tested to avoid dividing by zero. With 3 videos seen of 5 the bar stands at 0.6.
  if (progressNormal && _exchangeAdsForNormalBox > 0)
    progressNormal->SetFillAmount(static_cast<float>(normalSeen) / static_cast<float>(_exchangeAdsForNormalBox));
  if (progressEpic && _exchangeAdsForEpicBox > 0)
    progressEpic->SetFillAmount(static_cast<float>(epicSeen) / static_cast<float>(_exchangeAdsForEpicBox));
  // One box panel is shown at a time: 0 is the normal box and 1 the epic one.
  const int shown = ClientDataCache::FreeGift_Box_Type();
  if (panelNormalBox) panelNormalBox->SetActive(shown == 0);
  if (panelEpicBox) panelEpicBox->SetActive(shown == 1);
}

// Asks the cache, so it stays true after a box is opened until the reward popup pays and the count
// goes back to zero.
bool FreeGiftTab::CheckIfNormalBoxCanClaim() const {
  return ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Seen() >= _exchangeAdsForNormalBox;
}

bool FreeGiftTab::CheckIfEpicBoxCanClaim() const {
  return ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Seen() >= _exchangeAdsForEpicBox;
}

// ---- Ads

void FreeGiftTab::WatchAd(const std::string& placement, void (FreeGiftTab::*paid)()) {
  const auto ads = AdsManager::Instance();
  // Nothing is spent here. The allowance goes down in `paid`, which is handed over as the video's
  // reward callback; with no video ready the warning appears and the allowance is kept.
  if (ads->IsRewardedVideoReady()) {
    ads->ShowVideoReward(
        this, [this, paid] { (this->*paid)(); }, {}, placement);
  } else if (warningVideo) {
    warningVideo->SetActive(true);
  }
  SoundBase::Play(&SoundBase::Click);
}

void FreeGiftTab::OnClickWatchAdsGemGold() {
  WatchAd("gem_gold_free_gift", &FreeGiftTab::OnCompletedRewardedAdsGemGold);
}
void FreeGiftTab::OnClickWatchAdsNormalBox() {
  WatchAd("normal_box_free_gift", &FreeGiftTab::OnCompletedRewardedAdsNormalBox);
}
void FreeGiftTab::OnClickWatchAdsEpicBox() {
  WatchAd("epic_box_free_gift", &FreeGiftTab::OnCompletedRewardedAdsEpicBox);
}

// Works on the caller's counter and leaves storing it to the caller. 3 becomes 2; 1, 0 or less
// becomes 0 and turns the button off.
void FreeGiftTab::SpendAd(int& left, const Engine::Ref<Engine::Button>& button) {
  if (left <= 1) {
    left = 0;
    button->SetInteractable(false);
  } else {
    --left;
  }
}

// Takes the first row whose ratio reaches the roll, so the ratios are running totals and have to
// rise. With 50, 80 and 100, rolls 0 to 50 give row 0, 51 to 80 row 1, and 81 to 100 row 2. A roll
// above the last ratio falls to the last row; an empty list gives -1.
int FreeGiftTab::PickRow(int roll, const std::vector<int>& ratios) {
  for (size_t row = 0; row < ratios.size(); ++row) {
    if (ratios[row] >= roll) return static_cast<int>(row);
  }
  return static_cast<int>(ratios.size()) - 1;
}

void FreeGiftTab::OnCompletedRewardedAdsGemGold() {
  Vorn::Logger::Log("Completed Ads GemGold");
  // The spent allowance is stored before the prize is worked out and paid.
  SpendAd(_viewGemGoldLeft, buttonWatchAdsGemGold);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_GemGold_Left(_viewGemGoldLeft);

  // A position in these lists is used as the row number for FreeGiftSheet::Get, so the table has
  // to be walked in that same order.
  std::vector<int> gemRatios, goldRatios;
  for (const auto& [key, row] : FreeGiftSheet::GetDictionary()) {
    gemRatios.push_back(row.ratioGem);
    goldRatios.push_back(row.ratioGold);
  }
  // Gems and gold are rolled separately and may come from different rows. The top of the range is
  // exclusive, hence the added one.
  const auto& gemRow = FreeGiftSheet::Get(PickRow(Engine::Random::Range(0, kRollTop + 1), gemRatios));
  const auto& goldRow = FreeGiftSheet::Get(PickRow(Engine::Random::Range(0, kRollTop + 1), goldRatios));
  // With a minimum of 5 and a maximum of 10 the call is Range(5, 11), which can give 10.
  const int gem = Engine::Random::Range(gemRow.minGem, gemRow.maxGem + 1);
  const int gold = Engine::Random::Range(goldRow.minGold, goldRow.maxGold + 1);

  if (textGemReward) textGemReward->SetNumber(gem);
  if (textGoldReward) textGoldReward->SetNumber(gold);
  // The tab turns this off before its reward popups and does not turn it on again itself.
  KivManager::Instance()->EscIsBack = false;
  KivManager::Instance()->OpenPopup(panelRewardGemGold);
  UpdateUI();

  // Both amounts are added to the wallet and logged as two separate entries, one for each
  // currency.
  GameUnit::Instance()->AddGem(gem);
  GameUnit::Instance()->AddStar(gold);
  const int level = ClientDataCache::OpenLevelNormal();
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_SUPPLY_FREEGIFT,
                          ResourceConstants::ITEM_SUPPLY_GEMGOLD_ID, ResourceConstants::CURRENCY_GEM, gem, level);
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_SUPPLY_FREEGIFT,
                          ResourceConstants::ITEM_SUPPLY_GEMGOLD_ID, ResourceConstants::CURRENCY_GOLD, gold, level);
}

// A finished video gives no prize here: the day's allowance goes down by one, the videos seen go
// up by one, and UpdateUI shows the claim button once the price is met.
void FreeGiftTab::OnCompletedRewardedAdsNormalBox() {
  SpendAd(_viewNormalBoxLeft, buttonWatchAdsNormalBox);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_NormalBox_Left(_viewNormalBoxLeft);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_NormalBox_Seen(
      ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Seen() + 1);
  UpdateUI();
}

// Works as for the normal box, on the epic box's own counters.
void FreeGiftTab::OnCompletedRewardedAdsEpicBox() {
  SpendAd(_viewEpicBoxLeft, buttonWatchAdsEpicBox);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_EpicBox_Left(_viewEpicBoxLeft);
  ClientDataCache::SetFreeGift_Reward_Ads_Count_EpicBox_Seen(ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Seen() +
                                                             1);
  UpdateUI();
}

// ---- Free boxes

void FreeGiftTab::ActiveNormalBox() { OpenFreeBox(BoxType::NormalBox); }
void FreeGiftTab::ActiveEpicBox() { OpenFreeBox(BoxType::EpicBox); }

// Runs the opening in order: lock the tab, hand over the cost, name the box for the reward popup,
// play the animation, and open the popup when it has had time to run. The videos seen are still
// counted at the end of this method, so the UpdateUI call leaves the claim button showing; the
// lock is what holds back a second tap.
void FreeGiftTab::OpenFreeBox(BoxType box) {
  const bool epic = box == BoxType::EpicBox;
  if (lockNavigationObj) lockNavigationObj->SetActive(true);
  HoldSeenAds(epic);
  LuckyBoxRewardUI::keyOpenLuckyBox = epic ? 1 : 0;
  if (const auto skeleton = epic ? skeEpicNormal : skeBoxNormal) {
    const int track = epic ? kEpicTrack : kNormalTrack;
    skeleton->SetAnimation(track, epic ? "rung_hopvang" : "rung_hopxanh", false);
    // Queued behind the first animation on the same track, so the box shakes and then opens.
    skeleton->AddAnimation(track, epic ? "open_hopvang" : "open_hopxanh", false);
  }
  KivManager::Instance()->EscIsBack = false;
  // The 1.1 seconds run in real time, so a stopped game clock does not hold back the popup. The
  // box kind is copied into the lambda.
  Engine::DelayedCall(this, kBoxOpenSeconds, [this, epic] {
    if (const auto effect = epic ? effectLuckyEpic : effectLuckyNornal) effect->Play();
    KivManager::Instance()->OpenPopup(panelRewardLuckyBox);
  }).InRealTime();
  if (NotificationUIAuto::instance) NotificationUIAuto::instance->SetActiveNotifyUISupply();
  UpdateUI();
}

void FreeGiftTab::HoldSeenAds(bool epic) {
  // The ads watched towards the box are used up with its prize, when the reward popup pays it.
  LuckyBoxRewardUI::HoldCost([epic] {
    epic ? ClientDataCache::SetFreeGift_Reward_Ads_Count_EpicBox_Seen(0)
         : ClientDataCache::SetFreeGift_Reward_Ads_Count_NormalBox_Seen(0);
    if (NotificationUIAuto::instance) NotificationUIAuto::instance->SetActiveNotifyUISupply();
  });
}

// Answers OnUpdateBoxUI by drawing the box as already spent, with a count of 0 and an empty bar,
// while the cache still holds the videos until the prize is paid. Calling UpdateUI here would
// bring the old count back to the screen.
void FreeGiftTab::OnUpdateBox(BoxType boxType) {
  const bool epic = boxType == BoxType::EpicBox;
  // Box types other than the two free ones are ignored before anything is locked or held.
  if (boxType != BoxType::EpicBox && boxType != BoxType::NormalBox) return;
  // Until the reward popup pays, the tab takes no tap, so that the box is not opened a second time on the ads that
  // are still counted; they are used up with the prize, in the same save, so that a game killed before it keeps them.
  if (lockNavigationObj) lockNavigationObj->SetActive(true);
  HoldSeenAds(epic);
  LuckyBoxRewardUI::keyOpenLuckyBox = epic ? 1 : 0;
  const int left = epic ? _viewEpicBoxLeft : _viewNormalBoxLeft;
  ShowLeft(epic ? buttonWatchAdsEpicBox : buttonWatchAdsNormalBox, epic ? textButtonEpicBoxAds : textButtonNormalBoxAds,
           left);
  const int needed = epic ? _exchangeAdsForEpicBox : _exchangeAdsForNormalBox;
  if (const auto text = epic ? textEpicBoxAds : textNormalBoxAds) text->SetText(Engine::Format("{0} / {1}", 0, needed));
  // The claim button stays just for a box whose price is zero, as a count of 0 already meets it.
  if (const auto claim = epic ? buttonClaimEpicBox : buttonClaimNormalBox) claim->SetActive(needed <= 0);
  if (const auto fill = epic ? progressEpic : progressNormal) fill->SetFillAmount(0);
}

void FreeGiftTab::PlayIdle() const {
  if (skeBoxNormal) skeBoxNormal->SetAnimation(kNormalTrack, "hopxanh", true);
  if (skeEpicNormal) skeEpicNormal->SetAnimation(kEpicTrack, "hopvang", true);
}

// Brings the boxes back to their idle loops and releases the lock set by OpenFreeBox or
// OnUpdateBox. Without this call the tab would stay locked.
void FreeGiftTab::ResetAnimation() {
  PlayIdle();
  if (lockNavigationObj) lockNavigationObj->SetActive(false);
  // Outside the free gift tab the turn does not pass on, so the same box is shown next time.
  if (!UISupplies::InFreeGiftTab) return;
  // The two free boxes take turns.
  const int next = ClientDataCache::FreeGift_Box_Type() == 0 ? 1 : 0;
  ClientDataCache::SetFreeGift_Box_Type(next);
  if (panelNormalBox) panelNormalBox->SetActive(next == 0);
  if (panelEpicBox) panelEpicBox->SetActive(next == 1);
}

// ---- Fly-ins

void FreeGiftTab::PoolAnimStar(int /*amount*/) { SpawnFlyIn(kGoldFlyIn, parrentStarSpawnUI, rectCloneStarSpawnUI); }
// The amount is ignored here as for stars: the fly-in looks the same however much was won.
void FreeGiftTab::PoolAnimGem(int /*amount*/) { SpawnFlyIn(kGemFlyIn, parrentGemSpawnUI, rectCloneGemSpawnUI); }

void FreeGiftTab::SpawnFlyIn(int kind, const Engine::Ref<Engine::Object>& parent,
                             const Engine::Ref<Engine::RectTransform>& from) const {
  // The kind is an index into typeSpawnUIObj, 0 for gold and 1 for gems; a list too short for it
  // means no fly-in.
  if (kind < static_cast<int>(typeSpawnUIObj.size())) Rewards::FlyMoney(typeSpawnUIObj[kind], parent, from);
}
