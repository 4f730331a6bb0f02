#pragma once

namespace Playtest {

/// Whether a catch-up fails when the game has no session with the test server, or only waits for the HTTP replies.
enum class Session { Needed, IfAny };

/// Runs frames, with a little real time between them, until the servers have answered all that the game has asked of
/// them so far and the game has handled the answers: every HTTP reply, and on a session with the test server, every
/// message that the server sent before it had all that the game sent. Fails after the tests' patience. Returns
/// false if the game ended on the way.
bool CatchUp(Session session);

}  // namespace Playtest
