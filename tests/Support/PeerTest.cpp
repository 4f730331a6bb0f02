/*
 * Starts a peer for each test and kills it afterwards, and waits for the game and the peer by
 * stepping the game in a loop. `Await` tests the condition first, then sleeps a millisecond of
 * real time, which lets the other process work, and steps. `GoOnline`, `Received` and `CatchUp`
 * wait through `RunUntil`, so frames go on while they wait.
 */
#include "Support/PeerTest.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Core/Completions.h"
#include "Engine/Time/Time.h"
#include "Game/NetSdk/NetManager.h"
#include "Platform/Net/SocketClient.h"
#include "Platform/Settings.h"
#include "Support/Patience.h"

using namespace std::chrono_literals;

PeerTest::PeerTest() {
  peer.Start(getpid());
  Platform::Settings::Set("device.reachable", "true");
}

PeerTest::~PeerTest() { peer.Kill(); }

namespace {

bool Await(const std::function<bool()>& condition, const std::function<void()>& step) {
  const auto limit = Patience::Deadline();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
    step();
  }
  return true;
}

}  // namespace

bool PeerTest::RunUntil(const std::function<bool()>& condition) {
  return Await(condition, [] { RunFrames(); });
}

bool PeerTest::DeliverUntil(const std::function<bool()>& condition) {
  return Await(condition, Engine::Completions::Deliver);
}

void PeerTest::SkipBackOff() {
  Engine::Time::AddGap(Platform::SocketClient::kLongestBackOff);
  RunFrames();
}

void PeerTest::GoOnline() const {
  TesNet::NetManager::Instance().Start(peer.Url());
  ASSERT_TRUE(RunUntil([] { return TesNet::NetManager::Instance().IsOnline(); }));
}

Engine::Value::List PeerTest::Received(const std::string& event, size_t count) const {
  Engine::Value::List arguments;
  // Each try replaces `arguments`, so the list returned, or counted in the message, is the latest.
  const auto arrived = [&] { return (arguments = peer.Ask("received " + event).Items()).size() >= count; };
  if (!RunUntil(arrived))
    throw std::runtime_error(fmt::format("{} came {} times of {}", event, arguments.size(), count));
  return arguments;
}

void PeerTest::CatchUp() const {
  // The client logs an event that it does not know, and events keep their order.
  static int marks = 0;
  // A new number each time keeps an older log line from ending the wait, and the closing
  // underscore keeps `mark_1_` from being found in `mark_12_`.
  const std::string mark = fmt::format("mark_{}_", ++marks);
  peer.Ask("emit " + mark);
  ASSERT_TRUE(RunUntil([&] { return Logged(mark); }));
}
