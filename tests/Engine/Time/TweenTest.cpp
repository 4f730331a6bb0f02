/*
 * Checks how tweens keep time, end and call back, on one ship whose clock moves only when a test
 * runs seconds or frames. Slide makes linear moves, so the value expected at a given moment is
 * plain arithmetic. Note appends a letter to a shared string when its callback fires, so that
 * string records both which callbacks ran and in what order.
 */
#include "Engine/Time/Tweens.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return ship->Position().x; }
  Tween Slide(float to, float seconds) { return Tweens::MoveX(ship, to, seconds).Eased(Ease::Linear); }
  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Ref<Object> ship = Object::Create("Ship");
  std::string notes;
};

// Both parameters are taken by value so that the suspended coroutine keeps its own copies;
// references to the caller's temporaries would dangle after the first suspension.
Routine NoteAfter(Tween tween, std::function<void()> note) {
  co_await tween;
  note();
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnTimeThoughHidden) {
  const Tween tween = Slide(4, 0.8f).Relative().Delayed(0.5f).OnComplete(ship, Note('c'));
  RunUntilDestroyed(ship, NoteAfter(tween, Note('r')));
  ship->SetActive(false);
  RunSeconds(0.25);
  ship->SetPosition({10, 3});
  RunSeconds(0.65);
  // Of the 0.9 s run so far 0.5 were delay, so the move is halfway: 10 + 4 * 0.4 / 0.8 = 12. It
  // counts from 10 because the ship was put there during the delay.
  EXPECT_NEAR(X(), 12, 1e-3);
  // The 0.4 s left take 24 frames at 60 a second, so after 23 nothing may be reported yet.
  RunFrames(23);
  EXPECT_EQ(notes, "");
  RunFrames();
  EXPECT_EQ(ship->Position(), Vec2(14, 3));
  EXPECT_EQ(notes, "c");
  // Timers and routines come before tweens in a frame, so the routine goes on in the next one.
  RunFrames();
  EXPECT_EQ(notes, "cr");
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, OnlyRealTimeMovesAtScaleZeroAndSpeedSetsTheDuration) {
  Time::SetScale(0);
  // Even a move without duration waits for scaled time, so y must stay 0.
  Tweens::MoveY(ship, 1, 0);
  // By speed, the 3 means units per second: 6 units take 2 s, and 1 s reaches 3.
  Slide(6, 3).BySpeed().InRealTime();
  RunSeconds(1);
  EXPECT_NEAR(X(), 3, 1e-3);
  EXPECT_EQ(ship->Position().y, 0);
}

TEST_F(TweenTest, YoyoEndsWhereItBegan) {
  Slide(2, 0.5f).Loops(4, Loop::Yoyo).OnComplete(ship, Note('c'));
  RunSeconds(0.6);
  // The second pass is 0.1 s old and runs back: 2 - 2 * 0.1 / 0.5 = 1.6.
  EXPECT_NEAR(X(), 1.6, 1e-3);
  RunSeconds(1.4);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, KillsByTargetIdOrAll) {
  Slide(5, 1).WithId("slide").OnComplete(ship, Note('a'));
  Tweens::KillId("other", Ending::Complete);
  EXPECT_EQ(X(), 0);
  Tweens::KillId("slide", Ending::Complete);
  EXPECT_EQ(X(), 5);

  Slide(9, 1).OnComplete(ship, Note('b'));
  Tweens::Kill(ship);
  const Tween endless = Slide(9, 1).Loops(Tween::kEndless);
  // An endless tween has no final value to jump to, so completing it leaves the ship at 5.
  Tweens::KillAll(Ending::Complete);
  RunSeconds(2);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(endless.IsAlive());
}

TEST_F(TweenTest, EndsWithItsTargetAndDropsACallbackWithItsOwner) {
  const Ref<Object> other = Object::Create();
  Slide(1, 0.5f).OnComplete(other, Note('a'));
  Tweens::Scale(other, 2.0f, 0.5f).OnComplete(ship, Note('b'));
  // The slide still finishes because its target is the ship; only its callback goes, with the
  // owner. The scaling goes with its target.
  other->Destroy();
  RunSeconds(1);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderEveryLoop) {
  Tweens::NewSequence(ship)
      .AppendCall(Note('a'))
      .Append(Slide(2, 1))
      .Join(Tweens::Scale(ship, 3.0f, 0.5f).OnComplete(ship, Note('s')))
      .AppendInterval(0.5f)
      .Append(Slide(0, 0.5f))
      .AppendCall(Note('z'))
      .Loops(2)
      .OnComplete(ship, Note('!'));
  RunSeconds(1.75);
  // One loop lasts 2 s: slide 1, pause 0.5, slide back 0.5. At 1.75 s the way back is half done.
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_EQ(notes, "as");
  RunSeconds(0.5);
  EXPECT_NEAR(X(), 0.5, 1e-3);
  RunSeconds(1.75);
  EXPECT_EQ(notes, "aszasz!");
}

TEST_F(TweenTest, SequenceStopsAtACallThatKillsIt) {
  const Sequence sequence = Tweens::NewSequence(ship);
  sequence.AppendCall([=] { sequence.Kill(); }).AppendCall(Note('a')).OnComplete(ship, Note('b'));
  RunFrames(3);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ReusableOneRestartsAndPlaysBackwards) {
  const Tween tween = Tweens::NewSequence(ship).Append(Slide(1, 0.5f)).Append(Slide(4, 0.5f)).Reusable().Pause();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  for (int round = 0; round < 2; ++round) {
    tween.Restart();
    EXPECT_EQ(X(), 0);
    RunSeconds(2);
    EXPECT_EQ(X(), 4);
  }
  tween.PlayBackwards();
  RunSeconds(0.75);
  // Played back for 0.75 s, the 1 s sequence stands at 0.25 s, halfway through its first slide.
  EXPECT_NEAR(X(), 0.5, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, PunchAndShakeComeBackAndTurnsTakeTheShortWay) {
  ship->SetAngle(350);
  Tweens::Rotate(ship, 10, 0.2f).Eased(Ease::Linear);
  Tweens::PunchScale(ship, Vec2(0.5f), 0.2f);
  Tweens::ShakePosition(ship, 1, 0.2f);
  RunSeconds(0.1);
  // The short way from 350 to 10 passes 0 at half time; the long way would be at 180.
  EXPECT_NEAR(DeltaAngle(ship->Angle(), 0), 0, 1e-2);
  EXPECT_NEAR(ship->LocalScale().x, 1.5, 1e-3);
  EXPECT_NEAR(glm::length(ship->Position()), 1, 1e-3);
  RunSeconds(0.1);
  EXPECT_EQ(ship->LocalScale(), Vec2(1));
  EXPECT_EQ(ship->Position(), Vec2(0));
}

}  // namespace
