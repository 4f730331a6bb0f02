#include "CatchUp.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "Command.h"
#include "Game/NetSdk/NetManager.h"
#include "Game/NetSdk/Wire/Message.h"
#include "Platform/Net/Http.h"
#include "Run.h"
#include "Stage.h"
#include "Support/Patience.h"
#include "Support/Peer.h"

namespace Playtest {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A message that the game's server knows nothing of, and that the test server is told to send back as it came. The
/// game and the server each keep the order of what they send, so once the game has it back, the server has had all
/// that the game sent before it, and the game has handled all that the server answered to that.
class Mark final : public TesNet::CSMessage {
 public:
  explicit Mark(std::string event) : event_(std::move(event)) {}
  std::string_view GetEvent() const override { return event_; }

 private:
  std::string event_;
};

/// Runs frames, a millisecond of real time apart, until the condition holds or the game has ended; fails at the
/// deadline.
bool AwaitReal(const std::function<bool()>& condition, SteadyClock::time_point deadline, const std::string& awaited,
               const std::function<std::string()>& found) {
  while (!condition()) {
    if (!Stage::IsRunning()) return false;
    if (SteadyClock::now() > deadline) throw Failure(awaited, found());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Stage::RunFrames();
  }
  return true;
}

bool AwaitHttp(SteadyClock::time_point deadline) {
  return AwaitReal([] { return Platform::Http::Unanswered() == 0; }, deadline, "every HTTP reply handled",
                   [] { return fmt::format("{} not yet", Platform::Http::Unanswered()); });
}

/// Sends a mark through the test server and back. The name holds this process's id, since the marks of two games
/// on one server must not be taken for each other.
bool RoundTrip(SteadyClock::time_point deadline) {
  const std::string mark = fmt::format("mark_{}_{}_", getpid(), Run::Current().carried->marks++);
  Peer(Run::Current().scratchFolder + "/peer").Ask(fmt::format("answer {} {}", mark, mark));
  // The game logs an event from the server that it does not know; the log is watched whether or not it is kept.
  Stage::WatchLog(mark);
  TesNet::NetManager& net = TesNet::NetManager::Instance();
  // Sending clears the flag that asks for a notice should a message be dropped; a mark is no message of the game's.
  const bool noticeAsked = std::exchange(net.showStatus, false);
  const bool sent = Mark(mark).Send();
  net.showStatus = noticeAsked;
  if (!sent) throw Failure("a session to send the server a mark through", "none");
  return AwaitReal(Stage::SawWatched, deadline, "the game to have the server's " + mark + " back",
                   [] { return std::string("it has not come"); });
}

}  // namespace

bool CatchUp(Session session) {
  const SteadyClock::time_point deadline = Patience::Deadline();
  // What a reply brings may ask anew, over HTTP as much as of the server: it is over once a round finds nothing asked,
  // also a request that was sent and answered while the mark was on its way, whose answer may have asked the server.
  int sentBefore = 0;
  do {
    if (!AwaitHttp(deadline)) return false;
    sentBefore = Platform::Http::Sent();
    const bool online = TesNet::NetManager::Instance().IsOnline();
    if (!online && session == Session::IfAny) return true;
    if (!online) throw Failure("a session with the server", "none");
    if (!RoundTrip(deadline)) return false;
  } while (Platform::Http::Sent() != sentBefore);
  return true;
}

}  // namespace Playtest
