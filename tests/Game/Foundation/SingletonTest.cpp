/*
 * Loads small scenes and checks which object each kind of singleton settles on. Bank survives a
 * scene change and turns later copies away, Newest gives way to the latest copy, and Referee and
 * Local end with their scene. The tests tell copies apart by their owner's name, and Bank also
 * counts its hooks, so a copy that ran any of them would be noticed.
 */
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"
#include "Game/Foundation/Singletons/PersistentHumbleSingleton.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"
#include "Game/Foundation/Singletons/RorizAraRuzidurad.h"
#include "Support/EngineTest.h"

namespace {

struct Bank : PersistentSingleton<Bank> {
  void OnWake() override { ++hooks; }
  void OnDestroy() override { ++hooks; }

  // One number serves both hooks: 1 means one wake and no destroy, and a duplicate running either
  // would make it 2.
  static inline int hooks = 0;
};

struct BankCustomer : Engine::Component {
  // Instance() is evaluated first, so it must already have woken the Bank for the count beside it
  // to read 1.
  void OnWake() override { foundItAwake = Bank::Instance() && Bank::hooks == 1; }

  bool foundItAwake = false;
};

struct Referee : Corvane::CrvSingleton<Referee> {};
struct Newest : TessalyGame::Tools::PersistentHumbleSingleton<Newest> {};
struct Local : Vuzad::Data::RorizAraRuzidurad<Local> {};

REGISTER_COMPONENT(Bank);
REGISTER_COMPONENT(BankCustomer);
REGISTER_COMPONENT(Referee);
REGISTER_COMPONENT(Newest);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AServiceFoundBeforeItWokeIsWokenAndKeptAndItsDuplicateDoesNothing) {
  // The customer is listed before the Bank, so it asks for the service before that has woken.
  LoadSceneText("children: [{BankCustomer: }, {name: First, Bank: }]");
  EXPECT_TRUE(The<BankCustomer>()->foundItAwake);
  LoadSceneText("children: [{name: Second, Bank: }]");
  EXPECT_EQ(Bank::Instance()->Owner().Name(), "First");
  EXPECT_FALSE(Named("Second"));
  EXPECT_EQ(Bank::hooks, 1);
}

TEST_F(SingletonTest, AServiceIsCreatedOnceOnFirstUse) {
  EXPECT_FALSE(Bank::Initialized);
  EXPECT_EQ(Bank::Instance(), Bank::Instance());
  EXPECT_TRUE(Bank::Initialized);
  EXPECT_EQ(Engine::Scenes::FindAll<Bank>().size(), 1);
}

TEST_F(SingletonTest, SceneSingletonsGoWithTheirScene) {
  LoadSceneText("children: [{name: Early, Referee: }, {name: Late, Referee: }]");
  const auto local = Local::Instance();
  EXPECT_EQ(Referee::Instance()->Owner().Name(), "Late");
  EXPECT_TRUE(Named("Early"));
  LoadSceneText("children: []");
  EXPECT_FALSE(Referee::Instance());
  EXPECT_FALSE(local);
}

TEST_F(SingletonTest, AHumbleSingletonMakesWayForANewerCopy) {
  LoadSceneText("children: [{name: Old, Newest: }]");
  LoadSceneText("children: [{name: New, Newest: }]");
  EXPECT_FALSE(Named("Old"));
  EXPECT_EQ(Newest::Instance()->Owner().Name(), "New");
}

}  // namespace
