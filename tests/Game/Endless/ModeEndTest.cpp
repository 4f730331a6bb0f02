/*
 * Loads the end screen of the intercept or the assault with a play's result already in its static
 * fields, lets it run, and compares the day's total, the best score, the gold and the shown
 * numbers. Plays within one test share the same saved data, so the totals build up from row to
 * row.
 */
#include "Engine/UI/Text.h"
#include "Game/Endless/EndBoss.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Stages/End/EndGameUI.h"
#include "Support/GameTest.h"

using Vuzad::Data::GameUnit;

namespace {

/// The two modes' end screens, after plays that each brought 40 gold.
class ModeEndTest : public GameTest {
 protected:
  ModeEndTest() {
    StartServices();
    EndGameUI::playerStar = 40;
  }

  // Gold earned since the start of the test, without the amount a new player begins with.
  static int Gold() { return GameUnit::Instance()->StarNumber() - GameUnit::kStartingGold; }

  static void EndIntercept(int damage) {
    // The result has to be in place before the scene loads, because the end screen takes it from
    // this static field.
    EndBoss::takeDameBoss = damage;
    LoadScene("EndBoss");
    RunSeconds(2.5);
  }

  static void EndAssault(int waves) {
    EndEndLess::waveCleared = waves;
    LoadScene("End EndLess");
    RunSeconds(2);
  }
};

TEST_F(ModeEndTest, AnInterceptAddsToTheDayAndRaisesTheBestOnlyWhenTheDayBeatsIt) {
  // A best above the first two day totals, 25000 and 55000, so that neither may change it; the
  // third play brings the day to 7055000 and replaces it.
  OnlineCache::SetInterceptScore(60000);
  const struct {
    int damage, day, best;
    const char* counted;
  } plays[] = {
      {25000, 25000, 60000, "25000"},
      {30000, 55000, 60000, "30000"},
      {7000000, 7055000, 7055000, "7000000"},
      {7000001, 7055000, 7055000, "0"},  // not believed
  };
  for (const auto& play : plays) {
    SCOPED_TRACE(play.damage);
    EndIntercept(play.damage);
    EXPECT_EQ(ClientDataCache::BossDamageDealt(), play.day);
    EXPECT_EQ(OnlineCache::InterceptScore(), play.best);
    EXPECT_EQ(Named("Damage/Number")->Get<Engine::Text>()->GetText(), play.counted);
    EXPECT_TRUE(ShowPopUpChoose::isFightBoss);
  }
  EXPECT_TRUE(Logged("Imposible"));
  // The gold is paid whatever the score.
  EXPECT_EQ(Gold(), 4 * 40);
  EXPECT_EQ(Named("Gold/Number")->Get<Engine::Text>()->GetText(), "40");
}

TEST_F(ModeEndTest, AnAssaultAddsItsWavesUpToAHundred) {
  // A hundred waves are still counted, 7 + 100 = 107, but 101 are refused whole and not cut down
  // to a hundred, so day and best stay at 107.
  const struct { int waves, day, best; } plays[] = {{7, 7, 7}, {100, 107, 107}, {101, 107, 107}};
  for (const auto& play : plays) {
    SCOPED_TRACE(play.waves);
    EndAssault(play.waves);
    EXPECT_EQ(ClientDataCache::AssaultWaveCleared(), play.day);
    EXPECT_EQ(OnlineCache::EndlessScore(), play.best);
    EXPECT_TRUE(ShowPopUpChoose::isFightEndLess);
  }
  EXPECT_EQ(EndEndLess::waveCleared, 0);
  EXPECT_TRUE(Logged("Imposible"));
  // Three plays are paid, the refused one among them.
  EXPECT_EQ(Gold(), 3 * 40);
}

// The assault's end takes the play out of a running special event, so the event drops nothing more.
TEST_F(ModeEndTest, TheAssaultsEndTellsARunningEventThatThePlayIsOver) {
  const auto event = EventInit::Instance();
  event->TimedOutEvent = false;  // an event under way
  // With no event running the mode set below must survive the end screen, which shows that the
  // reset to NONE depends on IsInitialized.
  for (const bool running : {false, true}) {
    EventInit::IsInitialized = running;
    event->PlayInMode(EventInit::kAssault);
    EndAssault(3);
    EXPECT_EQ(event->CurrentMode, running ? EventInit::PlayMode::NONE : EventInit::kAssault);
  }
}

}  // namespace
