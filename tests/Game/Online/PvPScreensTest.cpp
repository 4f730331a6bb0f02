/*
 * Drives the menu, match and result screens without a server and reads back the named objects they
 * show. Replies are built by hand and handed to the game through their own data handler, or
 * through static fields that a screen reads when it opens. For that reason the data is set before
 * the scene or popup is opened, and time is run afterwards so that animations and updates can act.
 * Many tests feed odd input, late replies or repeated openings, and expect a fallback or no
 * change.
 */
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/DataLeaderboardPVP.h"
#include "Game/Online/PvP/EndPVP.h"
#include "Game/Online/PvP/MatchDetailsUI.h"
#include "Game/Online/PvP/PopUpSquadSelection.h"
#include "Game/Online/PvP/ProfilePVPRankingItem.h"
#include "Game/Online/PvP/PvPMainUI.h"
#include "Game/Online/PvP/PvPManager.h"
#include "Game/Online/PvP/ScoreManagerPVP.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Game/Online/PvP/UIMatchingPVP.h"
#include "Game/Online/PvP/UIPVPLeaderboard.h"
#include "Support/GameTest.h"

namespace {

namespace Net = BrimwellTarnel::Network;

class PvPScreensTest : public GameTest {
 protected:
  PvPScreensTest() { StartServices(); }

  // A record of mode 1, the one that can open the panel; tests vary just the trophies and the
  // chests left.
  static PvPInfo Standing(int trophy, int chestRemaining) {
    PvPInfo info;
    info.mode = 1;
    info.trophy = trophy;
    info.chestRemaining = chestRemaining;
    info.timeRemaining = 3600 * 1000;
    return info;
  }

  // Delivers the reply as if it had just come in, then waits half a second for a panel to open.
  static void Answer(std::vector<PvPInfo> infos) {
    Net::SCMultiplayer reply;
    reply.pvpInfos = std::move(infos);
    reply.OnData();
    RunSeconds(0.5);
  }

  // Looks at the parents too, so an active object under a hidden one does not count as shown.
  static bool Shown(const std::string& path) { return Named(path)->IsActiveInHierarchy(); }

  static std::string TextOf(const std::string& path) { return Named(path)->Get<Engine::Text>()->GetText(); }

  static PlayerPvPInfo Side(int trophy, int score) {
    PlayerPvPInfo side;
    side.code = 7;
    side.name = "Rival";
    side.trophy = trophy;
    side.score = score;
    return side;
  }
};

TEST_F(PvPScreensTest, OnlyOneRecordOfTheOneAgainstOneModeOpensThePanel) {
  Answer({Standing(0, 5)});  // outside the menu nothing opens, and nothing breaks
  LoadScene("Menu");
  RunSeconds(1);
  const auto panel = Named("PvPPanel");
  // No record, two records of the right mode, and a single record of another mode.
  for (const auto& infos : {std::vector<PvPInfo>{}, {Standing(10, 5), Standing(20, 5)}, {[] {
                              auto other = Standing(30, 5);
                              other.mode = 2;
                              return other;
                            }()}}) {
    Answer(infos);
    EXPECT_FALSE(panel->IsActive()) << infos.size();
  }
  // A list that opened nothing still replaced the one held.
  EXPECT_EQ(PvPManager::GetCurrentInfoByMode(1)->trophy, 30);
  EXPECT_FALSE(PvPManager::GetCurrentInfoByMode(2));

  Answer({Standing(150, 5)});
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(TextOf("League/Name"), "Bronze II");
}

TEST_F(PvPScreensTest, EachOpeningSetsEveryChestSlotAgain) {
  LoadScene("Menu");
  RunSeconds(1);
  Answer({Standing(0, 2)});
  // Two chests of five are left, so slots 0 to 2 are open.
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Shown("Slot" + std::to_string(slot) + "/Opened"), slot < 3) << slot;
  KivManager::Instance()->Back();
  RunSeconds(0.5);

  // The chests came back while the panel was shut.
  Answer({Standing(0, 5)});
  // Both pictures are checked, since slots 0 to 2 were left open by the first opening and must be
  // turned back.
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_TRUE(Shown("Slot" + std::to_string(slot) + "/Closed")) << slot;
    EXPECT_FALSE(Shown("Slot" + std::to_string(slot) + "/Opened")) << slot;
  }
}

