/*
 * Exercises the menu's map, level popup, navigation and back key against the saved progress.
 * Static values such as ShowPopUpChoose::modePlay, openLevel and isWin carry choices between
 * scenes and popups, so tests set them before opening what reads them. Popups are opened through
 * KivManager and tracked in KivPopupStack, which decides what a press of back closes. Most steps
 * are followed by a short run of time, as openings, closings and walks are animated.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Map/UISelectLevel.h"
#include "Game/Menu/Navigation/NavManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Storage/Preferences.h"
#include "Support/GameTest.h"

using Engine::Popup;
using Engine::Ref;

namespace {

class MenuTest : public GameTest {
 protected:
  MenuTest() { StartServices(); }

  static void OpenMenu() {
    LoadScene("Menu");
    RunSeconds(1);
  }

  static Ref<Popup> PopupNamed(const std::string& name) { return Named(name)->Get<Popup>(); }

  /// What a tap on a node of the map does.
  static void OpenLevel(int level) {
    // The level has to be in place before the popup opens on it.
    ShowPopUpChoose::openLevel = level;
    KivManager::Instance()->OpenPopup("UISelectLevel");
    RunSeconds(0.5);
  }
};

TEST_F(MenuTest, ARecordKeepsTheLargerCodeOfItsOwnDifficultyAndOnlyNormalRaisesTheHighestLevel) {
  ShowPopUpChoose::modePlay = 0;
  // Each row builds on the ones before. Codes 0 and 112 are refused, so nothing is stored. On
  // level 3, mode 1 keeps 111 when 100 follows; mode 0 has its own record, where 110 replaces 101,
  // and it alone lifts the highest level from 1 to 3.
  const struct {
    int level, code, mode;
    int stored, highestNormal;
  } wins[] = {
      {5, 0, 0, 0, 1},     {5, 112, 0, 0, 1},   {3, 111, 1, 111, 1},
      {3, 100, 1, 111, 1}, {3, 101, 0, 101, 3}, {3, 110, 0, 110, 3},
  };
  for (const auto& win : wins) {
    SCOPED_TRACE(&win - wins);
    LevelsMap::CompleteLevel(win.level, win.code, win.mode);
    EXPECT_EQ(ClientDataCache::GetLevelStarCountXY(win.level, win.mode), win.stored);
    EXPECT_EQ(ClientDataCache::LevelHighestNormalMode(), win.highestNormal);
  }
  // The stars of the menu's own difficulty are untouched by a win in another.
  EXPECT_EQ(ClientDataCache::GetLevelStarCountXY(3, 2), 0);
  EXPECT_TRUE(Logged("Can't complete level 5. Invalid stars count 0."));
  EXPECT_TRUE(Logged("Can't complete level 5. Invalid stars count 112."));
}

TEST_F(MenuTest, AWinWalksOnToTheNextLevelUnlessAnotherDifficultyIsChosenWhileTheCharacterWaits) {
  ShowPopUpChoose::firstInGame = false;
  ShowPopUpChoose::modePlay = 0;
  ClientDataCache::SetOpenLevel(0, 5);
  ClientDataCache::SetOpenLevel(1, 2);
  // Set before the menu loads, which is when the win is taken up: the open level goes from 5 to 6.
  ShowPopUpChoose::isWin = true;
  OpenMenu();
  EXPECT_EQ(ClientDataCache::OpenLevel(0), 6);

  // The first visit has used the win, so it is announced again.
  ShowPopUpChoose::isWin = true;
  LoadScene("Menu");
  // Short enough to fall inside the character's wait, so the difficulty changes before the walk
  // begins.
  RunSeconds(0.2);
  The<ShowPopUpChoose>()->ChosseModePlay(1);
  RunSeconds(1);
  // The walk was for level 6 of Normal: it neither opens a level of Hard nor goes on in Normal.
  EXPECT_EQ(ClientDataCache::OpenLevel(1), 2);
  EXPECT_EQ(ClientDataCache::OpenLevel(0), 6);
}

TEST_F(MenuTest, ThePopupPlaysTheDifficultyItShowsWhateverTheMapTabSays) {
  // The digits of 101 stand for the three challenges: the first and third are done and the second
  // is not, as the three images show further down. Mode 0 being recorded also unlocks mode 1.
  ClientDataCache::SetLevelStarCountXY(1, 0, 101);
  OpenMenu();
  KivManager::Instance()->OpenPopup("UISelectMap");
  RunSeconds(0.5);
  OpenLevel(1);
  const auto popup = The<UISelectLevel>();
  EXPECT_EQ(ShowPopUpChoose::modePlay, 1);  // opens on the highest difficulty unlocked

  popup->OnClickChangeDifficulty(0);
  EXPECT_TRUE(popup->imagesChallengeDone[0]->Owner().IsActive());
  EXPECT_FALSE(popup->imagesChallengeDone[1]->Owner().IsActive());
  EXPECT_TRUE(popup->imagesChallengeDone[2]->Owner().IsActive());
  KivManager::Instance()->Back();
  RunSeconds(0.5);

  The<ShowPopUpChoose>()->ChosseModePlay(2);
  EXPECT_EQ(ShowPopUpChoose::modePlay, 2);
  OpenLevel(1);
  // The tab had chosen 2, but opening the level puts the mode back to 0, the one the popup has
  // selected.
  EXPECT_EQ(ShowPopUpChoose::modePlay, 0);
  EXPECT_TRUE(popup->imagesDifficultySelect[0]->Owner().IsActive());
}

TEST_F(MenuTest, PlayFollowsTheDogTagsOfTheMoment) {
  OpenMenu();
  OpenLevel(1);
  const auto popup = The<UISelectLevel>();
  // Leaves 4 tags, one fewer than a game costs.
  DogTagHandler::Instance()->MinusDogTag(DogTagHandler::Instance()->NumberOfDogTag() - 4);
  EXPECT_FALSE(popup->buttonPlay->interactable);
  // Called directly, this passes by the disabled button, so the handler must refuse by itself.
  popup->OnClickButtonPlay();
  RunFrames(2);
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Menu");

  // The fifth tag has to enable the button without the popup being reopened, and playing then
  // spends all five.
  DogTagHandler::Instance()->AddDogTag(1);  // regained while the popup is open
  EXPECT_TRUE(popup->buttonPlay->interactable);
  popup->OnClickButtonPlay();
  RunFrames(2);
  EXPECT_EQ(DogTagHandler::Instance()->NumberOfDogTag(), 0);
  EXPECT_EQ(Engine::Scenes::ActiveName(), "Loading");
}

TEST_F(MenuTest, TheRaysUnderTheMapsAircraftTurnAndAnEditedTopNumberPlaysNothing) {
  // Only 0 gives turning rays; 1 and -1 both leave the beacon still.
  for (const auto& [top, turns] : {std::pair{0, true}, {1, false}, {-1, false}}) {
    SCOPED_TRACE(top);
    Platform::Preferences::SetInt("KeyTop", top);
    OpenMenu();
    const auto beacon = Named("Character/Beacon");
    EXPECT_EQ(beacon->Get<Engine::Animator>()->State() == "TopLVunlock", turns);
    const float before = beacon->Angle();
    RunSeconds(1);
    // The angle is compared as well as the state, since a state may be entered without moving
    // anything.
    EXPECT_EQ(beacon->Angle() != before, turns);
  }
}

TEST_F(MenuTest, AnOlderLevelButtonOpensOnTheScoreOfItsOwnLevelAndShowsItsStars) {
  AntiCheat::SetInt("Score1", 120);  // level 2's
  // The score's key counts from 0 while this one uses the level's own number, padded to three
  // digits.
  AntiCheat::SetInt("Level.002.StarsCount", 2);
  LoadSceneText(R"(
children:
  - {each: [1, 2, 3], name: Level$item, Level: {number: $item, lockImage: ./Lock, label: ./Number}, children: [
      {name: Lock}, {name: Number, Text: , active: false},
      {name: Star1, active: false}, {name: Star2, active: false}, {name: Star3, active: false}]}
)");
  RunFrames(1);
  const struct {
    const char* level;
    bool open;
    int stars;
  } levels[] = {{"Level1", false, 0}, {"Level2", true, 2}, {"Level3", false, 0}};
  for (const auto& level : levels) {
    SCOPED_TRACE(level.level);
    const auto button = Named(level.level);
    EXPECT_EQ(!button->Find("Lock")->IsActive(), level.open);
    EXPECT_EQ(button->Find("Number")->IsActive(), level.open);
    for (int star = 1; star <= 3; ++star)
      EXPECT_EQ(button->Find("Star" + std::to_string(star))->IsActive(), star <= level.stars);
  }
  EXPECT_EQ(Named("Level2/Number")->Get<Engine::Text>()->PlainText(), "2");
}

TEST_F(MenuTest, EveryVisitOfTheMenuStartsOnTheHomeItem) {
  NavManager::currentNavItem = 0;  // left on the shop at the end of the last visit
  OpenMenu();
  EXPECT_EQ(NavManager::currentNavItem, 2);
  NavManager::Instance()->BtnFuncItemClicked(0);
  RunSeconds(1);
  // Item 0 leads to the shop, so navigation still works after the reset to item 2.
  EXPECT_EQ(KivManager::Instance()->CurActiveMenu->Owner().Name(), "MenuShop");
}

TEST_F(MenuTest, TheBackKeyClosesPopupsNewestFirstAndThenReturnsHome) {
  OpenMenu();
  const auto manager = KivManager::Instance();
  const auto stack = KivPopupStack::Instance();
  const auto map = PopupNamed("UISelectMap");
  const auto quit = PopupNamed("QuitPopup");
  // An empty stack counts as success.
  EXPECT_TRUE(stack->CloseLastUI(KivPopupStack::kMainLevel));  // nothing to close

  manager->OpenPopup(map);
  manager->OpenPopup(quit);
  // Opening a popup that is already open neither adds a second entry nor moves it to the top, so
  // the count stays 2 and back closes the quit popup first.
  manager->OpenPopup(map);  // keeps its place under the other
  EXPECT_EQ(stack->OpenCount(), 2);
  manager->Back();
  EXPECT_FALSE(quit->IsVisible());
  EXPECT_TRUE(map->IsVisible());
  manager->Back();
  EXPECT_EQ(stack->OpenCount(), 0);

  // Starts the stack afresh, so the popup opened by name below is the only candidate for the last
  // one.
  stack->ClearStack();
  manager->OpenPopup("QuitPopup");
  EXPECT_EQ(stack->GetLastUI(KivPopupStack::kMainLevel), quit);
  ExpectError("Opening Pop-up faild");
  manager->OpenPopup("NoSuchPopup");
  EXPECT_TRUE(Logged("Opening Pop-up faild. Couldn't find a pop-up with the name NoSuchPopup."));
}

TEST_F(MenuTest, WithTheBackKeyHeldOnlyLeavingAShopReachedFromOverAPopupGetsThrough) {
  OpenMenu();
  const auto manager = KivManager::Instance();
  const auto map = PopupNamed("UISelectMap");
  // Sends the key through the input feed instead of calling Back(), so the flags that hold the key
  // take part. The frames let the press be handled.
  const auto pressBack = [] {
    Engine::Input::Feed::PressBack();
    RunFrames(2);
  };
  manager->OpenPopup(map);
  manager->EscIsBack = false;  // as while a reward is revealed on it
  pressBack();
  EXPECT_TRUE(map->IsVisible());
  EXPECT_FALSE(manager->IsShopOverPopups());

  // Opens the shop above the popup that is still open, the one case in which the held key gets
  // through.
  The<ShowPopUpChoose>()->ButtonAddGem();
  RunSeconds(0.5);
  EXPECT_TRUE(manager->IsShopOverPopups());
  pressBack();
  // The permission lasts for one use: the next press finds the map held again.
  EXPECT_FALSE(manager->ForceToBack);
  EXPECT_TRUE(map->IsVisible());  // in sight again, and still held
  EXPECT_EQ(KivPopupStack::Instance()->OpenCount(), 1);
  pressBack();
  EXPECT_TRUE(map->IsVisible());

  manager->DisableBack = true;  // which holds everything
  The<ShowPopUpChoose>()->ButtonAddGem();
  pressBack();
  // Still set, which shows that the press was never acted on.
  EXPECT_TRUE(manager->ForceToBack);
}

}  // namespace
