/*
 * Plays through the hangar: choosing an aircraft, buying aircraft and wingmen, upgrading, and
 * claiming the first gift. Wallet and ownership live in services such as GameUnit and
 * AirCraftHandler, which the tests fill and then read back, while the views are checked through
 * named objects of the menu scene. Purchases are called directly on cells, panels and bars, often
 * twice in a row, to show that each call checks the funds and the ownership for itself. The last
 * test follows an upgrade from the menu into the power of a bullet in battle.
 */
#include "Engine/Animation/Skeleton.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Menu/Hangar/AircraftItem.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Hangar/Upgrade/StepBarUpgrade.h"
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"
#include "Game/Menu/Hangar/Upgrade/WingmanPanel.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Support/GameTest.h"

using namespace Vuzad::Data;

namespace {

/// The menu of a player who has seen the tutorial and the first gift.
class HangarTest : public GameTest {
 protected:
  // The preferences are written here, before any test opens the menu.
  HangarTest() {
    LoadTables();
    Platform::Preferences::SetInt("Key_Demo", 1);
    Platform::Preferences::SetInt("Key_FirstAchievement", 1);
  }

  static void OpenMenu() {
    LoadScene("Menu");
    RunFrames(2);
  }

  static Engine::Ref<AircraftItem> Cell(int index) {
    return Named("Slot" + std::to_string(index) + "/Cell" + std::to_string(index))->Get<AircraftItem>();
  }
  static Engine::Ref<WingmanPanel> Panel() { return The<WingmanPanel>(); }
  static int Gems() { return GameUnit::Instance()->GemNumber(); }
  static bool IsOpen(const std::string& popup) { return Named(popup)->Get<Engine::Popup>()->IsVisible(); }
};

TEST_F(HangarTest, ASavedAircraftOutsideTheTenIsClamped) {
  // Valid aircraft run from 0 to 9, so 12 is brought down to 9 and, further on, -3 up to 0.
  ClientDataCache::SetKeySavePlane(12);
  OpenMenu();
  EXPECT_EQ(StepBarSelectPlane::Instance()->IDPlane, 9);
  EXPECT_TRUE(Named("Display/Look9")->IsActive());
  EXPECT_TRUE(Cell(9)->isSelected);

  ClientDataCache::SetKeySavePlane(-3);
  // Reads the saved key again without reloading the menu, so the clamp has to hold on this path as
  // well.
  StepBarSelectPlane::Instance()->ReturnToSavePlane();
  EXPECT_EQ(StepBarSelectPlane::Instance()->IDPlane, 0);
  EXPECT_TRUE(Named("Display/Look0")->IsActive());
}

TEST_F(HangarTest, TheAircraftRisesIntoViewAndItsWingmenClimbInBesideItAndBob) {
  // Unlocked before the menu opens, so the wingman is already on show beside aircraft 0 when the
  // scene appears.
  AirCraftHandler::Instance()->UnlockWingmanKind(0);
  OpenMenu();
  const auto wingman = Named("Display/Look0/WingmanLeft")->Get<Engine::RectTransform>();
  ASSERT_TRUE(wingman->Owner().IsActiveInHierarchy());
  RunSeconds(0.1);
  EXPECT_NEAR(wingman->AnchoredPosition().y, -180.f, 1.f);  // waiting below the aircraft to climb in
  RunSeconds(0.9);
  const float settled = wingman->AnchoredPosition().y;
  // The wide tolerance leaves room for the bobbing around the resting height.
  EXPECT_NEAR(settled, -85.f, 6.f);
  RunSeconds(0.25);
  // A quarter of a second later the height has to differ, or the wingman has merely stopped;
  // across, it stays at -180.
  EXPECT_NE(wingman->AnchoredPosition().y, settled);
  EXPECT_FLOAT_EQ(wingman->AnchoredPosition().x, -180.f);
  // The rise is over, and the hover runs on the second track.
  const auto look = Named("Display/Look0")->Get<Engine::Skeleton>();
  EXPECT_EQ(look->AnimationName(1), StepBarSelectPlane::IdleAnim);
  EXPECT_EQ(Named("Display/Look0/Plane")->LocalScale().x, 1.f);
}

TEST_F(HangarTest, OpeningTheUpgradeViewBloomsBehindTheFirstFiveAircraftOnly) {
  struct Case {
    int aircraft;
    int bloom;  // -1 for none
  };
  // Aircraft 0 and 1 share bloom 0, and after that the bloom's number is one less: 2 gives 1 and 4
  // gives 3. Aircraft 7 has none.
  for (const Case& shown : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{7, -1}}) {
    SCOPED_TRACE(shown.aircraft);
    ClientDataCache::SetKeySavePlane(shown.aircraft);
    OpenMenu();
    StepBarSelectPlane::Instance()->OnClickUpgrade();
    RunFrames(2);
    // All four blooms are looked at, so one lit by mistake fails the case just like a missing one.
    for (int bloom = 0; bloom < 4; ++bloom) {
      const auto glow = Named("Showpiece/Bloom" + std::to_string(bloom))->Get<Engine::ParticleSystem>();
      EXPECT_EQ(glow->ParticleCount() > 0, bloom == shown.bloom) << bloom;
    }
  }
}

