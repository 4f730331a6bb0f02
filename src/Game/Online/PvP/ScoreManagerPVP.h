#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

/// The two scores of a match: it sends the player's own, takes the opponent's from the server, and shows both on a tug
/// bar whose marker leans toward whoever is behind.
class ScoreManagerPVP : public Corvane::CrvSingleton<ScoreManagerPVP> {
 public:
  static constexpr float kMinShare = 0.2f;
  static constexpr float kMaxShare = 0.8f;

  static void Describe(Engine::Schema<ScoreManagerPVP>& schema);

  /// Raised with a player's code and score.
  static inline Engine::Event<int, int> OnUpdateScore;

  /// The player's part of the bar.
  static float Share(int playerScore, int opponentScore);

  bool IsPassOpponent() const { return _opponentScore < _playerScore; }
  /// No more scores are sent.
  void FreezeScore() { _allowUpdateScore = false; }

  Engine::Ref<Engine::RectTransform> bar;
  Engine::Ref<Engine::Image> playerScoreFill, opponentScoreFill;
  Engine::Ref<Engine::Text> playerScoreText, opponentScoreText;
  Engine::Ref<Engine::Image> comparisonImage;
  Engine::Ref<Engine::RectTransform> comparisonTrans;
  Engine::Sprite smallerSprite, biggerSprite, drawSprite;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnKitScoreChange(int score);
  void OnScore(int playerCode, int score);
  void OnFinish(int result);
  void UpdateDisplay();

  int _currentStatus = 0;
  float _barWidth = 0;
  int _playerScore = 0;
  int _opponentScore = 0;
  int _code = 0;
  bool _allowUpdateScore = true;
};
