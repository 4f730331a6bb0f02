#pragma once

#include <functional>

#include "Support/GameTest.h"
#include "Support/Peer.h"

/// The fixture for tests against the test server, which it starts. The game's client is not started until `GoOnline`.
class PeerTest : public GameTest {
 protected:
  PeerTest();
  ~PeerTest() override;

  /// Runs frames, faster than real time, until the condition holds. Returns false once the tests' patience has run out
  /// on the real clock.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition);
  /// Hands over what the outside has posted, with no frames, until the condition holds; false as `RunUntil`.
  [[nodiscard]] static bool DeliverUntil(const std::function<bool()>& condition);
  /// Lets the wait before the client's next retry pass at once, as it does for a phone that was put away for long
  /// enough: the waits are meant for players, and a test that ran frames through them would be measuring them.
  static void SkipBackOff();
  /// Starts the game's client and waits for its session.
  void GoOnline() const;
  /// Waits until the peer has had the event that many times, and returns the arguments of all.
  Engine::Value::List Received(const std::string& event, size_t count = 1) const;
  /// Waits until the game's client has handled all that the peer has sent so far.
  void CatchUp() const;

  const Peer peer{TempFolder() / "peer"};
};
