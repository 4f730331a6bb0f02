#include "Support/PeerTest.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "Game/NetSdk/NetManager.h"
#include "Platform/Settings.h"

using namespace std::chrono_literals;

PeerTest::PeerTest() {
  peer.Start(getpid());
  Platform::Settings::Set("device.reachable", "true");
}

PeerTest::~PeerTest() { peer.Kill(); }

bool PeerTest::RunUntil(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
    RunFrames();
  }
  return true;
}

void PeerTest::GoOnline() const {
  TesNet::NetManager::Instance().Start(peer.Url());
  ASSERT_TRUE(RunUntil([] { return TesNet::NetManager::Instance().IsOnline(); }));
}

Engine::Value::List PeerTest::Received(const std::string& event, size_t count) const {
  Engine::Value::List arguments;
  const auto arrived = [&] { return (arguments = peer.Ask("received " + event).Items()).size() >= count; };
  if (!RunUntil(arrived))
    throw std::runtime_error(fmt::format("{} came {} times of {}", event, arguments.size(), count));
  return arguments;
}

void PeerTest::CatchUp() const {
  // The client logs an event that it does not know, and events keep their order.
  static int marks = 0;
  const std::string mark = fmt::format("mark_{}_", ++marks);
  peer.Ask("emit " + mark);
  ASSERT_TRUE(RunUntil([&] { return Logged(mark); }));
}