TEST_F(HangarTest, WhatIsOwnedAlreadyIsNotSoldAgain) {
  OpenMenu();
  GameUnit::Instance()->AddGem(500);
  Cell(2)->SetSelected(false);
  Cell(2)->ActiveBuyPlaneByGem();
  Cell(2)->ActiveBuyPlaneByGem();
  // 500 - 150 = 350; a second charge would have left 200.
  EXPECT_EQ(Gems(), 350);
  EXPECT_TRUE(AirCraftHandler::Instance()->IsUnlockAircraftAt(2));

  Panel()->Owner().SetActive(true);
  Panel()->OnClickBuyWingmanByGem();
  Panel()->Owner().SetActive(true);
  Panel()->OnClickBuyWingmanByGem();
  // The wingman costs 50 and is also charged once: 350 - 50 = 300. It belongs to aircraft 2, which
  // was bought above.
  EXPECT_EQ(Gems(), 300);
  EXPECT_TRUE(AirCraftHandler::Instance()->IsWingmanUnlockAtIndex(2));
}

TEST_F(HangarTest, PurchasesWithoutTheFundsChangeNothing) {
  OpenMenu();
  // One gem short of the price of 150.
  GameUnit::Instance()->AddGem(149);
  Cell(2)->SetSelected(false);
  Cell(2)->ActiveBuyPlaneByGem();
  EXPECT_EQ(Gems(), 149);
  EXPECT_FALSE(AirCraftHandler::Instance()->IsUnlockAircraftAt(2));
  EXPECT_TRUE(IsOpen("NotEnoughGems"));

  // Too few crafts only click: no notice.
  KivManager::Instance()->ClosePopup("NotEnoughGems");
  // Gives the closed notice time to go out of sight, since its absence is checked next.
  RunFrames(30);
  Cell(6)->SetSelected(false);
  Cell(6)->ActiveBuyPlaneByCraft();
  EXPECT_FALSE(AirCraftHandler::Instance()->IsUnlockAircraftAt(6));
  EXPECT_FALSE(IsOpen("NotEnoughGems"));
  // Nor may a wingman be bought before its aircraft.
  Panel()->Owner().SetActive(true);
  Panel()->OnClickBuyWingmanByGem();
  // The 149 gems would cover a wingman at 50, so it is the locked aircraft that stops this
  // purchase.
  EXPECT_EQ(Gems(), 149);
  EXPECT_TRUE(IsOpen("UnlockAircraftFirst"));
}

TEST_F(HangarTest, AWingmanBoughtWithCraftsTakesTheGreyOffItsBar) {
  OpenMenu();
  const auto handler = AirCraftHandler::Instance();
  // Crafts for the aircraft and for its wingman are counted apart, and the wingman's 20 are
  // exactly its price, as the count of 0 further down shows.
  handler->AddPlaneCraft(AirCraftKind::Aircraft_06, 30);
  handler->AddWingmanCraft(AirCraftKind::Aircraft_06, 20);
  Cell(6)->SetSelected(false);
  Cell(6)->ActiveBuyPlaneByCraft();
  ASSERT_TRUE(handler->IsUnlockAircraftAt(6));
  const auto grey = Named("BarWingman/Upgrade")->Get<Engine::ColorEffect>();
  // Owning the aircraft alone is not enough: the bar stays grey until the wingman is bought too.
  EXPECT_TRUE(grey->IsEnabled());

  Panel()->Owner().SetActive(true);
  Panel()->OnClickBuyWingmanByCraftItem();
  EXPECT_TRUE(handler->IsWingmanUnlockAtIndex(6));
  EXPECT_EQ(handler->GetCurrentWingmanCraft(AirCraftKind::Aircraft_06), 0);
  EXPECT_FALSE(grey->IsEnabled());
}

