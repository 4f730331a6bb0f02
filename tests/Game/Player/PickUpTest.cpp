/*
 * Checks how dropped items move, wait and reach the plane. The fixture loads a small scene in
 * which the plane's state is a Satchel, which writes down each item handed to it instead of acting
 * on it. Tests spawn items through the shared pool with Drop, let simulated time run, then compare
 * Satchel's list with what should have been taken. The plane stands at (-3, -6) with a collecting
 * radius of 2, and the drop positions are chosen against that circle.
 */
#include "Engine/Motion/Bullet.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"
#include "Game/Player/Items/Item.h"
#include "Game/Player/Items/Stars.h"
#include "Support/GameTest.h"

using namespace Corvane;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A plane's state that only notes what it is handed.
class Satchel : public QuickAccess::APlayerState {
 public:
  void PickUpItem(Ref<CrvItem> item) override { taken.emplace_back(item->itemType, item->value); }
  void DestroyCallback() override {}
  void SubscribeCallback() override {}
  void DestroyWingman() override {}
  void SetShieldActive(float) override {}

  // Nothing here empties the list, so it holds whatever was taken since the process began.
  static inline std::vector<std::pair<ItemType, int>> taken;
};
REGISTER_COMPONENT(Satchel);

class PickUpTest : public GameTest {
 protected:
  PickUpTest() {
    LoadTables();
    LoadSceneText(R"(
children:
  - {name: Camera, Camera: }
  - {use: battle/Pools}
  - {use: battle/DeadZone}
  - name: Plane
    tag: Player
    position: [-3, -6]
    Satchel:
    children:
      - {name: ItemCheck, CircleCollider: {layer: Collector, radius: 2}}
      - {name: BulletCheck, CircleCollider: {layer: Collector, radius: 0.3}}
)");
  }

  static Ref<Object> Drop(const std::string& name, Vec2 at) {
    return Const::ItemPool()->Spawn(Template::Load(name), at);
  }
};

TEST_F(PickUpTest, ACoinInTheCircleIsCollectedOnceAndComesBackWorthOne) {
  const auto coin = Drop("items/Coin", {-3, -4.2f});
  coin->Get<Stars>()->value = 5;
  RunSeconds(0.5);
  EXPECT_THAT(Satchel::taken, ElementsAre(Pair(ItemType::Star, 5)));

  // The pool has to hand back the very same object, or the value of 1 below would say nothing
  // about resetting the 5 written earlier.
  ASSERT_EQ(Drop("items/Coin", {3, 5}), coin);
  EXPECT_EQ(coin->Get<Stars>()->value, 1);
  RunSeconds(1);
  EXPECT_LE(glm::distance(coin->Position(), Vec2(3, 5)), 1.05f);
  RunSeconds(15);
  EXPECT_FALSE(coin->IsActive());
  EXPECT_EQ(Satchel::taken.size(), 1u);
}

TEST_F(PickUpTest, AThrownCoinFliesAnArcAndBouncesOffTheSide) {
  AddFile("templates/Up.yaml", "ItemStars: {force: 2, angle: 0}");
  AddFile("templates/Aside.yaml", "Corvane.Demo.ItemDemo: {force: 1, angle: -90}");
  const auto up = Drop("Up", {0, 1}), aside = Drop("Aside", {4, 0});
  RunSeconds(1);
  // Force 2 lifts it from 1 to 3 in one second; 2.1 seconds after the throw it has fallen below
  // its start.
  EXPECT_NEAR(up->Position().y, 3, 0.01);
  EXPECT_NEAR(aside->Position().x, 3, 0.1);
  RunSeconds(1.1);
  EXPECT_LT(up->Position().y, 1);
  EXPECT_FALSE(aside->IsActive());
}

TEST_F(PickUpTest, ARepairIsTakenAtTheRimOfTheCircle) {
  // The centre is 2.1 from the plane, just outside the radius of 2, so a check of the centre alone
  // would miss it here.
  Drop("items/Repair", {-3, -3.9f});
  RunFrames(2);
  EXPECT_THAT(Satchel::taken, ElementsAre(Pair(ItemType::PowerUp, 25)));
}

TEST_F(PickUpTest, TheBoxChangesItsOfferEveryFewHopsAndHandsItOver) {
  const auto box = Drop("items/PowerUpBox", {2, 5})->Get<Item>();
  const int first = box->CurrentItem(), offers = std::ssize(box->listItem);
  const auto shootTwice = [&] {
    const auto a = Bullet::Spawn(Template::Load("bullets/player/Main"), box->Owner().Position());
    const auto b = Bullet::Spawn(Template::Load("bullets/player/Main"), box->Owner().Position());
    RunSeconds(0.15);
    EXPECT_FALSE(a->Owner().IsActive() || b->Owner().IsActive());
  };
  // One round more than there are offers, so the index is seen to wrap back to the first. Each hop
  // spends two bullets yet lowers the ring by one fifth: 1, 0.8, 0.6, 0.4, 0.2, then the next
  // offer with a full ring.
  for (int change = 0; change <= offers; ++change) {
    for (int hop = 0; hop < 5; ++hop) {
      ASSERT_EQ(box->CurrentItem(), (first + change) % offers);
      EXPECT_FLOAT_EQ(box->vongtrong->fillAmount, (5 - hop) / 5.0f);
      shootTwice();
    }
  }
  const auto offer = box->listItem[box->CurrentItem()];
  EXPECT_THAT(Satchel::taken, IsEmpty());
  box->Owner().SetPosition({-3, -6});
  RunFrames(2);
  EXPECT_THAT(Satchel::taken, ElementsAre(Pair(offer->itemType, offer->value)));
  EXPECT_FALSE(box->Owner().IsActive());
}
