#pragma once

#include <functional>

#include "Support/GameTest.h"
#include "Support/Peer.h"

/// The fixture for tests against the test server, which it starts. The game's client is not started until `GoOnline`.
class PeerTest : public GameTest {
 protected:
  PeerTest();
  ~PeerTest() override;

  /// Runs frames, faster than real time, until the condition holds. Returns false after 20 s on the real clock.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition);
  /// Starts the game's client and waits for its session.
  void GoOnline() const;
  /// Waits until the peer has had the event that many times, and returns the arguments of all.
  Engine::Value::List Received(const std::string& event, size_t count = 1) const;
  /// Waits until the game's client has handled all that the peer has sent so far.
  void CatchUp() const;

  const Peer peer{TempFolder() / "peer"};
};
