/*
 * Checks the wallet's starting values, spends, limits and medals, and that a save cut short leaves
 * usable counts. Most tests change the GameUnit singleton and then read the stores behind it,
 * because memory and storage may differ until a save. The last test forks the process and uses
 * ptrace to stop a save at one system call after another, with the parent reading what reached the
 * disk.
 */
#include <climits>
#include <csignal>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Support/GameTest.h"

using namespace Platform;
using namespace Vuzad::Data;

namespace {

using GameUnitTest = GameTest;

enum class Outcome { Killed, Finished, CannotTrace };

/// Runs `work` in a copy of this process, and kills that as it enters its `fatalCall`th system call.
Outcome RunAndKillAt(int fatalCall, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    // Leaving without a stop is how the child tells the parent that tracing is refused. _exit
    // skips the exit handlers and buffers copied from the parent.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
    raise(SIGSTOP);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) return Outcome::CannotTrace;
  // Each call stops twice: going in and coming out.
  for (int stop = 1; stop < 2 * fatalCall; ++stop) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return Outcome::Finished;
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return Outcome::Killed;
}

}  // namespace

TEST_F(GameUnitTest, AFirstLaunchStoresTheStartingGold) {
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), 1000);
  ReopenStores();
  EXPECT_EQ(SaveStore::Load<int>("Star"), 1000);
  // An MD5 digest has 32 hex digits, and the 15 dashes between its 16 bytes make 47.
  EXPECT_EQ(SaveStore::Load<std::string>("CHECKSUMStar").size(), 47u);
  EXPECT_EQ(SaveStore::Find<int>("EpicBoxTicket"), 0);
  EXPECT_EQ(GameUnit::NUMBER_PLAYED, 1);
  EXPECT_EQ(Preferences::GetInt("2ND_PLAY"), 2);
}

TEST_F(GameUnitTest, StoredCountsSurviveAMissingMedalKeyUnlessTamperedWith) {
  GameUnit::SetGold(77);
  GameUnit::SetGem(5);
  // This write goes round AntiCheat, so the checksum still belongs to 5 and the count reads as 0.
  SaveStore::Save("Gem", 9999);
  EXPECT_EQ(GameUnit::Instance()->StarNumber(), 77);
  EXPECT_EQ(GameUnit::Instance()->GemNumber(), 0);
}

TEST_F(GameUnitTest, ASpendIsStoredOrRefused) {
  const auto wallet = GameUnit::Instance();
  std::string heard;
  GameUnit::StarUpdateSuccess.Subscribe(wallet.Get(), [&] { heard += "spent "; });
  GameUnit::StarUpdateFail.Subscribe(wallet.Get(), [&] { heard += "refused "; });
  EXPECT_FALSE(wallet->MinusStar(1001));
  EXPECT_EQ(AntiCheat::GetInt("Star"), 1000);
  EXPECT_TRUE(wallet->MinusStar(1000));
  EXPECT_EQ(AntiCheat::GetInt("Star"), 0);
  EXPECT_EQ(heard, "refused spent ");
}

TEST_F(GameUnitTest, CountsSaturate) {
  const auto wallet = GameUnit::Instance();
  wallet->AddStar(INT_MAX);
  EXPECT_EQ(wallet->StarNumber(), INT_MAX);
  // Taking away INT_MIN adds 2^31, one more than an int holds, and negating it first would
  // overflow.
  wallet->MinusGem(INT_MIN);
  EXPECT_EQ(wallet->GemNumber(), INT_MAX);
}

TEST_F(GameUnitTest, MedalsFollowTheMapAndAreStoredWithTheNextScene) {
  GameUnit::SetMedal(12);
  ClientDataCache::SetLevelStarCountXY(1, 0, 111);
  ClientDataCache::SetLevelStarCountXY(50, 2, 101);
  // Medals are the ones among the digits: 111 gives 3 and 101 gives 2. The stored 12 is ignored,
  // and stays until a scene load writes 5 + 3.
  EXPECT_EQ(GameUnit::Instance()->MedalNumber(), 5);
  GameUnit::Instance()->AddMedal(3);
  EXPECT_EQ(AntiCheat::GetInt("Medal"), 12);
  LoadSceneText("children: []");
  EXPECT_EQ(AntiCheat::GetInt("Medal"), 8);
}

TEST_F(GameUnitTest, AKillAtAnyPointOfASaveLeavesEachCountOldOrNew) {
  const auto wallet = GameUnit::Instance();
  std::map<std::string, int> stored = {{"Medal", 0}, {"Star", 1000}, {"EpicBoxTicket", 0}};
  int fatalCall = 0;
  for (Outcome outcome = Outcome::Killed; outcome == Outcome::Killed;) {
    // A new value each round keeps old and new apart. What a round leaves on disk becomes the old
    // value of the next, since a kill may come after some counts were written.
    const int fresh = 5000 + ++fatalCall;
    wallet->SetMedalNumber(fresh);
    wallet->SetStarNumber(fresh);
    wallet->SetEpicBoxTicketNumber(fresh);
    outcome = RunAndKillAt(fatalCall, [&] { wallet->Save(); });
    if (outcome == Outcome::CannotTrace) GTEST_SKIP() << "this system does not allow ptrace";

    ReopenStores();
    for (auto& [key, count] : stored) {
      const int old = std::exchange(count, AntiCheat::GetInt(key, -1));
      ASSERT_THAT(count, testing::AnyOf(old, fresh)) << key << " after a kill at call " << fatalCall;
    }
  }
  // Guards against a loop that ended early and tested next to nothing.
  EXPECT_GT(fatalCall, 30);
  EXPECT_EQ(stored["EpicBoxTicket"], 5000 + fatalCall);
  // A damaged pair would read as 0, which is also the first old value of two keys, so the log is
  // checked too.
  EXPECT_FALSE(Logged("Hacked"));
}
