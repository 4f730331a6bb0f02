/*
 * Raises the events that the play itself would raise, or lets time pass, and reads the text that
 * each HUD label then shows. The wave counter also writes the static totals in EndEndLess, which
 * are checked beside its label.
 */
#include "Engine/UI/Text.h"
#include "Game/Endless/AssaultWaveView.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Endless/TimeFightBoss.h"
#include "Game/Enemy/Intercept/FightBoss.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Support/GameTest.h"

namespace {

/// The two modes' HUD counters, on labels of their own, after a day on which seven assault waves were cleared.
class CountersTest : public GameTest {
 protected:
  CountersTest() {
    // Set before the scene loads, since the counter takes its start from it: 7 waves cleared make
    // the next one wave 8.
    ShowPopUpChoose::theStarterWaveCleared = 7;
    LoadSceneText(R"(
children:
  - {name: ExplosionPool, Pool: }
  - name: Hud
    children:
      - {name: Wave, Text: , AssaultWaveView: {waveNumberText: .}}
      - {name: Damage, Text: , BossDamageDealt: {damageText: .}}
      - {name: Clock, Text: {enabled: false}, TimeFightBoss: {textTimePlayBoss: ., totalTime: 120}}
)");
  }

  static std::string Shown(const std::string& label) { return Named(label)->Get<Engine::Text>()->GetText(); }
};

TEST_F(CountersTest, TheWaveCounterGoesOnFromTheDaysWavesAndCountsThisPlaysForTheEnd) {
  EXPECT_EQ(Shown("Wave"), "Wave 8");
  EXPECT_EQ(EndEndLess::currentWave, 8);
  EXPECT_EQ(EndEndLess::waveCleared, 0);
  for (int wave = 0; wave < 3; ++wave) AssaultWaveView::OnNewWave.Raise();
  EXPECT_EQ(Shown("Wave"), "Wave 11");
  EXPECT_EQ(EndEndLess::currentWave, 11);
  EXPECT_EQ(EndEndLess::waveCleared, 3);
}

TEST_F(CountersTest, TheDamageCounterShortensItsNumber) {
  FightBoss::OnBossTakeDamage.Raise(1234567);
  EXPECT_EQ(Shown("Damage"), "1.235M");
}

TEST_F(CountersTest, TheClockShowsAfterTheBossHasComeInAndStopsAtZero) {
  const auto clock = Named("Clock")->Get<Engine::Text>();
  RunSeconds(8.9);
  EXPECT_FALSE(clock->IsEnabled());
  // One frame past 9 s the clock has lost a sixtieth of its 120 s, and whole seconds are shown,
  // hence 01:59 and not 02:00.
  RunSeconds(0.1 + 1.0 / 60);
  EXPECT_TRUE(clock->IsEnabled());
  EXPECT_EQ(clock->GetText(), "01:59");
  RunSeconds(119.9);
  EXPECT_EQ(clock->GetText(), "00:00");
  RunSeconds(5);
  EXPECT_EQ(clock->GetText(), "00:00");
  // The time itself runs on below zero; it is the text that holds at 00:00.
  EXPECT_LT(Named("Clock")->Get<TimeFightBoss>()->totalTime, 0);
}

}  // namespace