TEST_F(PvPScreensTest, TheChestThrowsItsSparksAsItBurstsOpenAndTheyGoAway) {
  LoadScene("Menu");
  RunSeconds(1);
  Named("PvPChest")->SetActive(true);
  const auto sparks = [] { return Engine::Scenes::FindObject("ChestBurst"); };
  // The sparks come between 1.1 and 1.3 seconds after the chest is shown, and are gone by 2.9
  // seconds. They hang under the chest itself.
  RunSeconds(1.1);
  EXPECT_FALSE(sparks());
  RunSeconds(0.2);
  ASSERT_TRUE(sparks());
  EXPECT_EQ(sparks()->Parent(), Named("PvPChest/Chest"));
  RunSeconds(1.6);
  EXPECT_FALSE(sparks());
}

TEST_F(PvPScreensTest, AChestRepliedAfterTheMenuHasGoneOpensNothing) {
  LoadScene("Menu");
  RunSeconds(1);
  // The menu is unloaded before the reply arrives, so its handler finds no chest popup and must
  // leave the result screen alone.
  LoadScene("EndPvP");
  RunSeconds(0.5);
  Net::SCReceiveChest reply;
  reply.mode = 1;
  reply.chestRemaining = 3;
  reply.OnData();
  RunSeconds(0.5);
  EXPECT_EQ(Engine::Scenes::ActiveName(), "EndPvP");
  EXPECT_FALSE(Engine::Scenes::FindObject("PvPChest"));
}

TEST_F(PvPScreensTest, TheMatchIgnoresTheLastCampaignLevelAndAClockThatLandsOnZeroRunsOut) {
  ShowPopUpChoose::openLevel = 30;
  LoadScene("PvP");
  RunFrames(2);
  EXPECT_EQ(ShowPopUpChoose::openLevel, 0);

  UIManagerPVP::OnStartMatch.Raise(60);
  RunFrames(1);
  UIManagerPVP::OnStartMatch.Raise(5);  // a second start changes nothing
  RunFrames(1);
  // If the second start had been taken, the clock would read about five seconds here.
  EXPECT_EQ(TextOf("Clock/Label"), "00:59");
  // Leaves exactly one frame on the clock, so the next frame lands on 0 without passing below it.
  UIManagerPVP::OnSyncTimer.Raise(static_cast<float>(Engine::Time::kStep));
  RunFrames(1);
  EXPECT_EQ(TextOf("Clock/Label"), "00:00");
  // Stopped: a later frame does not count below zero or start again.
  RunFrames(3);
  EXPECT_EQ(TextOf("Clock/Label"), "00:00");
}

TEST_F(PvPScreensTest, AFinishAfterThePlayerHasLeftDoesNotLoadTheResult) {
  LoadScene("PvP");
  RunFrames(2);
  UIManagerPVP::Instance()->GoHome(false);
  UIManagerPVP::OnFinishBattle.Raise(1);
  // Long enough for a delayed load of the result to show itself, had the finish still been acted
  // on.
  RunSeconds(3);
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Menu");
}

TEST_F(PvPScreensTest, ALossIsCountedDownStepByStep) {
  // The held record gives the total before the match, 305, and the player's side of the result
  // gives the new one, 295. The loss to count down is therefore 10.
  PvPManager::_listInfo = {Standing(305, 5)};
  EndPVP::MatchResultIns = Net::MatchResult{0, Side(295, 900), Side(330, 1200)};
  LoadScene("EndPvP");
  RunFrames(2);
  EXPECT_EQ(TextOf("League/Trophies/Label"), "305 - 0");
  EXPECT_EQ(TextOf("League/Name"), "Silver I");
  EXPECT_TRUE(Shown("Lose"));
  EXPECT_FALSE(Shown("Win"));
  RunSeconds(0.4);
  EXPECT_EQ(TextOf("League/Trophies/Label"), "305 - 0");
  RunSeconds(0.1);  // the first step comes 0.5 s after the start, the next 0.04 s later
  EXPECT_EQ(TextOf("League/Trophies/Label"), "305 - 1");
  EXPECT_EQ(TextOf("League/Name"), "Silver I");
  // Ten steps end about 0.86 s after the start (0.5 + 9 × 0.04), so the count has long stopped.
  // The league follows the running total: 304 is still Silver I, while 295 is below its 300.
  RunSeconds(2);
  EXPECT_EQ(TextOf("League/Trophies/Label"), "305 - 10");
  // The count crossed into the league below, and stopped at the new total.
  EXPECT_EQ(TextOf("League/Name"), "Bronze III");
}

