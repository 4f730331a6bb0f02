#include "Game/Rewards/Quests/QuestManager.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"
#include "Game/Rewards/Quests/BarQuest.h"
#include "Game/Rewards/Quests/ProgressQuest.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;
using Vuzad::Data::DailyQuestHandler;

namespace {

constexpr float kShowRowsDelay = 0.03f;

Engine::TimeSpan UntilMidnight() { return Engine::TimeSpan::FromSeconds(Helper::CalculateTimeLeftInDay()); }

}  // namespace

REGISTER_COMPONENT(QuestManager);

void QuestManager::Describe(Engine::Schema<QuestManager>& schema) {
  schema.Field("groupUI", &QuestManager::groupUI).Required();
  schema.Field("colorTxtStateOneProgress", &QuestManager::colorTxtStateOneProgress);
  schema.Field("colorTxtStateTwoProgress", &QuestManager::colorTxtStateTwoProgress);
  schema.Field("sprActiveLightIconQuest", &QuestManager::sprActiveLightIconQuest);
  schema.Field("sprNonActiveLightIconQuest", &QuestManager::sprNonActiveLightIconQuest);
  schema.Field("sprProgress", &QuestManager::sprProgress);
  schema.Field("sprProgressComplete", &QuestManager::sprProgressComplete);
  schema.Field("txtTimerResetQuest", &QuestManager::txtTimerResetQuest);
  schema.Field("eventsClaim", &QuestManager::eventsClaim);
  schema.Field("formatUpdateTextTimer", &QuestManager::formatUpdateTextTimer);
  schema.Field("listQuestBarObject", &QuestManager::listQuestBarObject);
  schema.Operation("SetupProgressQuest", &QuestManager::SetupProgressQuest);
  schema.Operation("ForceResetQuest", &QuestManager::ForceResetQuest);
  schema.Operation("PlaySound", &QuestManager::PlaySound);
}

void QuestManager::OnWake() {
  if (!instance) instance = this;
  for (const auto& row : listQuestBarObject) row->Owner().SetActive(false);
}

void QuestManager::OnStart() {
  const auto quests = DailyQuestHandler::Instance();
  DailyQuestHandler::NumberOfMissionCompleteChanged.Subscribe(this, &QuestManager::CopyClaimedCount);
  for (const auto& row : listQuestBarObject) row->SetupBarQuest();
  // The marks of the first use and of the day only say when to draw new quests. Lost with quests still open, they are
  // a broken store rather than a new player or a new day: the quests keep their progress, and the marks are written
  // again, so that the next day still resets.
  const bool firstUse = ClientDataCache::InitFirstQuest() == 0;
  if (firstUse) ClientDataCache::SetInitFirstQuest(1);
  if (quests->CheckNoQuest()) {
    ForceResetQuest();
    if (!firstUse) OnResetQuest.Raise();
  } else if (!Rewards::ReadStoredTime(ClientDataCache::QuestLastTime())) {
    ClientDataCache::SetQuestLastTime(Engine::Clock::Now().ToPlainText());
    SetupProgressQuest();
  } else if (IsNewDay()) {
    ForceResetQuest();
    OnResetQuest.Raise();
  } else {
    SetupProgressQuest();
  }
  SetupQuestUI();
}

void QuestManager::OnDestroy() {
  // The date stored is that of the last reset, not of leaving: a day that turned while the menu was open, with the tab
  // never shown, is still reset at the next start.
  if (instance.Get() == this) instance = {};
}

bool QuestManager::IsNewDay() const {
  // A stored date that does not read counts as none, and so as another day (the start has written a readable one).
  const auto last = Rewards::ReadStoredTime(ClientDataCache::QuestLastTime());
  return !last || last->Date() != Engine::Clock::Now().Date();
}

void QuestManager::OnEnable() { timer = UntilMidnight(); }

int QuestManager::NumberQuestCompleted() const {
  return static_cast<int>(
      std::ranges::count_if(listQuestBarObject, [](const auto& row) { return row->IsCompleted(); }));
}

