/*
 * Kills a save of the wallet after 0, 1, 2 and more system calls until one runs to its end, and
 * checks after each kill that a count is either old or new. The parent keeps the new values in
 * memory and puts the old ones back on disk before each round, while only the forked child saves.
 * Counting how many keys had changed shows that the kills were spread over the whole save.
 */
#include <csignal>
#include <set>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Support/GameTest.h"

using Vuzad::Data::GameUnit;

namespace {

constexpr std::string_view kWalletKeys[] = {"Medal",      "Module",          "Star",         "Gem",
                                            "SpinTicket", "NormalBoxTicket", "EpicBoxTicket"};

/// Runs `action` in a copy of this process, and kills that once it has made `allowed` system calls.
/// Returns false when the action needed no more than those.
bool KillAfterSystemCalls(int allowed, const std::function<void()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    // If tracing is refused the child does not stop and simply finishes, so the function returns
    // false in the first round.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) raise(SIGSTOP);
    action();
    _exit(0);
  }

  int status = 0;
  waitpid(child, &status, 0);
  // The child stops twice in each call: going in, and coming out.
  for (int stops = 0; WIFSTOPPED(status) && stops < 2 * allowed; ++stops) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
  }
  if (!WIFSTOPPED(status)) return false;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return true;
}

}  // namespace

using InterruptedSaveTest = GameTest;

TEST_F(InterruptedSaveTest, EveryCountOfTheWalletReadsAsItsOldOrItsNewValue) {
  constexpr int kOld = 17;
  constexpr int kNew = 42;
  const Engine::Ref<GameUnit> wallet = GameUnit::Instance();
  // The setters are called through member pointers; the outer brackets are needed because a call
  // binds tighter than `.*`.
  for (const auto set :
       {&GameUnit::SetMedalNumber, &GameUnit::SetModuleNumber, &GameUnit::SetStarNumber, &GameUnit::SetGemNumber,
        &GameUnit::SetSpinTicketNumber, &GameUnit::SetNormalBoxTicketNumber, &GameUnit::SetEpicBoxTicketNumber})
    (*wallet.*set)(kNew);

  std::set<size_t> countsSaved;
  bool killed = true;
  for (int calls = 0; killed; ++calls) {
    for (const std::string_view key : kWalletKeys) AntiCheat::SetInt(key, kOld);
    killed = KillAfterSystemCalls(calls, [&] { wallet->Save(); });

    ReopenStores();
    size_t saved = 0;
    for (const std::string_view key : kWalletKeys) {
      // A missing key gives -1 and a failed checksum 0, and neither matches 17 or 42.
      const int count = AntiCheat::GetInt(key, -1);
      ASSERT_THAT(count, testing::AnyOf(kOld, kNew)) << key << " after " << calls << " system calls";
      saved += count == kNew;
    }
    countsSaved.insert(saved);
  }
  EXPECT_FALSE(Logged("Hacked"));
  // Seven keys allow 0 to 7 new values, so eight different totals must have been seen.
  EXPECT_EQ(countsSaved.size(), std::size(kWalletKeys) + 1) << "the kills should fall all through the save";
}
