/*
 * Fills the popup of the level named by ShowPopUpChoose::openLevel and starts its battle. Showing
 * the popup leads to ShowOpenLevel, which settles the level and difficulty and passes them to
 * ShowDifficulty; that stores the choice, fetches the reward and refreshes the display. A tap on
 * another difficulty enters at ShowDifficulty. Results are read from the save cache at each
 * refresh, so nothing here has to be kept in step with them. The chosen mode is also written to
 * ShowPopUpChoose::modePlay, outside this popup.
 */
#include "Game/Menu/Map/UISelectLevel.h"

#include <tuple>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/BattleSheets.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/End/LevelGoal.h"
#include "Game/Stages/End/LevelResult.h"

namespace {

constexpr int kDogTagsNeeded = 5;

// The position in the list is the difficulty or challenge number handed to holds, so the images
// must be set up in that order.
void ShowWhere(const std::vector<Engine::Ref<Engine::Image>>& marks, auto holds) {
  for (int i = 0; i < std::ssize(marks); ++i) marks[i]->Owner().SetActive(holds(i));
}

}  // namespace

REGISTER_COMPONENT(UISelectLevel);

void UISelectLevel::Describe(Engine::Schema<UISelectLevel>& schema) {
  using Self = UISelectLevel;
  schema.Field("txtLevel", &Self::txtLevel).Required();
  schema.Field("imagesDifficultySelect", &Self::imagesDifficultySelect).Required();
  schema.Field("imagesDifficultyLock", &Self::imagesDifficultyLock).Required();
  schema.Field("imagesChallengeDone", &Self::imagesChallengeDone).Required();
  schema.Field("rewardStarTick", &Self::rewardStarTick).Required();
  schema.Field("rewardGemTick", &Self::rewardGemTick).Required();
  schema.Field("rewardModuleTick", &Self::rewardModuleTick).Required();
  schema.Field("rewardStarValues", &Self::rewardStarValues).Required();
  schema.Field("rewardGemValues", &Self::rewardGemValues).Required();
  schema.Field("rewardModuleValues", &Self::rewardModuleValues).Required();
  schema.Field("uiUpgradePopup", &Self::uiUpgradePopup);
  schema.Field("dimmer", &Self::dimmer);
  schema.Field("buttonPlay", &Self::buttonPlay).Required();
  schema.Operation("OnClickButtonMap", &Self::OnClickButtonMap);
  schema.Operation("OnClickButtonUpgrade", &Self::OnClickButtonUpgrade);
  schema.Operation("OnClickButtonPlay", &Self::OnClickButtonPlay);
  schema.Operation("OnClickChangeDifficulty", &Self::OnClickChangeDifficulty);
}

void UISelectLevel::OnWake() {
  _playEffect = buttonPlay->Owner().Get<Engine::ColorEffect>();
  // Opened again while it is still fading out, it is not enabled anew.
  Owner().Get<Engine::Popup>()->onShow.Subscribe(this, &UISelectLevel::ShowOpenLevel);
  if (uiUpgradePopup) {
    // These subscriptions are made once and are not dropped in OnDisable, so the hangar's closing
    // is still heard when this popup is already disabled.
    uiUpgradePopup->onShow.Subscribe(this, [this] { HangarShown(true); });
    uiUpgradePopup->onHide.Subscribe(this, [this] { HangarShown(false); });
  }
}

void UISelectLevel::HangarShown(bool shown) {
  // Back in place however the hangar closes, also after this popup, as when the whole stack is closed.
  if (dimmer && (!shown || Owner().Get<Engine::Popup>()->IsVisible())) dimmer->SetActive(!shown);
}

void UISelectLevel::OnEnable() {
  // Dog tags can change while the popup is open, and the play button depends on them. OnEnable
  // refreshes everything, so changes missed while disabled do not matter.
  DogTagHandler::OnDogTagChangedSuccess.Subscribe(this, &UISelectLevel::OnDogTagChange);
  ShowOpenLevel();
}

void UISelectLevel::OnDisable() { DogTagHandler::OnDogTagChangedSuccess.Unsubscribe(this); }

void UISelectLevel::ShowOpenLevel() {
  // The exchange stores the new level and returns the old one for the comparison. Reopening level
  // 7 after level 7 keeps the difficulty last chosen; coming from level 6 picks the highest one
  // open.
  const bool isSameLevel = std::exchange(_currentLevel, ShowPopUpChoose::openLevel) == ShowPopUpChoose::openLevel;
  txtLevel->SetTerm("level_number", {std::to_string(_currentLevel)});
  // The locks depend on the level and its results, not on the chosen difficulty, so they are
  // refreshed here and not in ShowDifficulty.
  UpdateUIDifficultyButton();
  ShowDifficulty(isSameLevel ? _currentModeChosen : GetHighestDifficulty());
}

void UISelectLevel::ShowDifficulty(int difficulty) {
  // The mode must be set first, as the updates below read it, and the sheet must be fetched before
  // UpdateUIReward shows its amounts.
  ShowPopUpChoose::modePlay = _currentModeChosen = difficulty;
  FetchDataFromSheet();
  UpdateUISelectDifficulty();
  UpdateUIChallengeComplete();
  UpdateUIReward();
  UpdateUIPlayButton();
  Owner().Get<LevelGoal>()->UpdateText();
}