// The sign follows the change and the amount stops at what the player has. An unchanged total
// shows plus even for a loss, while a fall from 0 to -10 keeps its minus but takes 0.
TEST_F(PvPScreensTest, NoChangeAndNothingToLoseShowPlusZero) {
  for (const auto& [before, after, result, text] :
       {std::tuple{1200, 1200, 2, "1200 + 0"}, {0, 0, 0, "0 + 0"}, {0, -10, 0, "0 - 0"}}) {
    PvPManager::_listInfo = {Standing(before, 5)};
    EndPVP::MatchResultIns = Net::MatchResult{result, Side(after, 0), Side(0, 0)};
    LoadScene("EndPvP");
    RunSeconds(2);
    EXPECT_EQ(TextOf("League/Trophies/Label"), text);
    // A draw is the win display in its other skin.
    EXPECT_EQ(Shown("Win/Draw"), result == 2);
    EXPECT_EQ(Shown("Win/Victory"), false);
  }
}

TEST_F(PvPScreensTest, APeersOddRecordsGetFallbacks) {
  // The opponent names an aircraft this build lacks, and has no country.
  auto opponent = Side(330, -40);
  opponent.squad = std::vector<int>{3, 12};
  EndPVP::MatchResultIns = Net::MatchResult{1, Side(300, 900), opponent};
  // With no record held, the result screen has no earlier total to start from and must still open.
  PvPManager::_listInfo.clear();
  LoadScene("EndPvP");
  RunFrames(2);
  Named("Details")->SetActive(true);
  RunFrames(2);
  // The opponent's score of -40 is shown as 0.
  EXPECT_EQ(TextOf("Sides/Opponent/Score/Label"), "0");
  EXPECT_EQ(TextOf("Sides/Opponent/Name"), "Rival");

  // A leaderboard row with upgrade levels past the table, and fewer aircraft than the card has slots.
  LoadScene("Menu");
  RunSeconds(1);
  Net::PvPRankInfo row;
  row.code = 5;
  row.name = "Ace";
  row.ownedAircrafts = std::vector<Net::PlayerAircraft>{{true, 0, true, 0, 99, -4, 35}, {false, 0, false, 0}};
  DataLeaderboardPVP::listProfiles = std::vector<Net::PvPRankInfo>{row};
  // Chooses the row that the profile popup shows, so it is set before the popup opens.
  ProfilePVPRankingItem::stItem = 0;
  KivManager::Instance()->OpenPopup("PvPProfile");
  RunSeconds(0.5);
  // The rankings have a card of the same build, so the paths start at this one.
  EXPECT_FALSE(Shown("PvPProfile/Frame/Body/Planes/Plane0/Cover"));
  EXPECT_TRUE(Shown("PvPProfile/Frame/Body/Planes/Plane1/Cover"));
  // The levels 99 and -4 lie outside the upgrade table, and the damage still has to come out as
  // some text.
  EXPECT_NE(TextOf("DamageRow/Damage"), "");
  The<ProfilePVPRankingItem>()->ChangePlane(1);  // locked: stays on the first
  EXPECT_TRUE(Shown("PvPProfile/Frame/Body/Planes/Plane0/Chosen"));
}

TEST_F(PvPScreensTest, ThePickerSwapsTheSlotsAtOnceAndKeepsAnythingElseUntilConfirmed) {
  // Main aircraft first, then the backup. It is stored before the menu loads, because the menu
  // takes its squad from there.
  Platform::SaveStore::Save(BattleSquadSelection::KEY_SQUAD, std::string("0_1"));
  LoadScene("Menu");
  RunSeconds(1);
  Answer({Standing(0, 5)});
  const auto squad = The<BattleSquadSelection>();
  ASSERT_EQ(BattleSquadSelection::MainAircraftId, 0);

  squad->SelectSquadAt(0);
  RunSeconds(0.5);
  const auto picker = The<PopUpSquadSelection>();
  // Aircraft 1 is already in the squad, so the two slots trade places at once and going back does
  // not undo it.
  picker->TakeAction(1);  // the backup's aircraft
  EXPECT_EQ(BattleSquadSelection::MainAircraftId, 1);
  EXPECT_EQ(BattleSquadSelection::BackupAircraftId, 0);
  KivManager::Instance()->Back();
  RunSeconds(0.5);
  EXPECT_EQ(BattleSquadSelection::MainAircraftId, 1);

  squad->SelectSquadAt(1);
  RunSeconds(0.5);
  // Aircraft 4 is in neither slot, so it is just a choice until confirmed, and going back drops
  // it.
  picker->TakeAction(4);
  KivManager::Instance()->Back();
  RunSeconds(0.5);
  EXPECT_EQ(BattleSquadSelection::BackupAircraftId, 0);
  squad->SelectSquadAt(7);  // no such slot
  RunSeconds(0.5);
  EXPECT_FALSE(Named("PvPSquadPicker")->IsActive());

  // Saved when the menu unloads.
  LoadScene("EndPvP");
  RunFrames(2);
  EXPECT_EQ(Platform::SaveStore::Load<std::string>(BattleSquadSelection::KEY_SQUAD), "1_0");
}

