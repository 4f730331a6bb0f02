/*
 * Settles a finished level and presents the result. OnStart banks the collected gold, then grades
 * a victory or logs a defeat, saves the wallet and schedules the counters. A victory pays medals
 * for goals met for the first time and a reward for the first clear. The counters are display
 * alone, since the money is already in the wallet when they start. Until the player leaves for the
 * menu, a bonus can multiply the collected gold.
 */
#include "Game/Stages/End/EndGameUI.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Analytics/LogAppsFlyerAndFacebook.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/DOTweenExtension.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/BattleSheets.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Offers/Starter/BuyPlaneTry.h"
#include "Game/Menu/Rating/RatingSystem.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Stages/End/LevelGoal.h"
#include "Game/Stages/End/LevelResult.h"
#include "Game/Stages/Flow/CampaignPlay.h"
#include "Game/Stages/Flow/UIManager.h"

namespace {

namespace Data = Vuzad::Data;
using DOTweenExtension::DOTweenExtension::DOTextInt;

// A score of 200000 is kept; 200001 is set to 0 by KeepBestScore.
constexpr int kHighestPlausibleScore = 200000;
constexpr int kFramesBeforeCounting = 10;
// Paid on top of the gold already banked, so 100 gold earns 300 more and ends as 400, four times
// the start.
constexpr int kBonusFactor = 3;
// The highest value of sosao: 1 for the win and 1 for each of the two other goals.
constexpr int kEveryGoalMet = 3;

Engine::Ref<Data::GameUnit> Wallet() { return Data::GameUnit::Instance(); }

int Sum(const std::map<std::string, int>& counts) {
  int sum = 0;
  for (const auto& [id, count] : counts) sum += count;
  return sum;
}

// A whole of zero gives 0 instead of a division by zero. The casts keep the fraction: 3 of 4 is
// 0.75, where whole numbers would give 0.
float Share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

/// Pays a medal for a feat, unless it has been achieved before.
void Achieve(bool& achieved) {
  // Sets the flag in the caller's LevelResult as it tests it, so the code stored afterwards
  // includes the new feat and a later play does not pay for it again.
  if (std::exchange(achieved, true)) return;
  Wallet()->AddMedal(1);
  ClientDataCache::SetTotalStarRemaining(ClientDataCache::TotalStarRemaining() + 1);
  Data::AchievementHandler::Instance()->PlusAchievement(Data::AchievementType::TotalCollectedMedals, 1);
  SoundBase::Play(&SoundBase::Dapsao);
}

void LogGoal(std::string_view goal, float share) {
  // Logged as a whole percentage from 0 to 100: 0.756 becomes 76.
  FirebaseLogger::LogLevelGoal(ShowPopUpChoose::openLevel, ShowPopUpChoose::modePlay, goal,
                               Engine::RoundToInt(Engine::Clamp01(share) * 100));
}

void LogIncome(std::string_view source, std::string_view currency, int amount) {
  const int level = ShowPopUpChoose::openLevel;
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, source, std::to_string(level), currency, amount, level);
}

}  // namespace

REGISTER_COMPONENT(EndGameUI);

void EndGameUI::Describe(Engine::Schema<EndGameUI>& schema) {
  schema.Field("checkMission", &EndGameUI::checkMission);
  schema.Field("duration", &EndGameUI::duration);
  schema.Field("star", &EndGameUI::star).Required();
  schema.Field("total", &EndGameUI::total).Required();
  schema.Field("goldPlus", &EndGameUI::goldPlus).Required();
  schema.Field("level", &EndGameUI::level).Required();
  schema.Field("x2Star", &EndGameUI::x2Star).Required();
  schema.Field("rewardArea", &EndGameUI::rewardArea);
  schema.Field("noGoldReward", &EndGameUI::noGoldReward);
  schema.Field("noGemReward", &EndGameUI::noGemReward);
  schema.Field("noModuleReward", &EndGameUI::noModuleReward);
  schema.Field("bl", &EndGameUI::bl).Required();
  schema.Field("missionCompleted", &EndGameUI::missionCompleted);
  schema.Field("sosao", &EndGameUI::sosao);
  schema.Field("totalScore", &EndGameUI::totalScore);
  schema.Operation("NextLevel", &EndGameUI::NextLevel);
  schema.Operation("NextLevelWithoutAds", &EndGameUI::NextLevelWithoutAds);
  schema.Operation("ReStart", &EndGameUI::ReStart);
  schema.Operation("WatchAds", &EndGameUI::WatchAds);
  schema.Operation("OnRewardedComplete", &EndGameUI::OnRewardedComplete);
  schema.Operation("ExtraStar", &EndGameUI::ExtraStar);
  schema.Operation("ShowLevel", &EndGameUI::ShowLevel);
  schema.Operation("RecievedRewardWhenCompleteMission", &EndGameUI::RecievedRewardWhenCompleteMission);
  schema.Operation("ShowAds", &EndGameUI::ShowAds);
}