// ---- Buttons

void UISelectLevel::OnClickButtonMap() {
  KivManager::Instance()->Back();
  SoundBase::Play(&SoundBase::Click);
}

void UISelectLevel::OnClickButtonUpgrade() {
  KivManager::Instance()->OpenPopup(uiUpgradePopup);
  SoundBase::Play(&SoundBase::Click);
}

void UISelectLevel::OnClickButtonPlay() {
  const auto dogTags = DogTagHandler::Instance();
  // Checked again at the tap, before any dog tag is taken or the scene is changed.
  if (!dogTags->DogTagAvailableForPlay(kDogTagsNeeded)) return;
  StepBarSelectPlane::isTryPlayGame = false;
  dogTags->MinusDogTag(dogTags->DogTagPerPlayCampaign());
  Engine::Scenes::Load("Loading");
  SoundBase::Play(&SoundBase::Click);
}

void UISelectLevel::OnClickChangeDifficulty(int changeToDifficulty) {
  // A tap on the difficulty already shown does nothing, not even a sound.
  if (changeToDifficulty == _currentModeChosen) return;
  ShowDifficulty(changeToDifficulty);
  SoundBase::Play(&SoundBase::Click);
}

// ---- What the player has done

int UISelectLevel::Code(int difficulty) const {
  return ClientDataCache::GetLevelStarCountXY(_currentLevel, difficulty);
}

bool UISelectLevel::CheckDifficultyUnlock(int difficulty) const {
  // A level locked on the map is closed in all difficulties, whatever codes are stored for it.
  if (LevelsMap::IsLevelLockedAtMode(_currentLevel, LevelsMap::kNormal)) return false;
  // Any win of the difficulty before is enough: a code of 100 on normal opens hard, without the
  // health or kill goal.
  return difficulty == LevelsMap::kNormal || Code(difficulty - 1) > 0;
}

bool UISelectLevel::CheckChallengeComplete(int challengeIndex) const {
  const LevelResult result = LevelResult::FromCode(Code(_currentModeChosen));
  const bool done[] = {result.cleared, result.healthGoal, result.killGoal};
  // An index outside the three goals counts as not done, so a surplus image in the list is hidden.
  return challengeIndex >= 0 && challengeIndex < std::ssize(done) && done[challengeIndex];
}

// Needs all three goals: 110 is a win but not complete.
bool UISelectLevel::CheckDifficultyComplete() const { return Code(_currentModeChosen) == LevelsMap::kPerfectCode; }

int UISelectLevel::GetHighestDifficulty() const {
  // Tried from the hardest down, so the first one open is the highest. A locked level falls
  // through to normal, and its popup can still be shown with play disabled.
  for (const int difficulty : {LevelsMap::kCrazy, LevelsMap::kHard}) {
    if (CheckDifficultyUnlock(difficulty)) return difficulty;
  }
  return LevelsMap::kNormal;
}

bool UISelectLevel::CheckActivePlayButton() const {
  return DogTagHandler::Instance()->DogTagAvailableForPlay(kDogTagsNeeded) && CheckDifficultyUnlock(_currentModeChosen);
}

// ---- Showing it

void UISelectLevel::FetchDataFromSheet() {
  // Sheet rows count from 0, so level 1 reads row 0.
  const auto& row = RewardWhenCompleteMissionSheet::Get(ShowPopUpChoose::openLevel - 1);
  // Both sides are tuples of references, so the assignment copies the chosen row's three amounts
  // into the fields at once.
  std::tie(starToAdd, gemToAdd, moduleToAdd) =
      _currentModeChosen == LevelsMap::kCrazy  ? std::tie(row.crazy_gold, row.crazy_gem, row.crazy_module)
      : _currentModeChosen == LevelsMap::kHard ? std::tie(row.hard_gold, row.hard_gem, row.hard_module)
                                               : std::tie(row.normal_gold, row.normal_gem, row.normal_module);
}

void UISelectLevel::UpdateUIDifficultyButton() {
  ShowWhere(imagesDifficultyLock, [this](int difficulty) { return !CheckDifficultyUnlock(difficulty); });
}

void UISelectLevel::UpdateUISelectDifficulty() {
  ShowWhere(imagesDifficultySelect, [this](int difficulty) { return difficulty == _currentModeChosen; });
}

void UISelectLevel::UpdateUIChallengeComplete() {
  ShowWhere(imagesChallengeDone, [this](int challenge) { return CheckChallengeComplete(challenge); });
}

void UISelectLevel::UpdateUIReward() {
  // Any nonzero code means the level was won in this difficulty, and so its first-clear reward is
  // ticked.
  const bool received = Code(_currentModeChosen) > 0;
  for (const auto& tick : {rewardStarTick, rewardGemTick, rewardModuleTick}) tick->Owner().SetActive(received);
  rewardStarValues->SetNumber(starToAdd);
  rewardGemValues->SetNumber(gemToAdd);
  rewardModuleValues->SetNumber(moduleToAdd);
}

void UISelectLevel::UpdateUIPlayButton() {
  const bool canPlay = CheckActivePlayButton();
  buttonPlay->SetInteractable(canPlay);
  // The effect runs while play is unavailable. It is looked up on the button in OnWake and may be
  // absent.
  if (_playEffect) _playEffect->SetEnabled(!canPlay);
}
