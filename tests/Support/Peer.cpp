/*
 * Runs the test server as a process of its own and sends it commands over a Unix socket, with a
 * new connection for each. What has to outlast a call lies in the folder as small files: `process`
 * and `port` each hold a number, and `control` is the socket. `Start` writes the two numbers, and
 * `Kill`, `Hang` and `Url` read them back, so the handle needs no state beyond the folder's path.
 */
#include "Peer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Json.h"
#include "Patience.h"

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kPause{5};

// Programs are built into build/<preset>/bin.
std::string Launcher() {
  // The first `..` drops the program's own name: /src/build/debug/bin/tests leads to
  // /src/tests/peers/run.
  return (fs::read_symlink("/proc/self/exe") / "../../../../tests/peers/run").lexically_normal();
}

pid_t Spawn(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot run " + words[0]);
  }
  return process;
}

}  // namespace

pid_t Peer::Start(pid_t owner, const std::string& tlsName) const {
  fs::create_directories(folder_);
  // A killed process leaves its socket file behind, and a new socket cannot be bound to a path
  // that exists.
  fs::remove(folder_ + "/control");
  // With no `port` file yet, `Recall` gives 0, which leaves the choice of port to the peer; on a
  // restart the old port is passed again, so URLs given out before still hold.
  const pid_t process = Spawn({Launcher(), "--folder=" + folder_, "--tls=" + tlsName,
                               fmt::format("--port={}", Recall("port")), fmt::format("--owner={}", owner)});
  std::ofstream(folder_ + "/process") << process;

  int link = -1;
  const auto deadline = Patience::Deadline();
  while ((link = Connect()) < 0) {
    // Zero means that the child still runs; anything else ends the wait early.
    if (waitpid(process, nullptr, WNOHANG) != 0) throw std::runtime_error("the peer did not start");
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the peer did not listen in time");
    std::this_thread::sleep_for(kPause);
  }
  close(link);
  std::ofstream(folder_ + "/port") << Ask("port").AsInt();
  return process;
}

void Peer::Kill() const {
  const pid_t process = Recall("process");
  // No process is on record, and `kill` with 0 would signal the caller's whole process group.
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);  // returns at once where another process started it
  const auto deadline = Patience::Deadline();
  // Where this process is not the parent, only a refused connection shows that the peer is gone.
  for (int link = Connect(); link >= 0; link = Connect()) {
    close(link);
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the peer did not go away in time");
    std::this_thread::sleep_for(kPause);
  }
  fs::remove(folder_ + "/process");
}

void Peer::Hang() const {
  if (const pid_t process = Recall("process")) kill(process, SIGSTOP);
}

Engine::Value Peer::Ask(std::string_view command) const {
  const int link = Connect();
  if (link < 0) throw std::runtime_error("the peer is not running");
  // A peer that hangs, as `Hang` makes it, still takes the connection, and would leave the reply to wait for good.
  const auto patience =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(Patience::Seconds()));
  const timeval limit{.tv_sec = patience.count() / 1'000'000, .tv_usec = patience.count() % 1'000'000};
  setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  const std::string line = std::string(command) + '\n';
  send(link, line.data(), line.size(), MSG_NOSIGNAL);
  std::string text;
  char chunk[4096];
  // The reply is one line that may come in pieces; the end of the stream, an error or the time
  // limit also stops the loop, and the missing newline then tells.
  for (ssize_t size = 0; !text.ends_with('\n') && (size = read(link, chunk, sizeof chunk)) > 0;)
    text.append(chunk, size);
  close(link);
  if (!text.ends_with('\n')) throw std::runtime_error(fmt::format("the peer did not answer '{}'", command));

  const Engine::Value reply = Engine::ParseJson(text);
  if (const Engine::Value* error = reply.Find("error")) throw std::runtime_error("the peer says: " + error->AsText());
  return reply["result"];
}

std::string Peer::Url(std::string_view scheme, std::string_view host) const {
  return fmt::format("{}://{}:{}", scheme, host, Recall("port"));
}

int Peer::Recall(const std::string& name) const {
  int number = 0;
  std::ifstream(folder_ + "/" + name) >> number;
  return number;
}

int Peer::Connect() const {
  sockaddr_un address{.sun_family = AF_UNIX};
  (folder_ + "/control").copy(address.sun_path, sizeof address.sun_path - 1);
  const int link = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return link;
  close(link);
  return -1;
}