bool QuestManager::CheckValueQuestCom(const std::vector<int>& values) const {
  return std::ranges::find(values, numberQuestComplete) != values.end();
}

void QuestManager::PlaySound(const Engine::Sound& clip) {
  clip ? SoundBase::Play(clip) : SoundBase::Play(&SoundBase::Click);
}

void QuestManager::ForceResetQuest() {
  const auto quests = DailyQuestHandler::Instance();
  if (const auto bar = ProgressQuest::instance) bar->HideTicks();
  Preferences::SetInt(ProgressQuest::kFirstMilestoneKey, 0);
  Preferences::SetInt(ProgressQuest::kLastMilestoneKey, 0);
  quests->ResetQuests();
  for (const auto& row : listQuestBarObject) row->ResetQuest();
  SetupProgressQuest();
  PickTodaysQuests();
  // The day and its five quests are on disk at once, so that no way of leaving skips or repeats the reset.
  quests->SaveAll();
  ClientDataCache::SetQuestLastTime(Engine::Clock::Now().ToPlainText());
  Preferences::Flush();
}

void QuestManager::PickTodaysQuests() {
  std::vector<std::pair<int, Engine::Ref<BarQuest>>> shuffled;
  for (const auto& row : listQuestBarObject) {
    row->Owner().SetActive(false);
    shuffled.emplace_back(rnd.Range(0, 1 << 30), row);
  }
  std::ranges::sort(shuffled, {}, &std::pair<int, Engine::Ref<BarQuest>>::first);
  const auto quests = DailyQuestHandler::Instance();
  for (size_t i = 0; i < shuffled.size() && i < kQuestsADay; ++i) quests->OpenQuest(shuffled[i].second->typeQuest);
  Engine::DelayedCall(this, kShowRowsDelay, [this] {
    SetupQuestUI();
    if (NotificationUIAuto::instance) NotificationUIAuto::instance->OnAchievementClaim();
  }).InRealTime();
}

void QuestManager::SetupQuestUI() {
  for (const auto& row : listQuestBarObject) {
    row->Owner().SetActive(row->data().isOpen);
    row->SetupBarQuest();
  }
}

void QuestManager::SetupProgressQuest() {
  const int claimed = DailyQuestHandler::Instance()->NumberOfMissionComplete();
  numberQuestComplete = claimed;
  const auto bar = ProgressQuest::instance;
  if (!bar) return;
  bar->slideProgressQuest->SetValue(0);
  for (const auto& icon : bar->listIcon) icon->SetSprite(sprNonActiveLightIconQuest);
  if (claimed < kQuestsADay && claimed < static_cast<int>(bar->listIcon.size()))
    bar->listIcon[claimed]->SetSprite(sprActiveLightIconQuest);
  bar->slideProgressQuest->SetValue(static_cast<float>(claimed));
  if (claimed == ProgressQuest::kFirstMilestone) bar->OpenR1();
  if (claimed == ProgressQuest::kLastMilestone) bar->OpenR3();
}

void QuestManager::OnUpdate() {
  timer -= Engine::TimeSpan::FromSeconds(Engine::Time::RealDelta());
  if (!groupUI->IsActiveInHierarchy()) return;
  if (timer <= Engine::TimeSpan{}) {
    eventsClaim.Raise();
    ResetQuest();
    OnResetQuest.Raise();
  } else if (txtTimerResetQuest) {
    txtTimerResetQuest->SetText(
        Engine::Localization::Get("quest_reset_in") +
        Engine::Format(formatUpdateTextTimer, static_cast<int>(timer.TotalHours()), timer.Minutes(), timer.Seconds()));
  }
}

void QuestManager::ResetQuest() {
  if (txtTimerResetQuest) txtTimerResetQuest->SetText("");
  // Once the day has turned: to the real next midnight, not a fixed day from when the countdown happened to end.
  timer = Engine::TimeSpan::FromDays(1);
  Engine::DelayedCall(this, kShowRowsDelay, [this] {
    timer = UntilMidnight();
    ForceResetQuest();
  }).InRealTime();
}
