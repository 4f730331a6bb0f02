/*
 * Keeps both scores of a match and draws them as a shared bar. The player's score comes from the
 * level and is sent to the server on each change, while the opponent's arrives through
 * OnUpdateScore; both paths end in UpdateDisplay. Once the score is frozen or the battle finishes,
 * the player's side stops, but the opponent's score is still taken.
 */
#include "Game/Online/PvP/ScoreManagerPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/PvP/UIManagerPVP.h"

REGISTER_COMPONENT(ScoreManagerPVP);

void ScoreManagerPVP::Describe(Engine::Schema<ScoreManagerPVP>& schema) {
  using Self = ScoreManagerPVP;
  schema.Field("bar", &Self::bar).Required();
  schema.Field("playerScoreFill", &Self::playerScoreFill).Required();
  schema.Field("playerScoreText", &Self::playerScoreText).Required();
  schema.Field("opponentScoreFill", &Self::opponentScoreFill).Required();
  schema.Field("opponentScoreText", &Self::opponentScoreText).Required();
  schema.Field("comparisonImage", &Self::comparisonImage).Required();
  schema.Field("comparisonTrans", &Self::comparisonTrans).Required();
  schema.Field("smallerSprite", &Self::smallerSprite);
  schema.Field("biggerSprite", &Self::biggerSprite);
  schema.Field("drawSprite", &Self::drawSprite);
}

float ScoreManagerPVP::Share(int playerScore, int opponentScore) {
  const int sum = playerScore + opponentScore;
  // The divisor is never below 1, so two zero scores do not divide by zero. Scores of 300 and 100
  // give 0.75; 900 and 100 give 0.9, which the clamp lowers to 0.8 so that the opponent keeps a
  // fifth of the bar.
  const float share = static_cast<float>(playerScore) / static_cast<float>(sum >= 2 ? sum : 1);
  return std::clamp(share, kMinShare, kMaxShare);
}

void ScoreManagerPVP::OnStart() {
  _code = AccountManager::Instance().Code();
  _barWidth = bar->Size().x;
  if (const auto level = Corvane::LevelManagerCore::Instance()) {
    level->OnScoreChange.Subscribe(this, &ScoreManagerPVP::OnKitScoreChange);
  }
  OnUpdateScore.Subscribe(this, &ScoreManagerPVP::OnScore);
  UIManagerPVP::OnFinishBattle.Subscribe(this, &ScoreManagerPVP::OnFinish);
  // UpdateDisplay changes the sprite only when the status changes, and the status starts at 0, so
  // the draw sprite has to be set here.
  comparisonImage->SetSprite(drawSprite);
  UpdateDisplay();
}

void ScoreManagerPVP::OnDestroy() {
  // Both events are static and would otherwise keep a handler of a destroyed component.
  OnUpdateScore.Unsubscribe(this);
  UIManagerPVP::OnFinishBattle.Unsubscribe(this);
}

void ScoreManagerPVP::OnKitScoreChange(int /*score*/) {
  if (!_allowUpdateScore) return;
  // The total is read from the level, so the event's argument is not needed.
  _playerScore = Corvane::LevelManagerCore::Score();
  UpdateDisplay();
  BrimwellTarnel::Network::CSUpdatePlayerScore update;
  update.score = _playerScore;
  update.Send();
}

// The server relays both scores to both sides; the player's own comes back as an echo.
void ScoreManagerPVP::OnScore(int playerCode, int score) {
  if (playerCode == 0 || playerCode == _code) return;
  _opponentScore = score;
  UpdateDisplay();
}

void ScoreManagerPVP::OnFinish(int /*result*/) { _allowUpdateScore = false; }

void ScoreManagerPVP::UpdateDisplay() {
  const int status = _playerScore > _opponentScore ? 1 : _playerScore < _opponentScore ? -1 : 0;
  if (status != _currentStatus) {
    _currentStatus = status;
    comparisonImage->SetSprite(status > 0 ? biggerSprite : status < 0 ? smallerSprite : drawSprite);
  }
  const float share = Share(_playerScore, _opponentScore);
  // The marker's offset is measured from an even share. On a bar 400 wide, a share of 0.75 puts it
  // at (0.75 - 0.5) * 400 = 100; its height is kept.
  comparisonTrans->SetAnchoredPosition({(share - 0.5f) * _barWidth, comparisonTrans->AnchoredPosition().y});
  playerScoreFill->SetFillAmount(share);
  opponentScoreFill->SetFillAmount(1 - share);
  playerScoreText->SetNumber(_playerScore);
  opponentScoreText->SetNumber(_opponentScore);
}
