#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Menu/Shop/DogTagCharger.h"
#include "Game/Menu/Shop/ShopManager.h"
#include "Support/GameTest.h"

using Vuzad::Data::GameUnit;

namespace {

class ShopTest : public GameTest {
 protected:
  ShopTest() {
    LoadTables();
    Platform::Preferences::SetInt("Key_Demo", 1);
    Platform::Preferences::SetInt("Key_FirstAchievement", 1);
    Platform::Preferences::SetInt("First_Time_Free_Gems", 1);
    LoadScene("Menu");
    RunFrames(2);
  }

  static int Gems() { return GameUnit::Instance()->GemNumber(); }
  static bool IsOpen(const std::string& popup) { return Named(popup)->Get<Engine::Popup>()->IsVisible(); }
};

TEST_F(ShopTest, AnExchangeWithExactlyItsGemsSucceedsAndWithFewerChangesNothing) {
  const auto shop = The<ShopManager>();
  GameUnit::Instance()->AddGem(30);
  shop->ExchangeGemToStar(1);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), GameUnit::kStartingGold + 950);
  EXPECT_TRUE(Named("GoldReceived")->IsActive());
  EXPECT_EQ(Named("GoldReceived/Frame/Amount")->Get<Engine::Text>()->GetText(), "950");

  shop->ExchangeGemToModule(0);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 0);
  EXPECT_TRUE(Named("NoGems")->IsActive());
}

TEST_F(ShopTest, DogTagPacksAreNotCappedAndNeedTheirGems) {
  const auto charger = The<DogTagCharger>();
  DogTagHandler::Instance()->SetDogTag(100);
  GameUnit::Instance()->AddGem(30);
  charger->BuyDogTag(30, 100);
  EXPECT_EQ(DogTagHandler::Instance()->NumberOfDogTag(), 200);
  EXPECT_EQ(Gems(), 0);

  charger->Owner().SetActive(true);
  charger->BuyDogTag(10, 30);
  EXPECT_EQ(DogTagHandler::Instance()->NumberOfDogTag(), 200);
  EXPECT_FALSE(charger->Owner().IsActive());
  EXPECT_TRUE(IsOpen("NotEnoughGems"));
}

TEST_F(ShopTest, TheWeaponsGiftPaysOnceHoweverOftenItIsClaimed) {
  const auto page = The<MenuAdvancedUpgrade>();
  page->ClaimFirstTimeAdvancedReward();
  page->ClaimFirstTimeAdvancedReward();
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 300);
}

TEST_F(ShopTest, LeavingTheMenuDisablesTheShopWithoutTheHangar) {
  // The hangar goes first, and the shop's disable hook must not need it.
  Named("Hangar")->Destroy();
  RunFrames(1);
  LoadSceneText("children: []");
  RunFrames(1);
  SUCCEED();
}

}  // namespace
