/*
 * Runs clips, animators, skeletons and tweens on small scenes written as YAML, and checks poses,
 * states and events after a set time. The expected numbers follow from the key times in each
 * scene. Several tests also check that stopping, clearing or hiding gives an object its own pose
 * back.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Core/Yaml.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;

namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AClipBlendsKeysFlipsSpritesAndFiresEachEventOnceALoop) {
  LoadSceneText(R"(
children:
  - Probe:
    Animation:
      clips:
        Spin: {loop: true, length: 1, Arm.angle: [0, 90], Arm.sprite: [fx/fire, fx/smoke], events: {0: tick, 0.5: tick}}
      on: {tick: Probe.Add(1)}
    children: [{name: Arm, angle: 10, SpriteRenderer: fx/ring}]
)");
  // The clip is 0.25 s into its second loop, so the angle is a quarter of 90, or 22.5. Sprites
  // switch instead of blending, and the first one still shows.
  RunSeconds(1.25);
  EXPECT_NEAR(Named("Arm")->LocalAngle(), 22.5, 0.1);
  EXPECT_EQ(The<SpriteRenderer>()->sprite.Name(), "fx/fire");
  RunSeconds(0.25);
  EXPECT_EQ(The<SpriteRenderer>()->sprite.Name(), "fx/smoke");
  // Ticks came at 0, 0.5, 1 and 1.5 s, two in each loop.
  EXPECT_EQ(The<Probe>()->number, 4);

  // Stopping restores what the scene gave the arm, not the clip's first key.
  The<Animation>()->Stop();
  EXPECT_EQ(Named("Arm")->LocalAngle(), 10);
  EXPECT_EQ(The<SpriteRenderer>()->sprite.Name(), "fx/ring");
}

TEST_F(AnimationTest, AClipOnTheUiRunsInRealTimeAndCountsFromTheAnchor) {
  LoadSceneText(R"(
children:
  - Canvas:
    children:
      - name: Hint
        RectTransform: {anchor: top-right, size: 50}
        CanvasGroup:
        Animation: {realTime: true, clips: {In: {position: {0: [100, 0], 1: [-20, -30]}, alpha: {0: 0, 2: 1}}}}
)");
  // With scaled time standing still, only real time can move the clip.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(Named("Hint")->Get<RectTransform>()->AnchoredPosition(), Vec2(-20, -30));
  // The last key, at 2 s, sets the clip's length. After 1 s alpha is half way, while the position
  // has reached its own last key and holds there.
  EXPECT_NEAR(The<CanvasGroup>()->alpha, 0.5, 1e-3);
  EXPECT_TRUE(The<Animation>()->IsPlaying("In"));
  RunSeconds(1);
  EXPECT_FALSE(The<Animation>()->IsPlaying("In"));
}

// The ship starts in Idle. Open leads to Armed after 0.5 s, Fire can be entered from Armed alone
// and returns there after 0.25 s, and Bank takes its pose from tilt instead of from time.
constexpr const char* kGunship = R"(
children:
  - name: Ship
    Animator:
      clips:
        Idle:
        Open: {trigger: show, Gun.offset: {0: 0, 0.5: [0, 1]}, next: Armed}
        Armed: {Gun.offset: {0: [0, 1]}}
        Fire: {trigger: shoot, from: [Armed], Gun.active: false, length: 0.25, next: Armed}
        Bank: {when: {banking: true}, by: tilt, Gun.angle: {-1: 30, 1: -30}}
    children: [{name: Gun, position: [2, 2]}]
)";

TEST_F(AnimationTest, AnAnimatorKeepsATriggerUntilAStateTakesItAndHidingResetsIt) {
  LoadSceneText(kGunship);
  const Ref<Animator> animator = The<Animator>();
  animator->Play("Nonesuch");
  // Idle is not among the states that Fire may follow, so this trigger is kept. The unknown state
  // asked for above changes nothing.
  animator->SetTrigger("shoot");
  RunFrames(2);
  EXPECT_EQ(animator->State(), "Idle");

  animator->SetTrigger("show");
  // Open ends at 0.5 s, and Armed then lets Fire take the trigger set long before. At 0.85 s Fire
  // is over as well, and the gun is back at Armed's offset, 2 + 1 = 3.
  RunSeconds(0.6);
  EXPECT_EQ(animator->State(), "Fire");
  EXPECT_FALSE(Named("Gun")->IsActive());
  RunSeconds(0.25);
  EXPECT_TRUE(Named("Gun")->IsActive());
  EXPECT_NEAR(Named("Gun")->LocalPosition().y, 3, 1e-4);

  Named("Ship")->SetActive(false);
  Named("Ship")->SetActive(true);
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_NEAR(Named("Gun")->LocalPosition().y, 2, 1e-4);
}

// Starts the tilt at one end of its range and moves it by 0.5 with each update, so the value shows
// how many updates have run.
class Tilting : public StateBehaviour {
  void OnStateEnter(Animator& animator) override { animator.SetFloat("tilt", -1); }
  void OnStateUpdate(Animator& animator) override { animator.SetFloat("tilt", animator.GetFloat("tilt") + 0.5f); }
};

TEST_F(AnimationTest, ABehaviourDrivesAPoseThroughAParameterInItsStateOnly) {
  LoadSceneText(kGunship);
  Named("Ship")->SetActive(false);
  // The ship is hidden meanwhile, so the list of states is in place before it is shown.
  Named("Ship")->Add<Tilting>()->states = {"Bank"};
  Named("Ship")->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(The<Animator>()->GetFloat("tilt"), 0);
  The<Animator>()->SetBool("banking", true);
  RunFrames(2);
  // One update has moved tilt from -1 to -0.5, a quarter of the way from 30 to -30 degrees, which
  // is 15.
  EXPECT_NEAR(Named("Gun")->LocalAngle(), 15, 1e-3);
}

TEST_F(AnimationTest, ASkeletonQueuesOnTwoTracksAndKeepsItsSkin) {
  LoadSceneText(R"(
children:
  - Skeleton:
      skins: {Gold: {Lid.color: gold}, Big: {Lid.scale: 2}}
      skin: Big
      clips:
        shake: {Lid.angle: {0: 0, 0.5: 20}}
        open: {Lid.angle: {0: 0, 0.5: 90}, events: {0.25: pop}}
        glow: {Lid.alpha: {0: 1, 9: 0}}
    children: [{name: Lid, SpriteRenderer: }]
)");
  const Ref<Skeleton> box = The<Skeleton>();
  std::string notes;
  box->Started.Subscribe(box, [&](const std::string& name) { notes += " +" + name; });
  box->Completed.Subscribe(box, [&](const std::string& name) { notes += " -" + name; });
  box->Fired.Subscribe(box, [&](const std::string& name) { notes += " " + name; });
  EXPECT_EQ(Named("Lid")->LocalScale().x, 2);

  box->SetAnimation(0, "shake", false);
  box->AddAnimation(0, "open", false);
  box->AddAnimation(1, "glow", true, 0.6f);
  // Shake takes 0.5 s, so the queued open is 0.2 s in. Glow has started on the other track after
  // its delay of 0.6 s.
  RunSeconds(0.7);
  EXPECT_NEAR(box->TrackTime(), 0.2, 1e-3);
  box->SetSkin("Gold");
  RunSeconds(1);
  // Pop fires at 0.5 + 0.25 s and open completes at 1 s. Glow lasts 9 s and loops, so it adds no
  // completion.
  EXPECT_EQ(notes, " +shake -shake +open +glow pop -open");
  EXPECT_EQ(Named("Lid")->LocalAngle(), 90);

  box->ClearTracks();
  // Clearing the tracks undoes the animated alpha but leaves the skin: the scale of Big is gone
  // and the colour of Gold stays.
  EXPECT_EQ(Named("Lid")->LocalScale().x, 1);
  EXPECT_LT(The<SpriteRenderer>()->color.b, 0.9);
  EXPECT_EQ(The<SpriteRenderer>()->color.a, 1);
}

TEST_F(AnimationTest, MistakesInClipsAreReported) {
  // In turn: a misspelt property, a list of keys without a length, a next state that does not
  // exist, a key time that is not a number, and text in place of a map of clips.
  for (const char* clips :
       {"A: {Lid.angel: 1}", "A: {angle: [0, 1]}", "A: {next: B}", "A: {scale: {soon: 1}}", "Nonesuch"})
    EXPECT_THROW(ClipSet::FromValue(ParseYaml(clips, "clips")), DataError) << clips;

  // A clip alone cannot tell whether a child exists, so this mistake is found by checking the
  // component in its scene.
  LoadSceneText("children: [{Animation: {clips: {A: {Lid.angle: 1}}}}]");
  ExpectError("'Lid.angle' names no child");
  The<Animation>()->CheckContent();
}

TEST_F(AnimationTest, AContentTweenLoopsAndHidingPutsTheObjectBack) {
  LoadSceneText("children: [{name: Dot, position: [1, 1], TweenAnimation: {move: [0, 2], loops: -1, yoyo: true}}]");
  RunSeconds(1.5);
  // The first pass goes from 1 up to 3, and at 1.5 s the second is half way back down, at 2.
  EXPECT_NEAR(Named("Dot")->Position().y, 2, 1e-3);
  Named("Dot")->SetActive(false);
  RunFrames(5);
  EXPECT_EQ(Named("Dot")->Position(), Vec2(1, 1));
}

TEST_F(AnimationTest, TextIsTypedOutInWholeCharacters) {
  const Ref<Text> label = Object::Create()->Add<Text>();
  Tweens::TypeOut(label, "¡Sí!", 1);
  // Three quarters of four characters are three. The text has six bytes in UTF-8, so counting
  // bytes would cut the accented letter in two.
  RunSeconds(0.75);
  EXPECT_EQ(label->GetText(), "¡Sí");
}

}  // namespace
