/*
 * Runs the dog tag counter through restarts, pauses and spends, and compares the live count with
 * the stored one. Start stores a count and a past gaining time, then Restart swaps the singleton
 * handler for a new one that pays for the time away. The stored values must be in place before the
 * new handler is made.
 */
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Platform;

class DogTagHandlerTest : public GameTest {
 protected:
  DogTagHandlerTest() { SaveStore::Save("RecoveryDogtagFixer", 1); }

  static void Start(int count, double secondsAway) {
    AntiCheat::SetInt("KeyDogTag", count);
    SaveStore::Save("LastTimeGaining", Clock::Now().AddSeconds(-secondsAway));
    Restart();
  }

  /// As after a kill: the handler that there was leaves nothing behind.
  static void Restart() {
    // Both values are read before the old handler goes and written back afterwards, so nothing it
    // stores on its way out reaches the new one.
    const std::string savedTime = SaveStore::Load<std::string>("LastTimeGaining");
    const int savedCount = AntiCheat::GetInt("KeyDogTag");
    DogTagHandler::Instance()->Owner().Destroy();
    RunFrames();
    SaveStore::Save("LastTimeGaining", savedTime);
    AntiCheat::SetInt("KeyDogTag", savedCount);
    DogTagHandler::Instance();
    RunFrames();
  }

  static int Count() { return DogTagHandler::Instance()->NumberOfDogTag(); }
};

TEST_F(DogTagHandlerTest, TimeAwayIsPaidUpToTheCeiling) {
  // One tag is paid per 180 s: 1000 s give 5 and 179 s none. Payment stops at 100, yet a count of
  // 180 keeps its surplus.
  const struct {
    int before;
    double secondsAway;
    int after;
  } cases[] = {{60, 1000, 65}, {60, 179, 60}, {90, 3600, 100}, {60, -3600, 60}, {60, 3e9, 100}, {180, 3600, 180}};
  for (const auto& [before, secondsAway, after] : cases) {
    Start(before, secondsAway);
    EXPECT_EQ(Count(), after) << before << " after " << secondsAway << " s";
    EXPECT_EQ(AntiCheat::GetInt("KeyDogTag"), after);
  }
}

TEST_F(DogTagHandlerTest, NoIntervalIsPaidTwiceAndNoRemainderIsLost) {
  Start(60, 1000);
  Restart();
  EXPECT_EQ(Count(), 65);

  // Five tags used 900 of the 1000 s, so these 80 s complete the sixth.
  Clock::Shift(80);
  Restart();
  EXPECT_EQ(Count(), 66);

  RunSeconds(181);
  EXPECT_EQ(Count(), 67);
  Restart();
  EXPECT_EQ(Count(), 67);
}

TEST_F(DogTagHandlerTest, APauseIsPaidOnResumeButATimeScaleOfZeroIsNot) {
  Start(10, 0);
  Time::SetScale(0);
  RunSeconds(200);
  EXPECT_EQ(Count(), 10);
  // Only the 400 s of suspension count: with the 200 s at scale zero there would be three tags,
  // not two.
  Suspend(400);
  EXPECT_EQ(Count(), 12);
}

TEST_F(DogTagHandlerTest, ATimeThatDoesNotParseCountsAsAbsent) {
  AntiCheat::SetInt("KeyDogTag", 10);
  SaveStore::Save("LastTimeGaining", "yesterday");
  Restart();
  EXPECT_EQ(Count(), 10);
}

TEST_F(DogTagHandlerTest, TheTopUpIsGivenOnce) {
  SaveStore::Delete("RecoveryDogtagFixer");
  Start(40, 3600);
  EXPECT_EQ(Count(), 100);
  EXPECT_FALSE(SaveStore::Exists("LastTimeGaining"));
  Start(40, 0);
  EXPECT_EQ(Count(), 40);
}

TEST_F(DogTagHandlerTest, ChangesAreAnnouncedAndSaved) {
  Start(9, 0);
  std::vector<int> heard;
  DogTagHandler::OnDogTagChangedSuccess.Subscribe(kForever, [&](int amount) { heard.push_back(amount); });
  DogTagHandler::OnDogTagChangedFailed.Subscribe(kForever, [&] { heard.push_back(-1); });

  const Ref<DogTagHandler> tags = DogTagHandler::Instance();
  tags->MinusDogTag(5);
  tags->MinusDogTag(5);
  tags->SetDogTag(-3);
  tags->AddDogTag(300);
  // Listeners get the size of the change, not the total. Setting -3 is silent and changes nothing,
  // so 4 + 300 gives 304.
  EXPECT_THAT(heard, testing::ElementsAre(5, -1, 300));
  EXPECT_EQ(AntiCheat::GetInt("KeyDogTag"), 304);
  EXPECT_FALSE(SaveStore::Exists("LastTimeGaining"));
}
