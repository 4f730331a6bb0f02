// The test server of tests/peers, which lasts across launches.
#include "Support/Peer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "CatchUp.h"
#include "Command.h"
#include "Engine/Core/Json.h"
#include "Game/NetSdk/NetManager.h"
#include "Platform/Device/Links.h"
#include "Run.h"
#include "Stage.h"
#include "Support/Patience.h"

namespace Playtest {
namespace {

using enum Command::Needs;
using namespace std::chrono_literals;

Peer ThePeer() { return Peer(Run::Current().scratchFolder + "/peer"); }

/// Like `Stage::RunUntil`, but by the real clock, which is the one that the peer works by.
bool Await(const std::function<bool()>& condition) {
  const auto limit = Patience::Deadline();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(2ms);
    if (Stage::IsRunning()) Stage::RunFrames();
  }
  return true;
}

const Command start("peer start", Nothing, [](Words&) {
  const Run& run = Run::Current();
  run.KillAtEnd(ThePeer().Start(getppid()));
  run.Set("server.url=" + ThePeer().Url());
  run.Set("device.reachable=true");
});
const Command kill("peer kill", Nothing, [](Words&) { ThePeer().Kill(); });
const Command hang("peer hang", Nothing, [](Words&) { ThePeer().Hang(); });
const Command tell("peer", Nothing, [](Words& words) { ThePeer().Ask(words.Text()); });
const Command point("peer serves", Nothing, [](Words& words) {
  const std::string setting = words.Word();
  Run::Current().Set(setting + "=" + ThePeer().Url("http") + (words.AtEnd() ? "" : words.Word()));
});
const Command print("print peer", Nothing,
                    [](Words& words) { fmt::print("{}\n", Engine::ToJson(ThePeer().Ask(words.Text()))); });

const Command untilPeer("until peer", Nothing, [](Words& words) {
  const std::string question = words.Word();
  const Engine::Value expected = words.Json();
  Engine::Value found;
  const auto matches = [&](const Engine::Value& item) { return Matches(expected, item); };
  const auto holds = [&] {
    found = ThePeer().Ask(question);
    return expected.IsList() ? matches(found) : std::ranges::any_of(found.Items(), matches);
  };
  if (!Await(holds)) throw Failure(Engine::ToJson(expected), Engine::ToJson(found));
});

const Command untilOnline("until online", RunningGame, [](Words&) {
  if (!Await([] { return TesNet::NetManager::Instance().IsOnline(); })) throw Failure("a session", "none");
});
const Command untilOffline("until offline", RunningGame, [](Words&) {
  if (!Await([] { return !TesNet::NetManager::Instance().IsOnline(); })) throw Failure("no session", "one");
});

// Every HTTP reply so far, and a round trip through the server, which keeps the order of what it has and sends: all
// that it sent before, also in answer to what the game asked, has been handled, also what changed nothing.
const Command untilCaughtUp("until caught up", RunningGame, [](Words&) {
  if (!CatchUp(Session::Needed)) throw Failure("a running game", "that it has quit");
});

const Command expectLink("expect link", RunningGame, [](Words& words) {
  const std::string expected = words.Text();
  const std::vector<std::string>& links = Platform::Links::Recorded();
  if (links.empty() || !links.back().starts_with(expected))
    throw Failure(expected, links.empty() ? "no link" : links.back());
});

}  // namespace
}  // namespace Playtest
