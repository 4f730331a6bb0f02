/*
 * Checks what happens to listeners and posted calls when the set of subscribers or their owner
 * changes before or during a raise.
 */
#include "Engine/Core/Completions.h"
#include "Engine/Core/Event.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

using EventTest = EngineTest;

TEST_F(EventTest, ARaiseRunsOverASnapshot) {
  Event<int> event;
  std::string calls;
  Subscription second{};
  event.Subscribe(kForever, [&](int depth) {
    calls += "a";
    if (depth > 0) return;
    // The outer raise already holds a and b, so b still runs last although it is unsubscribed
    // here. The inner raise sees a and c, which gives a, a, c, b.
    event.Unsubscribe(second);
    event.Subscribe(kForever, [&] { calls += "c"; });
    event.Raise(depth + 1);
  });
  second = event.Subscribe(kForever, [&] { calls += "b"; });
  event.Raise(0);
  EXPECT_EQ(calls, "aacb");
}

TEST_F(EventTest, SubscriptionsAndCompletionsEndWithTheirOwner) {
  Event<> event;
  int calls = 0;
  auto owner = std::make_unique<Tracked>();
  event.Subscribe(*owner, [&] { ++calls; });
  Completions::Post(*owner, [&] { ++calls; });
  Completions::Post(kForever, [&] { calls += 10; });
  EXPECT_EQ(calls, 0);

  owner.reset();
  // A new object in the old owner's cell must not revive its subscription or posted call, so only
  // the kForever post adds its 10.
  const Tracked successor;  // takes over the same cell
  event.Raise();
  RunFrames();
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