void EndGameUI::OnStart() {
  Helper::isDemo = false;
  checkAds = ClientDataCache::CheckShowAds();
  onlineScoreLocal = OnlineCache::ScoreLocal();
  if (const auto music = MusicBase::instance()) music->StopMusic();
  if (Engine::Scenes::ActiveName() == "Lose") SoundBase::Play(&SoundBase::Lose);
  ShowLevel();

  // The name of the active scene decides the outcome, so renaming Win would make each victory
  // count as a defeat.
  isWin = Engine::Scenes::ActiveName() == "Win";
  RatingSystem::ReadyToRate = isWin;
  totalScore = Corvane::LevelManagerCore::Score();
  // The collected gold is banked after a defeat too.
  Wallet()->AddStar(playerStar);
  isWin ? RecordVictory() : RecordDefeat();

  if (EventInit::IsInitialized) EventInit::Instance()->ExitMode();
  DropGoldHandler::Instance()->Exit();
  // Saved after the gold and the rewards are added, and before the counters run, so leaving early
  // loses none of them.
  Wallet()->Save();
  // The handle is kept so that WatchAds can cancel the wait and start the counters itself.
  pendingCountUp_ = Run(CountUpAfter(kFramesBeforeCounting));
  AccountManager::Instance().UpdateToServer("end_game", true);
  FirebaseLogger::LogCoinChange("Gold", playerStar, Wallet()->StarNumber(), FirebaseLogger::EVENT_LEVEL_COMPLETE);
}

void EndGameUI::ShowLevel() {
  // For a mode that is not itself a campaign difficulty, the level text stays as it was.
  if (ShowPopUpChoose::modePlay == CampaignPlay::Difficulty()) level->SetText(CampaignPlay::Caption());
}

// ---- The result

void EndGameUI::RecordVictory() {
  if (const auto sound = SoundBase::instance()) sound->Stop();
  SoundBase::Play(&SoundBase::CompleteMission);

  const int played = ShowPopUpChoose::openLevel;
  // Must come before CompleteLevel, which is given missionCompleted, and before AdvanceQuests,
  // which reads sosao. Grade sets both.
  Grade();
  LevelsMap::CompleteLevel(played, missionCompleted, ShowPopUpChoose::modePlay);
  ShowPopUpChoose::isWin = true;
  AdvanceQuests();
  if (played == 1 && ShowPopUpChoose::modePlay == 0) ClientDataCache::SetPassLv1(1);
  KeepBestScore();

  FirebaseLogger::LogLevelComplete(CampaignPlay::LevelCode(), CampaignPlay::Difficulty() + 1);
  FirebaseLogger::LogLevelComplete(CampaignPlay::ModeName(), played, LevelsMap::logLevelHighest);
  LogAppsFlyerAndFacebook::TrackFacebookCompleteLevel(std::to_string(played), CampaignPlay::ModeName());
}

void EndGameUI::RecordDefeat() const {
  BuyPlaneTry::isPlayPlaneTry = false;
  FirebaseLogger::LogLevelFail(CampaignPlay::LevelCode(), FirebaseLogger::EVENT_LEVEL_FAIL,
                               ShowPopUpChoose::modePlay + 1);
  FirebaseLogger::LogLevelFail(CampaignPlay::ModeName(), ShowPopUpChoose::openLevel, LevelsMap::logLevelHighest);
}