TEST_F(HangarTest, TwoQuickTapsAreTwoPurchasesEachCheckedAgainstTheBalance) {
  OpenMenu();
  const auto wallet = GameUnit::Instance();
  wallet->SetGoldAfter(150);  // one step costs 100
  const auto bar = Named("BarBulletDamage")->Get<StepBarUpgrade>();
  // No frame runs between the taps, so the second must already see the balance the first one left:
  // 150 - 100 = 50, which is too little for another step.
  bar->ActiveUpgrade();
  bar->ActiveUpgrade();
  EXPECT_EQ(wallet->StarNumber(), 50);
  EXPECT_EQ(UpgradePlayer::GetLevelOfUpgrade(UpgradeKind::BulletDamage), 1);
  EXPECT_TRUE(IsOpen("NotEnoughGold"));
}

TEST_F(HangarTest, TheFirstGiftPaysOnceHoweverOftenItIsClaimed) {
  // Marks the gift as not yet claimed; claiming it sets the value to 1.
  Platform::Preferences::SetInt("First_Time_Free_Gems", 0);
  OpenMenu();
  const auto upgrades = NewUI::UpgradeSystem::Instance();
  upgrades->ShowPopupIfFirstTime();
  // The back key is held from the moment the gift is announced, before its popup is in view, and
  // released by the claim.
  EXPECT_FALSE(KivManager::Instance()->EscIsBack);
  RunSeconds(1.2);
  EXPECT_TRUE(IsOpen("FreeGemsGift"));
  upgrades->AddFreeGem(50);
  upgrades->AddFreeGem(50);
  // 50 and not 100: the second claim pays nothing.
  EXPECT_EQ(Gems(), 50);
  EXPECT_TRUE(KivManager::Instance()->EscIsBack);
  EXPECT_EQ(ClientDataCache::First_Time_Free_Gems(), 1);
}

TEST_F(HangarTest, SixFocusPurchasesReachRankOneAndHitHarderInBattle) {
  OpenMenu();
  The<MenuAdvancedUpgrade>()->ActivePreviewObjects();  // the weapons page is on
  RunFrames(4);
  // Exactly what the six steps cost together, so both balances have to end at 0.
  GameUnit::Instance()->AddModule(215);
  GameUnit::Instance()->AddGem(15);
  const auto buy = Named("CardFocus/Buy")->Get<Engine::Button>();
  // Six steps make a rank, so the last click moves the weapon from rank 0 to rank 1.
  for (int i = 0; i < 6; ++i) buy->Click();
  RunFrames(3);
  EXPECT_EQ(GameUnit::Instance()->ModuleNumber(), 0);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(DataUpgradeAdvanced::GetCurrentRank(AdvancedKind::Focus), 1);
  EXPECT_TRUE(Named("CardFocus/Range/Preview/Guns/Rank1")->IsActive());
  EXPECT_FALSE(Named("CardFocus/Range/Preview/Guns/Rank0")->IsActive());

  // The battle pools come first, because the bullet is spawned in this scene and no longer in the
  // menu.
  LoadSceneText("children: [{use: battle/Pools}]");
  const float power = Engine::Bullet::Spawn(Engine::Template::Load("bullets/player/Focus"), {0, 0})
                          ->Owner()
                          .Get<Corvane::CrvBullet>()
                          ->power;
  const int dps = UpgradeBulletDamageSheet::Get(0).dps;
  // The power is the multiplier of level 6 times the damage of the untouched bullet upgrade, level
  // 0.
  EXPECT_FLOAT_EQ(power, FocusWeaponSheet::Get(6).multiplier * static_cast<float>(dps));
  // Keeps the check above meaningful: were rows 0 and 6 alike, it would pass without any upgrade.
  EXPECT_GT(power, FocusWeaponSheet::Get(0).multiplier * static_cast<float>(dps));
}

}  // namespace