TEST_F(PvPScreensTest, TheBarMovesForTheOpponentsScoreAndNotForTheEchoOfItsOwn) {
  AccountManager::Instance().SetCode(4);
  LoadScene("PvP");
  RunFrames(2);
  // Code 4 is the player's own and 0 is nobody's, so both leave the label at 0. Only code 9 counts
  // as the opponent.
  for (const auto& [code, score, shown] : {std::tuple{4, 500, "0"}, {0, 300, "0"}, {9, 300, "300"}}) {
    ScoreManagerPVP::OnUpdateScore.Raise(code, score);
    EXPECT_EQ(TextOf("Tug/OpponentScore"), shown) << code;
  }
  // The player has 0 of 300 points, but the bar keeps a fifth for that side, which leaves the
  // opponent 0.8.
  EXPECT_FLOAT_EQ(Named("Tug/Opponent")->Get<Engine::Image>()->fillAmount, 0.8f);
}

TEST_F(PvPScreensTest, TheLeaderboardShowsMedalsPlacesAndThePlayersOwnRow) {
  AccountManager::Instance().SetCode(8);
  LoadScene("Menu");
  RunSeconds(1);
  KivManager::Instance()->OpenPopup("PvPLeaderboard");
  RunSeconds(0.5);
  std::vector<Net::PvPRankInfo> rows(4);
  // Ranks count from 0 and the rows show rank + 1: 0 gets a medal, 3 reads 4, 999 reads 1000, and
  // 1000 would be place 1001 and reads 1K+.
  const int places[] = {0, 3, 999, 1000};
  for (int i = 0; i < 4; ++i) {
    rows[i].code = 5 + i;
    rows[i].rank = places[i];
    rows[i].trophy = 4000 - i;
  }
  // Flags by code in any case; no country or one without a flag shows the unknown flag.
  rows[1].country = "VN";
  rows[2].country = "zz";
  // Code 8, the account set above, so row 3 is the player's own and the one with a border.
  auto own = rows[3];
  UIPVPLeaderboard::Instance->SetUpLeaderboard(rows, own);
  RunFrames(2);
  EXPECT_EQ(TextOf("Own/Place"), "#1K+");
  const auto list = Named("Content/List")->Get<Engine::RecycledList>();
  const auto row = [&](int index) { return list->ShownRow(index); };
  EXPECT_TRUE(row(0)->Find("Medal0")->IsActive());
  EXPECT_EQ(row(1)->Find("Place")->Get<Engine::Text>()->GetText(), "4");
  EXPECT_FALSE(row(1)->Find("Medal0")->IsActive());
  EXPECT_EQ(row(2)->Find("Place")->Get<Engine::Text>()->GetText(), "1000");
  EXPECT_EQ(row(3)->Find("Place")->Get<Engine::Text>()->GetText(), "1K+");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row(i)->Find("Border")->IsActive(), i == 3) << i;
  const auto flag = [&](int index) { return row(index)->Find("Flag")->Get<Engine::Image>()->GetSprite(); };
  EXPECT_EQ(flag(1), Engine::Sprite::Load("pvp/flags/vn"));
  // Row 0 has no country and row 2 has a code without a flag.
  for (const int unknown : {0, 2}) EXPECT_EQ(flag(unknown), Engine::Sprite::Load("pvp/flags/unknown")) << unknown;

  // Closing drops the list, so that the next opening asks again.
  KivManager::Instance()->Back();
  RunSeconds(0.5);
  EXPECT_FALSE(DataLeaderboardPVP::listProfiles);
}

}  // namespace
