#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Job;

/// What a routine waits for with `co_await`. Make one with the functions below.
struct Wait {
  enum class Kind { Seconds, RealSeconds, Frames, EndOfFrame };

  Kind kind;
  double amount = 0;
};

/// Waits of no length go on in the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Timed behaviour written top to bottom. It does nothing until it is given to `Component::Run`, or another routine
/// awaits it. It can await a `Wait`, a routine, or anything with a `Routine Finished() const`, such as a task.
///
/// Take parameters by value, and never write a routine as a lambda: neither references nor captures are kept alive.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

 private:
  friend class Job;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Routine::promise_type {
  /// Hands control to an awaited routine, and passes on the exception that ended it, if any.
  struct Nested {
    Routine inner;

    bool await_ready() const { return false; }
    bool await_suspend(Handle outer) const;
    void await_resume() const;
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  std::suspend_always await_transform(Wait wait);
  Nested await_transform(Routine inner) { return {std::move(inner)}; }
  template <class Awaited>
  auto await_transform(const Awaited& awaited) -> decltype(awaited.Finished(), Nested{awaited.Finished()}) {
    return {awaited.Finished()};
  }

  Job* job = nullptr;
  /// The routine that this one is waiting for.
  Handle inner;
  std::exception_ptr failure;
};

/// Tests the condition at once, and then once a frame. g++ 12 destroys the captures of a lambda twice when it is
/// written inside a `co_await` expression, so name the condition first, or write the loop out.
Routine Until(std::function<bool()> condition);

}  // namespace Engine