void EndGameUI::Grade() {
  // Starts from the goals met in earlier plays and adds those of this one, so a goal once met
  // stays met after a weaker run.
  LevelResult result = LevelResult::FromCode(ClientDataCache::LevelStarCountConst());
  // Tested before Achieve sets cleared further down; after that, the first win would look like a
  // repeat and go without its reward.
  if (result.cleared) {
    rewardArea->SetActive(false);
  } else {
    LookUpFirstClearReward();
    RecievedRewardWhenCompleteMission();
  }

  totalEnemyKill = Sum(Corvane::LevelManagerCore::enemyKilled);
  totalEnemy = Sum(Corvane::LevelManagerCore::enemySpawned);
  const float killed = Share(totalEnemyKill, totalEnemy);
  const float health = Share(playerHp, playerMaxHp);
  const bool killedEnough = killed >= LevelGoal::KilledPercent;
  const bool keptEnough = health >= LevelGoal::HpPercent;
  // Each true goal adds 1, so a win with enough health but too few kills gives 2. This counts the
  // present play alone, unlike result.
  sosao = 1 + killedEnough + keptEnough;

  Achieve(result.cleared);
  if (killedEnough) Achieve(result.killGoal);
  if (keptEnough) Achieve(result.healthGoal);
  // Taken after the three Achieve calls, so that it holds the goals they have just set.
  missionCompleted = result.Code();

  // The first mark is always lit, as grading follows a victory. The other two also show goals met
  // in earlier plays, and health comes before kills here.
  checkMission.at(0)->SetActive(true);
  checkMission.at(1)->SetActive(result.healthGoal);
  checkMission.at(2)->SetActive(result.killGoal);
  LogGoal(FirebaseLogger::EVENT_LEVEL_PERCENT_DESTROY_ENEMY, killed);
  LogGoal(FirebaseLogger::EVENT_LEVEL_PERCENT_HP_REMAINNING, health);
}

void EndGameUI::LookUpFirstClearReward() {
  // Levels count from 1 and rows from 0, so level 1 reads row 0.
  const auto& row = RewardWhenCompleteMissionSheet::Get(ShowPopUpChoose::openLevel - 1);
  const int difficulty = CampaignPlay::Difficulty();
  // The order in each array is normal, hard, crazy, so difficulty 1 takes the hard column. The
  // index is not checked and must be 0, 1 or 2.
  goldToAdd = std::array{row.normal_gold, row.hard_gold, row.crazy_gold}[difficulty];
  gemToAdd = std::array{row.normal_gem, row.hard_gem, row.crazy_gem}[difficulty];
  moduleToAdd = std::array{row.normal_module, row.hard_module, row.crazy_module}[difficulty];
}

// Pays the amounts that LookUpFirstClearReward has set, so that must run first. Whether the reward
// is still due is for the caller to decide, as Grade does.
void EndGameUI::RecievedRewardWhenCompleteMission() {
  noGoldReward->SetNumber(goldToAdd);
  noGemReward->SetNumber(gemToAdd);
  noModuleReward->SetNumber(moduleToAdd);
  Wallet()->AddStar(goldToAdd);
  Wallet()->AddGem(gemToAdd);
  Wallet()->AddModule(moduleToAdd);
  LogIncome(ResourceConstants::ITEM_PLAY_COMPLETE_LEVEL, ResourceConstants::CURRENCY_GOLD, goldToAdd);
  LogIncome(ResourceConstants::ITEM_PLAY_COMPLETE_LEVEL, ResourceConstants::CURRENCY_GEM, gemToAdd);
  LogIncome(ResourceConstants::ITEM_PLAY_COMPLETE_LEVEL, ResourceConstants::CURRENCY_MODULE, moduleToAdd);
}

void EndGameUI::AdvanceQuests() const {
  using enum Data::DailyQuestType;
  const auto quests = Data::DailyQuestHandler::Instance();
  // This quest needs all the goals in a single play; the one below advances with any win at its
  // difficulty.
  if (sosao == kEveryGoalMet) quests->PlusQuest(1, MissionsComplete);
  quests->PlusQuest(1, std::array{NormalIsEasy, HardIsHandle, CrazyIsPossible}[CampaignPlay::Difficulty()]);
}

