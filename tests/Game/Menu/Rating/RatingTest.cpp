/*
 * Checks when the rating prompt is next due, how the feedback mail link is escaped, and that
 * leaving the prompt clears the menu. The first two call static functions; the last opens the
 * prompt by hand in a loaded menu.
 */
#include <functional>

#include "Game/Menu/Rating/RatingSystem.h"
#include "Platform/Settings.h"
#include "Support/GameTest.h"

namespace {

using RatingTest = GameTest;

TEST_F(RatingTest, ThePromptFollowsTheLevelAndHowItWasLastClosed) {
  // A normal close moves to the next listed level, and past the list the same steps return ten
  // higher: 10 + 3 = 13, then 10 + 7 = 17. Any other close adds ten, so 3 gives 13.
  const struct {
    int lastLevel;
    bool closedNormally;
    int next;
  } cases[] = {
      {0, true, 3}, {3, true, 7}, {3, false, 13}, {7, true, 10}, {10, true, 13}, {13, true, 17}, {20, false, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLevel);
    EXPECT_EQ(RatingSystem::NextRatingLevel(c.lastLevel, c.closedNormally, {3, 7, 10}), c.next);
  }
}

TEST_F(RatingTest, TheFeedbackMailEscapesItsSubjectAndBody) {
  EXPECT_EQ(RatingSystem::Escape("Veldra FEEDBACK"), "Veldra%20FEEDBACK");
  EXPECT_EQ(RatingSystem::Escape("a+b\n_~"), "a%2Bb%0A_~");
  const std::string mail = RatingSystem::FeedbackMail("pilots@example.org");
  EXPECT_THAT(mail, testing::StartsWith("mailto:pilots@example.org?subject=Veldra%20FEEDBACK&body=Please%20enter"));
  EXPECT_EQ(mail.find(' '), std::string::npos);
  // A plus sign in a mailto link stands for itself, so spaces must become %20.
  EXPECT_EQ(mail.find('+'), std::string::npos);
}

TEST_F(RatingTest, EveryWayOutOfThePromptLiftsTheBlocker) {
  using Exit = std::function<void(RatingSystem&)>;
  const std::pair<const char*, Exit> exits[] = {
      {"rate now", [](RatingSystem& r) { r.RateNow(); }},
      {"close", [](RatingSystem& r) { r.CloseRating(); }},
      {"lower, then close the mail offer", [](RatingSystem& r) { r.RateLower(), r.CloseMailTo(); }},
      {"lower, then write", [](RatingSystem& r) { r.RateLower(), r.MailTo(); }},
  };
  LoadTables();
  Platform::Preferences::SetInt("Key_Demo", 1);
  Platform::Preferences::SetInt("Key_FirstAchievement", 1);
  Platform::Preferences::SetInt("First_Time_Free_Gems", 1);
  for (const auto& [name, leave] : exits) {
    SCOPED_TRACE(name);
    LoadScene("Menu");
    RunFrames(2);
    const auto rating = The<RatingSystem>();
    // Shown directly, so the test does not depend on the player's level.
    rating->Blocker->SetActive(true);
    rating->Rating->SetActive(true);
    leave(*rating);
    // Leaves time for the panels to close before they are checked.
    RunSeconds(0.5);
    EXPECT_FALSE(rating->Blocker->IsActive());
    EXPECT_FALSE(rating->Rating->IsActive());
    EXPECT_FALSE(rating->MailToUs->IsActive());
  }
}

}  // namespace
