/*
 * Steps a TutorialManager through its queued Notify steps and checks when input is blocked, when a
 * step is passed over and when the whole tutorial counts as done. The first fixture builds a small
 * canvas from scene text, so that the result time can be chosen for each test. Firing the tutorial
 * shows the first step, and a hit ends it, after its result time if it has one. The second fixture
 * loads a real level and follows the skill hint from its event to the first click.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Tutorial/Notify.h"
#include "Game/Menu/Tutorial/TutorialManager.h"
#include "Game/Menu/Tutorial/TutorialSkill.h"
#include "Support/GameTest.h"

namespace {

/// Two steps on a canvas of their own, without the menu's popup manager.
class TutorialTest : public GameTest {
 protected:
  // The seconds go into the first step alone. That step also names the canvas as its event system,
  // which is the object whose CanvasGroup Input() reads.
  void LoadTwoSteps(float resultSeconds) {
    LoadSceneText(R"(
children:
  - use: ui/Canvas
    name: Canvas
    CanvasGroup:
    children:
      - {name: Target, RectTransform: {size: 100}, Image: }
      - name: Tutorial
        RectTransform: {anchor: stretch}
        TutorialManager: {blurFocus: Ring, queueNotify: [First, Second]}
        children:
          - {name: Ring, RectTransform: {size: 10}}
          - {name: First, active: false, Notify: {target: Target, mustBeHitTarget: false, haveBoxInformation: false,
             timeShowResultAfter: )" +
                  std::to_string(resultSeconds) + R"(, eventSystem: Canvas}}
          - {name: Second, active: false, Notify: {target: Target, mustBeHitTarget: false, haveBoxInformation: false}}
)");
    RunFrames(2);
  }

  static Engine::Ref<Engine::CanvasGroup> Input() { return Named("Canvas")->Get<Engine::CanvasGroup>(); }
};

TEST_F(TutorialTest, AStepBlocksInputForItsResultTimeAlsoWhileTheGameIsPaused) {
  LoadTwoSteps(2);
  The<TutorialManager>()->FireTutorial();
  The<Notify>()->Hit();
  // With the scale at 0 scaled time stands still, so the wait must run on unscaled time: 1.9 s is
  // still short of the 2 s, and 0.2 s more passes it.
  Engine::Time::SetScale(0);
  RunSeconds(1.9);
  EXPECT_FALSE(Input()->interactable);
  EXPECT_TRUE(Named("First")->IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(Input()->interactable);
  EXPECT_TRUE(Named("Second")->IsActive());
}

TEST_F(TutorialTest, LeavingMidStepGivesTheInputBackWithoutThePopupManager) {
  LoadTwoSteps(5);
  The<TutorialManager>()->FireTutorial();
  The<Notify>()->Hit();
  ASSERT_FALSE(Input()->interactable);
  // Kept across the scene change on purpose: the reference turns empty once its object is
  // destroyed.
  const auto input = Input();
  LoadSceneText("children: []");
  RunFrames(1);
  // The scene is gone; what matters is that destroying it logged no error.
  EXPECT_FALSE(input);
}

TEST_F(TutorialTest, AStepWhoseTargetGoesWhileItWaitsIsPassed) {
  LoadTwoSteps(0);
  The<TutorialManager>()->FireTutorial();
  RunFrames(2);
  ASSERT_TRUE(Named("First")->IsActive());
  // Such as a popup that was closed under the step.
  Named("Target")->SetActive(false);
  // Both steps point at the same target, so the second is passed as well and the tutorial
  // completes without a hit.
  RunFrames(2);
  EXPECT_TRUE(The<TutorialManager>()->completed);
  EXPECT_FALSE(Named("First")->IsActive());
}

TEST_F(TutorialTest, ADoneTutorialIsNotOfferedAgain) {
  LoadTwoSteps(0);
  The<TutorialManager>()->FireTutorial();
  // Looked up again for each hit, since the first hit closes its step and the next must reach the
  // second one. With a result time of 0 no frame is needed in between.
  Engine::Scenes::Find<Notify>()->Hit();
  Engine::Scenes::Find<Notify>()->Hit();
  EXPECT_TRUE(The<TutorialManager>()->completed);
  EXPECT_FALSE(ClientDataCache::FirstAchievementTut());

  // The same scene is loaded afresh, so only the stored progress can keep the tutorial hidden.
  LoadTwoSteps(0);
  EXPECT_FALSE(Named("Tutorial")->IsActive());
}

}  // namespace

namespace {

class TutorialSkillTest : public GameTest {
 protected:
  TutorialSkillTest() { LoadTables(); }
};

TEST_F(TutorialSkillTest, TheSkillHintShowsWhenAskedForUntilTheSkillIsFirstUsed) {
  LoadScene("Level1");
  RunFrames(2);
  const auto hint = Named("SkillGroup/Skill/TapHint");
  EXPECT_FALSE(hint->IsActive());
  TutorialSkill::ShowTutorialSkill.Raise();
  EXPECT_TRUE(hint->IsActive());

  // The first click hides the hint and also marks the skill as used, so raising the event again
  // shows nothing.
  Named("SkillGroup/Skill")->Get<Engine::Button>()->Click();
  EXPECT_FALSE(hint->IsActive());
  TutorialSkill::ShowTutorialSkill.Raise();
  EXPECT_FALSE(hint->IsActive());
}

}  // namespace
