/*
 * Runs the kit's delays and repeating timers against an owner component and logs every callback
 * with the frame it came on, so that one list comparison checks order and time together. Disabling
 * the owner cancels a pending delay and completes a running timer early.
 */
#include "Game/Corvane/Core/ExtensionMethods.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Corvane;
using testing::ElementsAre;

class KitTimerTest : public EngineTest {
 protected:
  Fu::Action Note(const std::string& what) {
    return [this, what] { notes.push_back(what + std::to_string(Engine::Time::Frame())); };
  }

  Engine::Ref<Probe> owner = Engine::Object::Create()->Add<Probe>();
  std::vector<std::string> notes;
};

TEST_F(KitTimerTest, ADelayRunsAtOnceAtZeroAndNeverBelowItOrAfterADisable) {
  Fu::Delay(0, Note("now"), *owner);
  Fu::Delay(-1, Note("negative"), *owner);
  Fu::Delay(2, Note("cancelled"), *owner);
  RunSeconds(1);
  owner->SetEnabled(false);
  owner->SetEnabled(true);
  RunSeconds(2);
  EXPECT_THAT(notes, ElementsAre("now0"));
}

TEST_F(KitTimerTest, ACountedTimerCompletesAfterItsLastRunOrAtADisable) {
  // At 60 frames a second, half-second runs fall on frames 0, 30 and 60, and completion shares the
  // last run's frame. The 5-second timer has yet to run when the disable at frame 120 completes
  // it.
  Fu::DoActionEveryTime(0.5f, 0, Note("none"), Note("empty"), *owner, true);
  Fu::DoActionEveryTime(0.5f, 3, Note("run"), Note("done"), *owner, true);
  Fu::DoActionEveryTime(5, 3, Note("slow"), Note("cut"), *owner, false);
  RunSeconds(2);
  owner->SetEnabled(false);
  EXPECT_THAT(notes, ElementsAre("empty0", "run0", "run30", "run60", "done60", "cut120"));
}

TEST_F(KitTimerTest, AnEndlessTimerCompletesAtADisable) {
  ExtensionMethods::DoActionEveryTime(*owner, 1, Note("run"), Note("done"), true);
  RunSeconds(2.5);
  owner->SetEnabled(false);
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("run0", "run60", "run120", "done150"));
}

}  // namespace