void EndGameUI::KeepBestScore() {
  if (totalScore > kHighestPlausibleScore) {
    Engine::Log::Info("Impossible");
    // The counter shows this zero as well, since CountUp reads totalScore later.
    totalScore = 0;
  }
  // The stored best can only rise here: an equal or lower score leaves it alone.
  if (onlineScoreLocal < totalScore) OnlineCache::SetScoreLocal(totalScore);
}

// ---- The counters and the bonus

Engine::Routine EndGameUI::CountUpAfter(int frames) {
  co_await Engine::Frames(frames);
  CountUp();
}

// The two counters run one after the other: gold for one duration, then the score for another.
// With no gold, the bonus is withdrawn and the score starts at once.
void EndGameUI::CountUp() {
  const Engine::Sequence counters = Engine::Tweens::NewSequence(this);
  if (playerStar <= 0) {
    WithdrawBonus();
  } else {
    counters.Append(DOTextInt(star, 0, playerStar, duration));
    goldPlus->SetText(Engine::Format(ScriptLocalization::gold_plus(), kBonusFactor * playerStar));
  }
  // Kept so that WatchAds can bring the counters to their end.
  mySequence = counters.Append(DOTextInt(total, 0, totalScore, duration));
}

void EndGameUI::WithdrawBonus() {
  // Ends the running tween at its final state, so the button is not left halfway through its
  // animation.
  Engine::Tweens::KillId("x2Star", Engine::Ending::Complete);
  goldPlus->Owner().SetActive(false);
  x2Star->SetInteractable(false);
}

void EndGameUI::WatchAds() {
  // Counters that began after the bonus would overwrite it.
  if (pendingCountUp_.IsRunning()) {
    pendingCountUp_.Cancel();
    CountUp();
  }
  // Completing the sequence puts both counters at their final values before the video starts.
  mySequence.Kill(Engine::Ending::Complete);
  AdsManager::Instance()->ShowVideoReward(
      this, [this] { OnRewardedComplete(); }, {}, "end_game_plus");
  SoundBase::Play(&SoundBase::Click);
}

void EndGameUI::ExtraStar() {
  if (playerStar <= 0) return;
  const int bonus = kBonusFactor * playerStar;
  // The button is disabled before the bonus is paid, so it cannot be pressed for a second one.
  WithdrawBonus();
  Engine::Tweens::PunchScale(star->Owner(), {0.5f, 0.5f}, duration * 0.25f, 2, 0.1f).Delayed(0.1f);
  // Continues from the gold already shown: 50 counts on to 200. The field playerStar itself keeps
  // its value.
  DOTextInt(star, playerStar, playerStar + bonus, duration);

  Wallet()->AddStar(bonus);
  LogIncome(ResourceConstants::ITEM_PLAY_COMPLETE_LEVEL_MULTIPLY, ResourceConstants::CURRENCY_GOLD, bonus);
  FirebaseLogger::LogCoinChange("Gold", playerStar, Wallet()->StarNumber(), "x4_Star");
}

// ---- Exits

void EndGameUI::NextLevel() {
  // Set before the scene loads, so that the flag is in place when the menu opens. A defeat leaves
  // it alone.
  if (isWin) ShowPopUpChoose::checkGoUISelectMap = true;
  NextLevelWithoutAds();
  ShowAds();
}

void EndGameUI::NextLevelWithoutAds() {
  bl->LoadScene("Menu");
  SoundBase::Play(&SoundBase::Click);
}

// Also goes to the menu rather than straight back into the battle; the flag set first is what
// differs from NextLevel.
void EndGameUI::ReStart() {
  ShowPopUpChoose::checkGoUISelectLevel = true;
  NextLevelWithoutAds();
  ShowAds();
}

// Passes the value of checkAds read in OnStart, so a change to the saved setting since then has no
// effect on this exit.
void EndGameUI::ShowAds() { UIManager::CountExit(checkAds); }
