/*
 * Checks when routines, timers and repeating calls run and what ends them. The fixture's helpers
 * append the current frame number to one list, so each test runs some frames and compares the list
 * with the frames it expects. Frames pass at 60 a second, which turns every delay into a frame
 * number.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class SchedulerTest : public EngineTest {
 protected:
  void Mark() { frames.push_back(Time::Frame()); }
  std::function<void()> Marker() {
    return [this] { Mark(); };
  }

  // The wait is taken by value because the routine is suspended while the caller goes on, and a
  // reference to a temporary would dangle.
  Routine MarkAfter(Wait wait) {
    co_await wait;
    Mark();
  }

  Routine EveryKindOfWait() {
    Mark();
    co_await MarkAfter(Seconds(0.8f));
    co_await MarkAfter(Frames(2));
    co_await MarkAfter(EndOfFrame());
    co_await DelayedCall(probe, 0.5f, {});
    Mark();
  }

  // Takes a pointer because the task is assigned only after Run returns, and Run already carries
  // the routine to its first wait. It must not be read before that wait. Cancel does not cut the
  // routine off on the spot: the mark after it is made, and the next wait is never returned from.
  Routine StopsItself(const Task* self) {
    co_await NextFrame();
    self->Cancel();
    Mark();
    co_await MarkAfter(NextFrame());
  }

  Routine DestroysItsObject() {
    probe->Owner().Destroy();
    co_await MarkAfter(NextFrame());
    co_await MarkAfter(NextFrame());
  }

  static Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("engine fire");
  }

  Routine AwaitsAThrow() {
    co_await Throws();
    Mark();
  }

  Ref<Probe> probe = Object::Create("Ship")->Add<Probe>();
  std::vector<int64_t> frames;
};

TEST_F(SchedulerTest, ARoutineRunsToItsFirstWaitAndThenOnTime) {
  probe->Run(EveryKindOfWait());
  EXPECT_THAT(frames, ElementsAre(0));
  RunSeconds(2);
  // 0.8 seconds are 48 frames and two more make 50. The end of a frame is still in that frame,
  // hence 50 twice. The last mark follows the half second that began at the end of frame 50.
  EXPECT_THAT(frames, ElementsAre(0, 48, 50, 50, 81));
}

TEST_F(SchedulerTest, OnlyRealTimePassesAtScaleZeroAndItTakesInAGap) {
  Time::SetScale(0);
  probe->Run(MarkAfter(Seconds(0.1)));
  probe->Run(MarkAfter(RealSeconds(100)));
  DelayedCall(probe, 0.5f, Marker()).InRealTime();
  RunSeconds(1);
  Time::AddGap(99);
  RunFrames();
  // The scaled wait never ends. The real delay fires after 30 frames, and one real second plus the
  // gap of 99 completes the wait of 100 in the next frame, 61.
  EXPECT_THAT(frames, ElementsAre(30, 61));
}

TEST_F(SchedulerTest, EachLifetimeEndsWhenItShould) {
  // Four lifetimes, shortest last to longest: After ends when its component is disabled, Run when
  // the object is deactivated, Repeat when its owner is destroyed, and the kForever call only when
  // its tag is cancelled.
  const Task routine = probe->Run(MarkAfter(Seconds(9)));
  const Task timer = After(*probe, 9, Marker());
  const Task repeating = Repeat(probe, 9, 9, Marker());
  const Task tagged = DelayedCall(kForever, 9, Marker()).Tagged("intro");

  probe->SetEnabled(false);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_TRUE(routine.IsRunning());
  probe->Owner().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(repeating.IsRunning());
  probe->Owner().Destroy();
  RunFrames();
  EXPECT_FALSE(repeating.IsRunning());
  EXPECT_TRUE(tagged.IsRunning());
  CancelTagged("intro");
  RunSeconds(10);
  EXPECT_THAT(frames, ElementsAre());
}

TEST_F(SchedulerTest, ATimerMadeOnAHiddenObjectFires) {
  probe->Owner().SetActive(false);
  After(*probe, 1, Marker());
  RunSeconds(2);
  EXPECT_THAT(frames, ElementsAre(60));
}

TEST_F(SchedulerTest, ATimerMadeOnAHiddenObjectEndsAtTheDisableAfterItIsShown) {
  probe->Owner().SetActive(false);
  After(*probe, 1, [] { FAIL() << "fired after its disable"; });
  // The end callback runs on cancellation too, which leaves the mark at frame 15, a quarter of a
  // second in. Showing the object does not end the timer; the next disable does.
  const Task ended = Every(*probe, 0.5f, [] { FAIL() << "ticked after its disable"; }).OnEnd(Marker());
  RunSeconds(0.25);
  probe->Owner().SetActive(true);
  EXPECT_TRUE(ended.IsRunning());
  probe->Owner().SetActive(false);
  EXPECT_FALSE(ended.IsRunning());
  RunSeconds(2);
  EXPECT_THAT(frames, ElementsAre(15));
}

TEST_F(SchedulerTest, AnIntervalDoesNotDriftAndZeroTicksOnceAFrame) {
  Every(*probe, 0, Marker()).Times(2);
  Every(*probe, 0.11f, Marker()).Times(3).OnEnd(Marker());
  RunSeconds(1);
  // Ticks are due at 0.11, 0.22 and 0.33 seconds, or frames 6.6, 13.2 and 19.8, and come at 7, 14
  // and 20. Counting anew from each tick would put the third at 21. The second 20 is the end
  // callback.
  EXPECT_THAT(frames, ElementsAre(1, 2, 7, 14, 20, 20));
}

TEST_F(SchedulerTest, ARoutineCanStopItselfOrDestroyItsObject) {
  Task task;
  task = probe->Run(StopsItself(&task));
  RunFrames(5);
  probe->Run(DestroysItsObject());
  RunFrames(5);
  // The destroyed object lasts through frame 6, so its routine makes one more mark there and not
  // the second.
  EXPECT_THAT(frames, ElementsAre(1, 6));
}

TEST_F(SchedulerTest, AnExceptionEndsTheRoutinesThatAwaitedItAndNoOthers) {
  ExpectError("Ship (Probe): engine fire");
  probe->Run(AwaitsAThrow());
  probe->Run(MarkAfter(Frames(3)));
  RunFrames(5);
  // The exception passes through the awaiting routine, which skips its mark, while the unrelated
  // one still marks frame 3.
  EXPECT_THAT(frames, ElementsAre(3));
}

}  // namespace
