/*
 * Drives the menu scene's shop, dog tag charger and weapons page through their own methods and
 * checks the balances in GameUnit and DogTagHandler, along with the popups that open or close. A
 * shared base loads the tables, writes the preferences and then loads the scene, in that order.
 * The offline fixture does this in its constructor. The logging test calls it by hand, because its
 * services and connection must be up before the menu opens.
 */
#include "Engine/Core/Json.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Shop/DogTagCharger.h"
#include "Game/Menu/Shop/ShopManager.h"
#include "Support/PeerTest.h"

using Vuzad::Data::GameUnit;

namespace {

/// Opens the menu of a player who has seen the demo and been given the first gifts, offline or through the test server.
template <class Base>
class MenuTest : public Base {
 protected:
  void OpenMenu() {
    LoadTables();
    // These are written before the scene loads, so its objects already find them when they start.
    // The tests below count on a gem balance of zero after this: 30 added and 30 spent must leave
    // 0.
    Platform::Preferences::SetInt("Key_Demo", 1);
    Platform::Preferences::SetInt("Key_FirstAchievement", 1);
    Platform::Preferences::SetInt("First_Time_Free_Gems", 1);
    Base::LoadScene("Menu");
    Base::RunFrames(2);
  }
};

class ShopTest : public MenuTest<GameTest> {
 protected:
  ShopTest() { OpenMenu(); }

  static int Gems() { return GameUnit::Instance()->GemNumber(); }
  static bool IsOpen(const std::string& popup) { return Named(popup)->Get<Engine::Popup>()->IsVisible(); }
};

TEST_F(ShopTest, AnExchangeWithExactlyItsGemsSucceedsAndWithFewerChangesNothing) {
  const auto shop = The<ShopManager>();
  GameUnit::Instance()->AddGem(30);
  // Row 1 turns 30 gems into 950 gold, so a balance of exactly 30 must be enough.
  shop->ExchangeGemToStar(1);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), GameUnit::kStartingGold + 950);
  EXPECT_TRUE(Named("GoldReceived")->IsActive());
  EXPECT_EQ(Named("GoldReceived/Frame/Amount")->Get<Engine::Text>()->GetText(), "950");

  // The balance is now 0 and row 0 costs 10 gems, so the modules must stay at 0 and the refusal
  // popup must show.
  shop->ExchangeGemToModule(0);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 0);
  EXPECT_TRUE(Named("NoGems")->IsActive());
}

TEST_F(ShopTest, DogTagPacksAreNotCappedAndNeedTheirGems) {
  const auto charger = The<DogTagCharger>();
  // Starting from 100 tags, a pack of 100 must give 200, with nothing cut off at a maximum.
  DogTagHandler::Instance()->SetDogTag(100);
  GameUnit::Instance()->AddGem(30);
  charger->BuyDogTag(30, 100);
  EXPECT_EQ(DogTagHandler::Instance()->NumberOfDogTag(), 200);
  EXPECT_EQ(Gems(), 0);

  // The panel is made active first so that its closing can be seen: a refused purchase hides it
  // and opens the popup in its place.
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
  // Paying the second claim too would give 200 gems and 600 modules.
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 300);
}

TEST_F(ShopTest, LeavingTheMenuDisablesTheShopWithoutTheHangar) {
  // The hangar goes first, and the shop's disable hook must not need it.
  const auto shop = The<ShopManager>();
  ASSERT_TRUE(shop->IsActiveAndEnabled());
  // Opened so that the disable hook has something to close; otherwise the check after it would
  // pass without the hook running.
  shop->PopUpNotGem->SetActive(true);
  Named("Hangar")->Destroy();
  RunFrames(1);
  ASSERT_FALSE(StepBarSelectPlane::Instance());
  shop->Owner().SetActive(false);  // as the unloading menu does before it destroys the page
  EXPECT_FALSE(shop->PopUpNotGem->IsActive());
  LoadSceneText("children: []");
  RunFrames(1);
  EXPECT_FALSE(Logged("ShopManager"));
}

class ShopLogTest : public MenuTest<PeerTest> {};

TEST_F(ShopLogTest, AnExchangeLogsWhatCameInThenTheGemsThatWentOutUnderTheRowsId) {
  StartServices();
  GoOnline();
  OpenMenu();
  ClientDataCache::SetOpenLevelNormal(4);
  // Covers both exchanges exactly, 30 gems for the gold and 10 for the modules.
  GameUnit::Instance()->AddGem(40);
  The<ShopManager>()->ExchangeGemToStar(1);
  The<ShopManager>()->ExchangeGemToModule(0);
  // In the message's own order of fields, which the time of sending follows.
  const Engine::Value::List logs = Received("cs_resource_log", 4);
  const std::string expected[] = {
      R"({"flowType":"source","itemType":"shop_exchange","itemId":"gold_01","currency":"gold","amount":950,"level":4,)",
      R"({"flowType":"sink","itemType":"shop_exchange","itemId":"gold_01","currency":"gem","amount":30,"level":4,)",
      R"({"flowType":"source","itemType":"shop_exchange","itemId":"module_00","currency":"module","amount":50,)"
      R"("level":4,)",
      R"({"flowType":"sink","itemType":"shop_exchange","itemId":"module_00","currency":"gem","amount":10,"level":4,)",
  };
  // Compared by prefix, because the sending time at the end of each log differs from run to run.
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_THAT(Engine::ToJson(logs.at(i)), testing::StartsWith(expected[i])) << i;
}

}  // namespace
